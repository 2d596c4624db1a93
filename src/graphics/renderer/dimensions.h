#pragma once

// The measures of the 3D world, in map units. Heights count upward from the eye.

inline constexpr int kSquareBits = 10;
inline constexpr int kSquareSize = 1 << kSquareBits;
inline constexpr int kHalfSquare = kSquareSize / 2;
inline constexpr int kStoreyHeight = 731;

inline constexpr int kGround = -518;
inline constexpr int kPitFloor = kGround - kStoreyHeight;
inline constexpr int kDeepPitFloor = kGround - 2 * kStoreyHeight;
inline constexpr int kFirstCeiling = kGround + kStoreyHeight;
inline constexpr int kSecondCeiling = kGround + 2 * kStoreyHeight;

// Nothing nearer than this is drawn.
inline constexpr int kNearDistance = 512;

// Pictures are made with this many pixels across a square, and up a storey.
inline constexpr int kPixelsPerSquare = 336;
inline constexpr int kPixelsPerStorey = 240;

// Sizes on the screen are given for a view this wide, and scaled to the real one.
inline constexpr int kReferenceViewWidth = 380;

inline constexpr int kFieldOfViewDegrees = 60;

constexpr int RowsToHeight(int pictureRows) {
  return kStoreyHeight * pictureRows / kPixelsPerStorey;
}
