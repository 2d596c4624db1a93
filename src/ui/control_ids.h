#pragma once

// Controls that have the same id in most layouts.
inline constexpr int kTitleId = 16;
inline constexpr int kOuterFrameId = 19;
inline constexpr int kOkId = 25;
inline constexpr int kCancelId = 26;
