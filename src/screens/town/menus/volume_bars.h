#pragma once

#include <array>

#include "core/preferences/preferences.h"
#include "ui/controls/fill_color_ctrl.h"
#include "ui/handler.h"

// A volume shown as a row of bars, lit up to the level. Touching a bar picks its level.
class VolumeBars {
 public:
  // The bar for silence has an id of its own; the others count up from `firstLoudId`.
  void Place(SDialog& dialog, int silentId, int firstLoudId, const Handler<int>& onPick);
  void Show(int level);

 private:
  std::array<SFillColorCtrl, SPreferences::kLoudest + 1> bars_;
};
