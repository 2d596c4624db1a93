#include "app/game_files.h"

#include "app/saves/save_format.h"
#include "core/preferences/preferences.h"
#include "game/saved_games.h"
#include "platform/device_profile.h"

std::vector<std::filesystem::path> GameFilesInHome() {
  std::vector<std::filesystem::path> files;
  constexpr int kSlotsEnd = SavedGames::kFirstPlayerSlot + SavedGames::kPlayerSlotCount;
  static_assert(SavedGames::kAutoSaveSlot + 1 == SavedGames::kFirstPlayerSlot);
  for (int slot = SavedGames::kAutoSaveSlot; slot < kSlotsEnd; ++slot) {
    files.emplace_back(SlotFileName(slot));
  }
  for (const DeviceProfile& profile : DeviceProfiles()) {
    files.push_back(PreferencesFileName(profile.name));
  }
  return files;
}
