#include "platform/storage/home_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/folder_checks.h"
#include "platform/handheld.h"
#include "support/another_user.h"
#include "support/child_check.h"
#include "support/failing_sync.h"
#include "support/headless_host.h"
#include "support/small_disk.h"
#include "support/temp_folder.h"
#include "support/test_device.h"

namespace {

namespace fs = std::filesystem;

TEST(HomeFolderTest, OneCopyHoldsTheFolderUntilItLetsGo) {
  const TempFolder home;
  std::optional<HomeFolder> first = HomeFolder::Claim(home.Path(), {});
  ASSERT_TRUE(first.has_value());
  EXPECT_TRUE(first->IsHeld());
  EXPECT_EQ(first->WriteFault(), std::nullopt);
  EXPECT_FALSE(HomeFolder::Claim(home.Path(), {}).has_value());

  const HomeFolder moved = std::move(*first);
  first.reset();
  EXPECT_FALSE(HomeFolder::Claim(home.Path(), {}).has_value());
}

TEST(HomeFolderTest, AFolderLetGoCanBeClaimedAgain) {
  const TempFolder home;
  std::optional<HomeFolder> first = HomeFolder::Claim(home.Path(), {});
  ASSERT_TRUE(first.has_value());
  first.reset();
  const std::optional<HomeFolder> second = HomeFolder::Claim(home.Path(), {});
  ASSERT_TRUE(second.has_value());
  EXPECT_TRUE(second->IsHeld());
}

TEST(HomeFolderTest, FindingOutLeavesNothingBehind) {
  const TempFolder home;
  std::ofstream(home.Path() / "ValdruneSave1.pdb") << "saved";
  const Listing before = ListingOf(home.Path());
  const std::optional<HomeFolder> claimed = HomeFolder::Claim(home.Path(), {});
  ASSERT_TRUE(claimed.has_value());
  EXPECT_EQ(claimed->WriteFault(), std::nullopt);
  EXPECT_EQ(ListingOf(home.Path()), before);
}

TEST(HomeFolderTest, AMissingFolderIsMadeAndHeld) {
  const TempFolder temp;
  const fs::path home = temp.Path() / "share/valdrune";
  const std::optional<HomeFolder> claimed = HomeFolder::Claim(home, {});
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
    const std::optional<HomeFolder> claimed = HomeFolder::Claim(home, {});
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

// Only a folder that another copy holds is refused: one whose file system has no locks is used
// without the lock, and can be written.
TEST(HomeFolderTest, AFolderWithoutLocksIsUsedUnheld) {
  const struct {
    HomeFolder::LockCall lock;
    bool refused;
  } cases[] = {
      {[](int, int) { return errno = ENOLCK, -1; }, false},
      {[](int, int) { return errno = EOPNOTSUPP, -1; }, false},
      {[](int, int) { return errno = EWOULDBLOCK, -1; }, true},
  };
  const std::vector<uint8_t> bytes = {1, 2, 3};
  for (const auto& [lock, refused] : cases) {
    const TempFolder home;
    const std::optional<HomeFolder> claimed = HomeFolder::Claim(home.Path(), {}, lock);
    ASSERT_EQ(claimed.has_value(), !refused);
    if (refused) continue;
    EXPECT_FALSE(claimed->IsHeld());
    EXPECT_EQ(claimed->WriteFault(), std::nullopt);
    EXPECT_TRUE(claimed->Folder().WriteWholeFile("ValdruneSave1.pdb", bytes));
    EXPECT_EQ(fs::file_size(home.Path() / "ValdruneSave1.pdb"), bytes.size());
  }
}

// Removes all that a folder holds, however deep, one name at a time.
void EmptyFolder(int folder) {
  DIR* listing = fdopendir(fcntl(folder, F_DUPFD_CLOEXEC, 0));
  ASSERT_NE(listing, nullptr);
  rewinddir(listing);
  while (const dirent* entry = readdir(listing)) {  // NOLINT(concurrency-mt-unsafe)
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    const int inner = openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
    if (inner >= 0) {
      EmptyFolder(inner);
      close(inner);
    }
    unlinkat(folder, name.c_str(), inner >= 0 ? AT_REMOVEDIR : 0);
  }
  closedir(listing);
}

// A home whose path is longer than any that the system takes: every name in it is short.
struct DeepHome {
  DeepHome() {
    for (int depth = 0; path.string().size() <= PATH_MAX; ++depth) {
      path /= std::string(200, static_cast<char>('a' + depth));
    }
  }
  ~DeepHome() {
    const int top = open(temp.Path().c_str(), O_RDONLY | O_DIRECTORY);
    EmptyFolder(top);
    close(top);
  }

  TempFolder temp;
  fs::path path = temp.Path();
  HeadlessHost host;
};

constexpr FourCc kSaveCode = MakeFourCc("Save");

bool SaveGame(DataManager& data, std::string_view name) {
  if (data.DmCreateDatabase(0, name, kSaveCode, kSaveCode) != SysError::None) return false;
  const auto ref = data.DmOpenDatabase(data.DmFindDatabase(0, name).value(), DmMode::Write);
  const MemHandle record = ref ? data.DmNewRecord(*ref, 0, kSaved.size()) : nullptr;
  if (!record || data.DmWrite(record->bytes, 0, kSaved) != SysError::None) return false;
  return data.DmReleaseRecord(*ref, 0, true) == SysError::None &&
         data.DmCloseDatabase(*ref) == SysError::None;
}

std::vector<uint8_t> LoadGame(DataManager& data, std::string_view name) {
  const auto id = data.DmFindDatabase(0, name);
  const auto ref = id ? data.DmOpenDatabase(*id, DmMode::ReadOnly) : std::nullopt;
  const MemHandle record = ref ? data.DmGetRecord(*ref, 0) : nullptr;
  std::vector<uint8_t> bytes = record ? record->bytes : std::vector<uint8_t>{};
  if (ref) std::ignore = data.DmCloseDatabase(*ref);
  return bytes;
}

// Those of the process.
ptrdiff_t OpenDescriptorCount() {
  return std::distance(fs::directory_iterator("/proc/self/fd"), {});
}

TEST(HomeFolderTest, AHomeDeeperThanAnyPathKeepsItsGamesAndPreferences) {
  DeepHome home;
  const std::vector<uint8_t> preferences = {8, 9};
  const ptrdiff_t descriptors = OpenDescriptorCount();
  {
    const std::optional<HomeFolder> claimed = HomeFolder::Claim(home.path, {});
    ASSERT_TRUE(claimed.has_value());
    EXPECT_TRUE(claimed->IsHeld());
    EXPECT_EQ(claimed->WriteFault(), std::nullopt);
    Handheld handheld(NamedDevice("tall"), {.home = home.path}, home.host, &claimed->Folder());
    ASSERT_TRUE(SaveGame(handheld.data, "ValdruneSave1"));
    ASSERT_TRUE(SaveGame(handheld.data, "ValdruneSave2"));
    EXPECT_EQ(
        handheld.data.DmDeleteDatabase(handheld.data.DmFindDatabase(0, "ValdruneSave2").value()),
        SysError::None);
    ASSERT_EQ(handheld.preferences.PrefSetAppPreferences(kSaveCode, 0, 3, preferences),
              SysError::None);
    // The whole path is of no use: only the folder held leads there.
    EXPECT_FALSE(InputFile::Open(home.path / "ValdruneSave1.pdb"));
    // All that was opened on the way is closed again, but for the folder held.
    EXPECT_EQ(OpenDescriptorCount(), descriptors + 1);
  }
  {
    // A handheld that opens the folder itself finds the same.
    Handheld handheld(NamedDevice("tall"), {.home = home.path}, home.host);
    EXPECT_EQ(LoadGame(handheld.data, "ValdruneSave1"), kSaved);
    EXPECT_FALSE(handheld.data.DmFindDatabase(0, "ValdruneSave2"));
    DmSearchState search;
    EXPECT_TRUE(handheld.data.DmGetNextDatabaseByTypeCreator(search, kSaveCode, kSaveCode));
    std::vector<uint8_t> read(preferences.size());
    const auto stored = handheld.preferences.PrefGetAppPreferences(kSaveCode, 0, read);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->version, 3);
    EXPECT_EQ(read, preferences);
  }
  EXPECT_EQ(OpenDescriptorCount(), descriptors);
}

// Another copy may hold the new folder of the old name; the saves of the first stay where its
// own folder has gone.
TEST(HomeFolderTest, AHomeMovedAwayKeepsTheSavesOfTheCopyThatHoldsIt) {
  const TempFolder temp;
  HeadlessHost host;
  const fs::path home = temp.Path() / "home";
  const fs::path moved = temp.Path() / "home.old";
  const std::optional<HomeFolder> first = HomeFolder::Claim(home, {});
  ASSERT_TRUE(first.has_value());
  Handheld handheld(NamedDevice("tall"), {.home = home}, host, &first->Folder());

  fs::rename(home, moved);
  fs::create_directory(home);
  const std::optional<HomeFolder> second = HomeFolder::Claim(home, {});
  ASSERT_TRUE(second.has_value());
  EXPECT_TRUE(second->IsHeld());
  EXPECT_FALSE(HomeFolder::Claim(moved, {}).has_value());

  ASSERT_TRUE(SaveGame(handheld.data, "ValdruneSave0"));
  ASSERT_EQ(handheld.preferences.PrefSetAppPreferences(kSaveCode, 0, 1, kSaved), SysError::None);
  EXPECT_EQ(LoadGame(handheld.data, "ValdruneSave0"), kSaved);
  EXPECT_TRUE(fs::is_regular_file(moved / "ValdruneSave0.pdb"));
  EXPECT_EQ(std::distance(fs::directory_iterator(moved / "preferences"), {}), 1);
  EXPECT_TRUE(fs::is_empty(home));
}

enum class Entry { File, Folder, Fifo, Link };

void Make(const fs::path& path, Entry entry, const fs::path& target = {}) {
  switch (entry) {
    case Entry::File: std::ofstream(path) << "half"; break;
    case Entry::Folder: fs::create_directory(path); break;
    case Entry::Fifo: ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); break;
    case Entry::Link: fs::create_symlink(target, path); break;
  }
}

