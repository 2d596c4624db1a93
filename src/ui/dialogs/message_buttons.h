#pragma once

// The buttons of a message box, in their order from left to right. A box is opened with any set
// of them and answers with the one that was chosen.
using MessageButtons = int;
inline constexpr MessageButtons kAnswerOk = 0x001;
inline constexpr MessageButtons kAnswerCancel = 0x002;
inline constexpr MessageButtons kAnswerYes = 0x004;
inline constexpr MessageButtons kAnswerNo = 0x008;
inline constexpr MessageButtons kAnswerContinue = 0x010;
inline constexpr MessageButtons kAnswerLeft = 0x020;
inline constexpr MessageButtons kAnswerRight = 0x040;
inline constexpr MessageButtons kAnswerOpen = 0x080;
inline constexpr MessageButtons kAnswerDisarm = 0x100;
inline constexpr MessageButtons kAnswerPick = 0x200;

inline constexpr MessageButtons kAnswerYesNo = kAnswerYes | kAnswerNo;
