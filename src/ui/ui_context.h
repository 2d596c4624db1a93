#pragma once

#include "core/geometry/geometry.h"
#include "core/layouts/screen_type.h"

class Layouts;
class SClock;
class SDisplay;
class SFontSet;
class Skin;
class SSoundTable;
class StateSwitcher;

// What every dialog and control works with.
struct UiContext {
  SDisplay& display;
  SFontSet& fonts;
  Layouts& layouts;
  Skin& skin;
  SSoundTable& sounds;
  SClock& clock;
  StateSwitcher& states;

  ScreenType GetScreenType() const;
  // 320 x 320 and 240 x 240, which have smaller pictures, fonts and margins.
  bool IsSmallScreen() const;
  // 240 x 240.
  bool IsTinyScreen() const { return GetScreenType() == ScreenType::Small; }
  // Where the game screen shows the 3D view.
  Rect ViewRect() const;
};