// A save or a setting that was killed leaves its copy only until the game starts again, not until
// that file is saved again. The start knows the names of the game's files and takes only their
// copies, and only plain files: the player's own, of whatever name, stay, in the home and in a
// folder of theirs that the preferences are linked to. At the start this process has written
// nothing, so a copy with its own id is an earlier process's, whose id it was given again.
TEST(HomeFolderTest, AStartRemovesTheCopiesOfTheGamesOwnFilesAndNothingElse) {
  const std::string dead = NoProcess();
  const std::string gone = std::to_string(GoneProcess());
  const std::string live = std::to_string(getppid());
  const std::string own = std::to_string(getpid());
  const std::vector<fs::path> gameFiles = {"ValdruneSave0.pdb",
                                           "ValdruneSave1.pdb",
                                           "ValdruneSave2.pdb",
                                           "ValdruneSave3.pdb",
                                           "ValdruneSave4.pdb",
                                           "preferences/tall-566c6472-0.pdb",
                                           "preferences/small-566c6472-0.pdb"};
  const TempFolder temp;
  const fs::path home = temp.Path() / "home";
  const fs::path theirs = temp.Path() / "documents";
  const fs::path kept = temp.Path() / "kept.txt";
  fs::create_directories(home);
  fs::create_directories(theirs);
  std::ofstream(kept) << "kept";
  fs::create_directory_symlink(theirs, home / "preferences");

  const struct {
    std::string name;  // In the home; "preferences/" leads into the player's folder.
    Entry entry;
    bool stays;
  } kCases[] = {
      {"notes." + dead + ".tmp", Entry::File, true},
      {"report." + dead + ".tmp", Entry::File, true},
      {"photo.jpg." + dead + ".tmp", Entry::File, true},
      {".hidden." + dead + ".tmp", Entry::File, true},
      {"fifo." + dead + ".tmp", Entry::Fifo, true},
      {"b." + dead + ".tmp", Entry::Link, true},
      {"preferences/thesis.draft." + dead + ".tmp", Entry::File, true},
      {"preferences/" + dead + ".tmp", Entry::File, true},
      // Named as a game's copy, but no plain file.
      {"ValdruneSave2.pdb." + dead + ".tmp", Entry::Folder, true},
      {"ValdruneSave3.pdb." + dead + ".tmp", Entry::Fifo, true},
      {"ValdruneSave4.pdb." + dead + ".tmp", Entry::Link, true},
      {"preferences/tall-566c6472-0.pdb." + dead + ".tmp", Entry::Link, true},
      // Not the form that a write makes, or a writer that lives.
      {"ValdruneSave0.pdb." + live + ".tmp", Entry::File, true},
      {"ValdruneSave0.pdb.x.tmp", Entry::File, true},
      {"ValdruneSave0.pdb." + dead + "x.tmp", Entry::File, true},
      {"ValdruneSave0.pdb.0" + dead + ".tmp", Entry::File, true},
      {"ValdruneSave0.pdb.-" + dead + ".tmp", Entry::File, true},
      {"ValdruneSave0.pdb.99999999999999999999.tmp", Entry::File, true},
      {"ValdruneSave0.pdb." + dead + ".0123456789ABCDEF.tmp", Entry::File, true},
      {"ValdruneSave0.pdb." + dead + ".0123456789abcdef0.tmp", Entry::File, true},
      {"ValdruneSave0.pdb.0123456789abcdef.tmp", Entry::File, true},
      {CopyName("ValdruneSave0.pdb", getppid(), 1), Entry::File, true},
      {"ValdruneSave0.pdb." + dead, Entry::File, true},
      {"ValdruneSave9.pdb." + dead + ".tmp", Entry::File, true},
      {"ValdruneSave1.pdb", Entry::File, true},
      {"preferences/tall-566c6472-0.pdb", Entry::File, true},
      // The game's own.
      {"ValdruneSave1.pdb." + dead + ".tmp", Entry::File, false},
      {"ValdruneSave0.pdb." + gone + ".tmp", Entry::File, false},
      {"preferences/small-566c6472-0.pdb." + dead + ".tmp", Entry::File, false},
      {".ValdruneProbe." + dead + ".tmp", Entry::File, false},
      {"ValdruneSave2.pdb." + own + ".tmp", Entry::File, false},
      {"ValdruneSave4.pdb." + dead + ".0123456789abcdef.tmp", Entry::File, false},
      {CopyName("ValdruneSave4.pdb", getpid(), 2), Entry::File, false},
      {CopyName("preferences/small-566c6472-0.pdb", GoneProcess(), 3), Entry::File, false},
      {"preferences/tall-566c6472-0.pdb." + own + ".tmp", Entry::File, false},
      {"ValdruneSave3.pdb." + own + ".tmp", Entry::Fifo, true},
  };
  for (const auto& [name, entry, stays] : kCases) Make(home / name, entry, kept);

  const std::optional<HomeFolder> claimed = HomeFolder::Claim(home, {gameFiles});
  ASSERT_TRUE(claimed.has_value());
  ASSERT_TRUE(claimed->IsHeld());
  for (const auto& [name, entry, stays] : kCases) {
    EXPECT_EQ(fs::exists(fs::symlink_status(home / name)), stays) << name;
  }
  EXPECT_TRUE(fs::is_symlink(home / "preferences"));
  EXPECT_EQ(fs::file_size(kept), std::string("kept").size());
}

