#pragma once

#include <cstddef>
#include <iterator>

// The player looks all round, as often along an axis as between two, one frame at a time.
inline constexpr int kLookAngles[] = {0, 20, 90, 125, 180, 230, 270, 335};
// A frame at the handheld's 25 frames a second, in the renderer's fixed-point seconds.
inline constexpr int kFrameTime = 0x10000 / 25;

inline int LookAngle(size_t frame) { return kLookAngles[frame % std::size(kLookAngles)]; }
