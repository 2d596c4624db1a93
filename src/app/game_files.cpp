/*
 * Lists the save slots and each device profile's preferences as the game's files in its home
 * folder.
 */
#include "app/game_files.h"

#include "app/saves/save_format.h"
#include "core/preferences/preferences.h"
#include "game/saved_games.h"
#include "platform/device_profile.h"

HomeUse GameUseOfHome() {
  HomeUse use{.leastRoom = kLeastSaveBytes};
  std::vector<std::filesystem::path>& files = use.files;
  constexpr int kSlotsEnd = SavedGames::kFirstPlayerSlot + SavedGames::kPlayerSlotCount;
  // Keeps the automatic slot directly before the player's, so that one loop covers them without a
  // gap.
  static_assert(SavedGames::kAutoSaveSlot + 1 == SavedGames::kFirstPlayerSlot);
  for (int slot = SavedGames::kAutoSaveSlot; slot < kSlotsEnd; ++slot) {
    files.emplace_back(SlotFileName(slot));
  }
  for (const DeviceProfile& profile : DeviceProfiles()) {
    files.push_back(PreferencesFileName(profile.name));
  }
  return use;
}