// A home that cannot be held may have a writer whose process this one cannot see: there each copy
// stays until its own file is written.
TEST(HomeFolderTest, AStartOnAHomeThatIsNotHeldRemovesNothing) {
  const std::vector<fs::path> gameFiles = {"ValdruneSave1.pdb", "preferences/tall-566c6472-0.pdb"};
  const std::string gone = std::to_string(GoneProcess());
  const TempFolder home;
  fs::create_directory(home.Path() / "preferences");
  std::ofstream(home.Path() / ("ValdruneSave1.pdb." + gone + ".tmp")) << "half";
  std::ofstream(home.Path() / ("preferences/tall-566c6472-0.pdb." + gone + ".tmp")) << "half";
  const Listing before = ListingOf(home.Path());
  const Listing beforePreferences = ListingOf(home.Path() / "preferences");
  const std::optional<HomeFolder> shared =
      HomeFolder::Claim(home.Path(), {gameFiles}, [](int, int) { return errno = ENOLCK, -1; });
  ASSERT_TRUE(shared.has_value());
  EXPECT_FALSE(shared->IsHeld());
  EXPECT_EQ(ListingOf(home.Path()), before);
  EXPECT_EQ(ListingOf(home.Path() / "preferences"), beforePreferences);
}

// In a home that others may write in, what another user left there is theirs, whatever its name:
// a start clears only the copies of the game's own user, as root too, and the game's own go.
TEST(HomeFolderTest, AStartLeavesTheCopiesOfAnotherUser) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can act as another user";
  const std::string dead = NoProcess();
  const std::vector<fs::path> gameFiles = {"ValdruneSave1.pdb", "ValdruneSave2.pdb",
                                           "preferences/tall-566c6472-0.pdb"};
  const std::vector<std::string> copies = {
      "ValdruneSave1.pdb." + dead + ".tmp",
      ".ValdruneProbe." + dead + ".tmp",
      "preferences/tall-566c6472-0.pdb." + dead + ".tmp",
  };
  const TempFolder temp;
  ASSERT_EQ(chmod(temp.Path().c_str(), 0755), 0);
  const struct {
    const char* what;
    mode_t homeMode;
    mode_t preferencesMode;
    bool runAsAnother;  // else as root
  } cases[] = {
      {"root in a sticky home", 01777, 01777, false},
      {"a user in a home whose preferences anyone may write in", 01777, 0777, true},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    const fs::path home = temp.Path() / "home";
    fs::remove_all(home);
    fs::create_directories(home / "preferences");
    ASSERT_EQ(chmod(home.c_str(), each.homeMode), 0);
    ASSERT_EQ(chmod((home / "preferences").c_str(), each.preferencesMode), 0);
    // The other's: another user's, or root's when the game runs as another.
    const uid_t other = each.runAsAnother ? 0 : kAnotherUser;
    for (const std::string& copy : copies) {
      std::ofstream(home / copy) << "theirs";
      ASSERT_EQ(chown((home / copy).c_str(), other, other), 0);
    }
    const std::string own = "ValdruneSave2.pdb." + dead + ".tmp";
    const auto start = [&] {
      std::ofstream(home / own) << "half";
      const std::optional<HomeFolder> claimed = HomeFolder::Claim(home, {gameFiles});
      ASSERT_TRUE(claimed.has_value());
      ASSERT_TRUE(claimed->IsHeld());
      EXPECT_FALSE(fs::exists(home / own));
    };
    if (each.runAsAnother) {
      EXPECT_TRUE(PassesAsAnotherUser(start));
    } else {
      start();
    }
    for (const std::string& copy : copies) EXPECT_TRUE(fs::exists(home / copy)) << copy;
  }
}

