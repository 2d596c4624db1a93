#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/geometry/geometry.h"
#include "graphics/colour.h"
#include "graphics/picture/picture_data.h"
#include "graphics/surface.h"
#include "graphics/view/view_records.h"

// Angles of the view are 16.16 degrees: 0 north, 90 west, 180 south, 270 east.
inline constexpr int kViewDegree = 0x10000;

// Fog distances count this many units to a square.
inline constexpr int kFogUnitsPerSquare = 336;

// One of the player's hands. Its picture is cropped, never scaled: a percentage says how much of
// it reaches into the view.
struct ViewHand {
  uint16_t picture = 0;
  uint16_t palette = 0;
  uint16_t scaleX = 0;  // as asked for
  uint16_t scaleY = 0;
  uint16_t effX = 0;  // as drawn; SViewGrid::RecomputeSizes derives them
  uint16_t effY = 0;
};

// The scene that the renderer draws: the window of squares around the player, the camera, the
// sky and the hands.
struct SViewGrid {
  static constexpr int kSide = 35;
  static constexpr int kPileCount = 256;
  static constexpr int kMonsterCount = 256;

  static constexpr bool Contains(int x, int y) {
    return x >= 0 && x < kSide && y >= 0 && y < kSide;
  }

  // The square must lie inside the window.
  SViewCell& Cell(int x, int y) { return cells[y * kSide + x]; }
  const SViewCell& Cell(int x, int y) const { return cells[y * kSide + x]; }
  SViewCell2& Cell2(int x, int y) { return cells2[y * kSide + x]; }
  const SViewCell2& Cell2(int x, int y) const { return cells2[y * kSide + x]; }

  // Clears every square, pile and monster.
  void ClearRecords();

  // Fits the hands to the size of the view; call it after changing their scales.
  void RecomputeSizes();

  std::vector<SViewCell> cells = std::vector<SViewCell>(size_t{kSide} * kSide);
  std::vector<SViewCell2> cells2 = std::vector<SViewCell2>(size_t{kSide} * kSide);
  std::array<SViewPile, kPileCount> piles;           // entry 0 is never drawn
  std::array<SViewMonster, kMonsterCount> monsters;  // nor is this one's

  int cameraX = 0;  // in squares of the window, 16.16
  int cameraY = 0;
  int cameraAngle = 0;

  bool showsSky = false;  // else `skyPicture` is the high ceiling
  bool showsRain = false;
  bool frameChanged = false;  // set by the renderer
  uint16_t skyPicture = 0;
  uint16_t skyPalette = 0;
  int skyTurn = 0;  // an angle
  Rgb565 fogColour = 0;
  int fogStart = 0;
  int fogEnd = 0;  // nothing farther is drawn

  ViewHand offHand;              // at the bottom left
  ViewHand weaponHand;           // at the bottom right
  bool offHandMirrored = false;  // it shows the picture of a right hand
  // The off hand's picture is an arrow on the weapon. It is then drawn whole, and its scaleX and
  // scaleY are its offset from the weapon's top-left corner, in pixels.
  bool arrowShown = false;

  std::array<SPictureData, 2> hitMarks;

  // Set by the display.
  SSurface screen;
  Rect view;
};
