/*
 * Checks how the data folder is chosen: which folders are tried and in what order, which of them
 * wins, and how the message names them when none does. The paths of the first and last tests are
 * only text, while the middle one lays real files in a temporary folder.
 */
#include "app/data_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace {

using testing::ElementsAre;

TEST(DataFolderTest, TheBuildsFolderComesBeforeTheInstalledOne) {
  // The second argument is joined to the first and tidied: /usr/games/../share/games/valdrune
  // becomes /usr/share/games/valdrune.
  EXPECT_THAT(DefaultDataFolders("/usr/games", "../share/games/valdrune"),
              ElementsAre("/usr/games/data", "/usr/share/games/valdrune"));
  // An install whose databases lie where the build's would is looked in once.
  EXPECT_THAT(DefaultDataFolders("/opt/v", "data"), ElementsAre("/opt/v/data"));
  // An empty second argument adds no folder.
  EXPECT_THAT(DefaultDataFolders("/opt/v", ""), ElementsAre("/opt/v/data"));
}

// Anything at the main database's name decides the folder, so that what is there but cannot be
// read is told as what it is rather than as missing.
TEST(DataFolderTest, TheFirstFolderWithTheMainDatabaseIsRead) {
  const TempFolder temp;
  const std::filesystem::path beside = temp.Path() / "beside";
  const std::filesystem::path installed = temp.Path() / "installed";
  const std::filesystem::path main = "ValdruneData.pdb";
  // One byte is enough, since only the name is looked for and the contents are not read as a
  // database.
  const auto put = [](const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "x";
  };
  struct Case {
    std::string what;
    std::function<void()> lay;
    std::optional<std::filesystem::path> found;
  };
  const std::vector<Case> cases = {
      {"nothing anywhere", [] {}, std::nullopt},
      {"in the installed folder only", [&] { put(installed / main); }, installed},
      {"in both", [&] { put(beside / main), put(installed / main); }, beside},
      {"a folder beside that lacks it",
       [&] { put(beside / "ValdruneBase.pdb"), put(installed / main); }, installed},
      {"a file in the place of the folder beside", [&] { put(beside), put(installed / main); },
       installed},
      {"a folder in its place beside", [&] { std::filesystem::create_directories(beside / main); },
       beside},
      {"a link to nothing beside",
       [&] {
         std::filesystem::create_directories(beside);
         // The link exists though its target does not, so a check that follows links would wrongly
         // go on to the installed folder.
         std::filesystem::create_symlink("gone", beside / main);
       },
       beside},
  };
  for (const Case& c : cases) {
    // Clears whatever the last case left, be it a file, a folder or nothing at all.
    std::filesystem::remove_all(beside);
    std::filesystem::remove_all(installed);
    c.lay();
    // The order is the preference: beside wins when both have the database.
    const std::filesystem::path folders[] = {beside, installed};
    EXPECT_EQ(FindDataFolder(folders), c.found) << c.what;
  }
}

TEST(DataFolderTest, TheMissingDatabaseNamesEveryFolderLookedIn) {
  const std::filesystem::path two[] = {"/opt/v/bin/data", "/opt/v/share/valdrune"};
  EXPECT_EQ(MissingDataMessage() + ' ' + MissingDataNote(two),
            "ValdruneData.pdb is missing (looked for in the data folders /opt/v/bin/data and "
            "/opt/v/share/valdrune)");
  // A single folder changes the wording, from a list of places to a plain statement.
  const std::filesystem::path one[] = {"/opt/v/data"};
  EXPECT_EQ(MissingDataNote(one), "(the data folder is /opt/v/data)");
}

}  // namespace