// A writer that this user may not signal lives: it is another user's, and its copy stays.
TEST(HomeFolderTest, AStartLeavesTheCopyOfAWriterThatItMayNotSignal) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can act as another user";
  const TempFolder temp;
  ASSERT_EQ(chmod(temp.Path().c_str(), 0755), 0);
  const fs::path home = temp.Path() / "home";
  fs::create_directory(home);
  ASSERT_EQ(chown(home.c_str(), kAnotherUser, kAnotherUsersGroup), 0);
  // The test's own process, which is root's.
  const std::string copy = "ValdruneSave1.pdb." + std::to_string(getpid()) + ".tmp";
  EXPECT_TRUE(PassesAsAnotherUser([&] {
    std::ofstream(home / copy) << "half";
    ASSERT_EQ(kill(getppid(), 0), -1);
    ASSERT_EQ(errno, EPERM);
    const std::vector<fs::path> gameFiles = {"ValdruneSave1.pdb"};
    const std::optional<HomeFolder> claimed = HomeFolder::Claim(home, {gameFiles});
    ASSERT_TRUE(claimed.has_value());
    EXPECT_TRUE(fs::exists(home / copy));
    fs::remove(home / copy);
  }));
}

// Where no file can be made without a name, the probe has one for an instant, made as a write's
// copy is. What stands at its first name says nothing of whether a save can be made there, and
// is passed by and left as it is: the probe takes another name, and still finds what the folder
// is.
TEST(HomeFolderTest, WhatStandsAtTheProbesNameKeepsNoSaveFromBeingPromised) {
  const std::string probe = CopyName(".ValdruneProbe", getpid());
  const struct {
    const char* what;
    std::optional<Entry> there;
    bool stays;
  } cases[] = {
      {"nothing", std::nullopt, false},
      {"a pipe", Entry::Fifo, true},
      {"a folder", Entry::Folder, true},
      {"a link", Entry::Link, true},
      {"an earlier probe of the same id", Entry::File, true},
  };
  for (const auto& [what, there, stays] : cases) {
    SCOPED_TRACE(what);
    const TempFolder home;
    if (there) Make(home.Path() / probe, *there, home.Path() / "gone");
    const HeldFolder folder = HeldFolder::Open(home.Path(), &NoFilesWithoutNames);
    const std::vector<std::string> before = ListingOf(home.Path()).names;
    EXPECT_EQ(WriteFaultNow(folder, kRoom), std::nullopt);
    EXPECT_EQ(ListingOf(home.Path()).names, before);
    EXPECT_EQ(fs::exists(fs::symlink_status(home.Path() / probe)), stays);
    EXPECT_TRUE(folder.WriteWholeFile("ValdruneSave0.pdb", kSaved));
  }

  // Made under another name, the probe still finds what the folder is: here a home of the user's
  // own that its permissions keep from being written. The child has an id of its own, and so a
  // probe's name of its own.
  if (geteuid() != 0) return;
  const TempFolder temp;
  const fs::path home = temp.Path() / "home";
  fs::create_directory(home);
  ASSERT_EQ(chmod(temp.Path().c_str(), 0755), 0);
  Make(home / probe, Entry::Fifo);
  ASSERT_EQ(chown(home.c_str(), kAnotherUser, kAnotherUsersGroup), 0);
  EXPECT_TRUE(PassesAsAnotherUser([&] {
    const fs::path childsProbe = home / CopyName(".ValdruneProbe", getpid());
    ASSERT_EQ(mkfifo(childsProbe.c_str(), 0600), 0);
    ASSERT_EQ(chmod(home.c_str(), 0555), 0);
    const HeldFolder folder = HeldFolder::Open(home, &NoFilesWithoutNames);
    EXPECT_EQ(WriteFaultNow(folder, kRoom), HomeFault::ReadOnly);
    EXPECT_FALSE(folder.WriteWholeFile("ValdruneSave0.pdb", kSaved));
    ASSERT_EQ(chmod(home.c_str(), 0755), 0);
    fs::remove(childsProbe);
  }));
}

