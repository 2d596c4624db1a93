#include "app/game_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "app/app.h"
#include "app/saves/save_format.h"
#include "core/preferences/preferences.h"
#include "game/saved_games.h"
#include "platform/device_profile.h"
#include "platform/storage/held_folder.h"
#include "platform/storage/preference_manager.h"
#include "support/game_driver.h"

namespace {

namespace fs = std::filesystem;

// A start clears the copies of the files named, and only of those: each file that the game
// writes must be among them, or a killed write of it stays for good.
TEST(GameFilesTest, EveryFileThatTheGameWritesIsNamed) {
  GameDriver game;
  game.StartGame();
  const int slotsEnd = SavedGames::kFirstPlayerSlot + SavedGames::kPlayerSlotCount;
  for (int slot = SavedGames::kAutoSaveSlot; slot < slotsEnd; ++slot) {
    ASSERT_TRUE(game.App().Saves().SaveGame(slot)) << slot;
  }
  const fs::path& home = game.Device().folders.home;
  const HeldFolder folder = HeldFolder::Open(home);
  for (const DeviceProfile& profile : DeviceProfiles()) {
    PreferenceManager preferences(folder, profile.name);
    ASSERT_TRUE(SPreferences{}.Save(preferences)) << profile.name;
  }

  std::set<fs::path> written;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(home)) {
    if (entry.is_regular_file()) written.insert(fs::relative(entry.path(), home));
  }
  const HomeUse use = GameUseOfHome();
  const std::vector<fs::path>& named = use.files;
  EXPECT_EQ(written, std::set<fs::path>(named.begin(), named.end()));
  EXPECT_EQ(named.size(), written.size()) << "a file is named twice";
  // The start calls a disk full only where not even the least save of this world fits, which is
  // no less than the format's least.
  const size_t least = game.App().Saves().LeastSaveSize();
  EXPECT_GE(least, use.leastRoom);
  for (int slot = SavedGames::kAutoSaveSlot; slot < slotsEnd; ++slot) {
    EXPECT_GE(fs::file_size(home / SlotFileName(slot)), least) << slot;
  }
}

}  // namespace
