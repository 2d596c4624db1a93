/*
 * Gives each volume level a bar; a touch relights the row through Show and then reports the level
 * to the owner.
 */
#include "screens/town/menus/volume_bars.h"

#include "ui/dialog.h"

void VolumeBars::Place(SDialog& dialog, int silentId, int firstLoudId, const Handler<int>& onPick) {
  for (int level = 0; level <= SPreferences::kLoudest; ++level) {
    // Level 1 has firstLoudId itself, level 4 has firstLoudId + 3.
    const int id = level == 0 ? silentId : firstLoudId + level - 1;
    dialog.Place(bars_[level], id).SetEventMask(kPenEvents);
    dialog.On(id, Click::None, [this, level, onPick] {
      Show(level);
      return onPick(level);
    });
  }
}

void VolumeBars::Show(int level) {
  for (int i = 0; i <= SPreferences::kLoudest; ++i) {
    bars_[i].SetColor(i <= level ? kLightGrey : kMidGrey);
  }
}