// The same on a disk that has less room than is asked for. It is a disk of the test's own: asked
// for more than it has, a disk may give all its free blocks to the probe before it refuses.
TEST(HomeFolderTest, WhatStandsAtTheProbesNameKeepsNoFullDiskFromBeingFound) {
  const SmallDisk disk;
  if (!disk.IsMounted()) GTEST_SKIP() << "no disk can be mounted here";
  const fs::path home = disk.Path() / "home";
  fs::create_directory(home);
  Make(home / CopyName(".ValdruneProbe", getpid()), Entry::Fifo);
  EXPECT_EQ(WriteFaultNow(HeldFolder::Open(home, &NoFilesWithoutNames), disk.SizeBytes() + 1),
            HomeFault::Full);
}

// In a home that others may write in, a link or a folder on the way that another user put there
// leads nowhere, as root: not to a folder of root's, whose file is then neither replaced nor read
// and whose copy stays, and not into a folder that the other user may change. It stays as it is,
// and is named as what is in the way. A link of the game's own user leads where it leads.
TEST(HomeFolderTest, AnotherUsersLinkOrFolderInASharedHomeLeadsNowhere) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can act as another user";
  enum class Way { TheirLinkToRoots, TheirFolder, RootsLinkToTheirs, RootsLinkToRoots };
  const struct {
    const char* what;
    Way way;
    bool leads;
  } cases[] = {
      {"another user's link to a folder of root's", Way::TheirLinkToRoots, false},
      {"another user's folder", Way::TheirFolder, false},
      {"root's link to another user's folder", Way::RootsLinkToTheirs, false},
      {"root's link to a folder of root's", Way::RootsLinkToRoots, true},
  };
  const std::string dead = NoProcess();
  const fs::path settings = "preferences/tall-566c6472-0.pdb";
  const std::string copy = settings.filename().string() + "." + dead + ".tmp";
  for (const auto& [what, way, leads] : cases) {
    SCOPED_TRACE(what);
    const TempFolder temp;
    ASSERT_EQ(chmod(temp.Path().c_str(), 0755), 0);
    const fs::path home = temp.Path() / "home";
    const fs::path roots = temp.Path() / "roots";
    const fs::path theirs = temp.Path() / "theirs";
    fs::create_directories(home);
    ASSERT_EQ(chmod(home.c_str(), 01777), 0);
    fs::create_directories(roots);
    ASSERT_EQ(chmod(roots.c_str(), 0700), 0);
    fs::create_directories(theirs);
    ASSERT_EQ(chown(theirs.c_str(), kAnotherUser, kAnotherUsersGroup), 0);
    const fs::path preferences = home / "preferences";
    switch (way) {
      case Way::TheirLinkToRoots:
        EXPECT_TRUE(PassesAsAnotherUser([&] { fs::create_directory_symlink(roots, preferences); }));
        break;
      case Way::TheirFolder:
        EXPECT_TRUE(PassesAsAnotherUser([&] {
          fs::create_directory(preferences);
          fs::permissions(preferences, fs::perms::all);
        }));
        break;
      case Way::RootsLinkToTheirs: fs::create_directory_symlink(theirs, preferences); break;
      case Way::RootsLinkToRoots: fs::create_directory_symlink(roots, preferences); break;
    }
    const fs::path inside = fs::canonical(preferences);
    std::ofstream(inside / settings.filename()) << "root's";
    std::ofstream(inside / copy) << "half";
    const auto wayBefore = fs::symlink_status(preferences).type();

    const std::vector<fs::path> files = {settings};
    const std::optional<HomeFolder> claimed = HomeFolder::Claim(home, {files});
    ASSERT_TRUE(claimed.has_value());
    ASSERT_TRUE(claimed->IsHeld());
    EXPECT_EQ(fs::exists(inside / copy), !leads);
    const HeldFolder& folder = claimed->Folder();
    EXPECT_EQ(folder.ObstacleAt(settings),
              leads ? std::nullopt
                    : std::optional(Obstacle{Obstacle::Kind::AnotherUsers, "preferences"}));
    EXPECT_EQ(folder.HasFile(settings), leads);
    EXPECT_EQ(folder.OpenFile(settings).has_value(), leads);
    EXPECT_EQ(folder.WriteWholeFile(settings, kSaved), leads);
    EXPECT_EQ(fs::file_size(inside / settings.filename()),
              leads ? kSaved.size() : std::string("root's").size());
    EXPECT_EQ(fs::symlink_status(preferences).type(), wayBefore);
  }
}

