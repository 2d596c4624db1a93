#pragma once

#include <cstddef>
#include <iterator>
#include <set>
#include <string>
#include <string_view>

#include "support/frame_hashes.h"

// The player looks all round, as often along an axis as between two, one frame at a time.
inline constexpr int kLookAngles[] = {0, 20, 90, 125, 180, 230, 270, 335};
// A frame at the handheld's 25 frames a second, in the renderer's fixed-point seconds.
inline constexpr int kFrameTime = 0x10000 / 25;

// With VALDRUNE_FRAME_HASHES set, the frames of two turns all round are hashed before the timing.
inline constexpr size_t kHashedFrames = 2 * std::size(kLookAngles);

// A benchmark runs several times. Only its first run in a program starts from the same state each
// time, so only that one is hashed.
inline bool IsFirstHashedRun(std::string_view name) {
  static std::set<std::string, std::less<>> hashed;
  return FrameHashesWanted() && hashed.emplace(name).second;
}

inline int LookAngle(size_t frame) { return kLookAngles[frame % std::size(kLookAngles)]; }
