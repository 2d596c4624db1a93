#include "platform/storage/home_folder.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The names in the folder, and when it last changed.
struct Listing {
  std::vector<std::string> names;
  fs::file_time_type changed;

  bool operator==(const Listing&) const = default;
};

Listing ListingOf(const fs::path& folder) {
  Listing listing{.changed = fs::last_write_time(folder)};
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    listing.names.push_back(entry.path().filename().string());
  }
  std::ranges::sort(listing.names);
  return listing;
}

TEST(HomeFolderTest, OneCopyHoldsTheFolderUntilItLetsGo) {
  const TempFolder home;
  std::optional<HomeFolder> first = HomeFolder::Claim(home.Path());
  ASSERT_TRUE(first.has_value());
  EXPECT_TRUE(first->IsHeld());
  EXPECT_EQ(first->WriteFault(), std::nullopt);
  EXPECT_FALSE(HomeFolder::Claim(home.Path()).has_value());

  const HomeFolder moved = std::move(*first);
  first.reset();
  EXPECT_FALSE(HomeFolder::Claim(home.Path()).has_value());
}

TEST(HomeFolderTest, AFolderLetGoCanBeClaimedAgain) {
  const TempFolder home;
  std::optional<HomeFolder> first = HomeFolder::Claim(home.Path());
  ASSERT_TRUE(first.has_value());
  first.reset();
  const std::optional<HomeFolder> second = HomeFolder::Claim(home.Path());
  ASSERT_TRUE(second.has_value());
  EXPECT_TRUE(second->IsHeld());
}

TEST(HomeFolderTest, FindingOutLeavesNothingBehind) {
  const TempFolder home;
  std::ofstream(home.Path() / "ValdruneSave1.pdb") << "saved";
  const Listing before = ListingOf(home.Path());
  const std::optional<HomeFolder> claimed = HomeFolder::Claim(home.Path());
  ASSERT_TRUE(claimed.has_value());
  EXPECT_EQ(claimed->WriteFault(), std::nullopt);
  EXPECT_EQ(ListingOf(home.Path()), before);
}

TEST(HomeFolderTest, AMissingFolderIsMadeAndHeld) {
  const TempFolder temp;
  const fs::path home = temp.Path() / "share/valdrune";
  const std::optional<HomeFolder> claimed = HomeFolder::Claim(home);
  ASSERT_TRUE(claimed.has_value());
  EXPECT_TRUE(claimed->IsHeld());
  EXPECT_EQ(claimed->WriteFault(), std::nullopt);
  EXPECT_TRUE(fs::is_directory(home));
  EXPECT_TRUE(fs::is_empty(home));
}

TEST(HomeFolderTest, APlainFileIsNoFolderAndStaysAsItWas) {
  const TempFolder temp;
  const fs::path file = temp.Path() / "valdrune";
  std::ofstream(file) << "not a folder";
  for (const fs::path& home : {file, file / "inside"}) {
    SCOPED_TRACE(home);
    const std::optional<HomeFolder> claimed = HomeFolder::Claim(home);
    ASSERT_TRUE(claimed.has_value());
    EXPECT_FALSE(claimed->IsHeld());
    EXPECT_EQ(claimed->WriteFault(), HomeFault::NotAFolder);
  }
  EXPECT_EQ(fs::file_size(file), std::string("not a folder").size());
}

TEST(HomeFolderTest, ErrorsNameWhatIsWrongWithTheFolder) {
  const std::pair<int, HomeFault> cases[] = {
      {EROFS, HomeFault::ReadOnly}, {EACCES, HomeFault::ReadOnly},
      {EPERM, HomeFault::ReadOnly}, {ENOTDIR, HomeFault::NotAFolder},
      {ENOSPC, HomeFault::Full},    {EDQUOT, HomeFault::Full},
      {EIO, HomeFault::Unwritable}, {ENAMETOOLONG, HomeFault::Unwritable},
  };
  for (const auto& [error, fault] : cases) EXPECT_EQ(HomeFaultOf(error), fault) << error;
}

}  // namespace