// What the start found changes while the game is played: asked again, the folder says what it is
// now, and is left as it was.
TEST(HomeFolderTest, WhetherTheFolderCanBeWrittenIsFoundOutAgainWhenAsked) {
  const TempFolder temp;
  const fs::path home = temp.Path() / "home";
  const std::optional<HomeFolder> claimed = HomeFolder::Claim(home, {});
  ASSERT_TRUE(claimed.has_value());
  std::ofstream(home / "ValdruneSave1.pdb") << "saved";
  const Listing before = ListingOf(home);
  EXPECT_EQ(WriteFaultNow(claimed->Folder(), kRoom), std::nullopt);
  EXPECT_EQ(ListingOf(home), before);

  const fs::path file = temp.Path() / "file";
  std::ofstream(file) << "not a folder";
  EXPECT_EQ(WriteFaultNow(HeldFolder::Open(file), kRoom), HomeFault::NotAFolder);

  if (!MarkToStay(home, true)) GTEST_SKIP() << "no folder can be marked immutable here";
  const std::optional<HomeFault> marked = WriteFaultNow(claimed->Folder(), kRoom);
  EXPECT_TRUE(MarkToStay(home, false));
  EXPECT_EQ(marked, HomeFault::ReadOnly);
  EXPECT_EQ(claimed->WriteFault(), std::nullopt);
  EXPECT_EQ(ListingOf(home), before);
}

}  // namespace
