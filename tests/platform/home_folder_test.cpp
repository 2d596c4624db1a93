#include "platform/storage/home_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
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

#include "platform/handheld.h"
#include "support/another_user.h"
#include "support/child_check.h"
#include "support/failing_sync.h"
#include "support/headless_host.h"
#include "support/temp_folder.h"
#include "support/test_device.h"

namespace {

namespace fs = std::filesystem;

// As much as a saved game takes.
constexpr size_t kRoom = size_t{12} << 10;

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
const std::vector<uint8_t> kSaved = {4, 5, 6, 7};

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

// Nothing beside the folder is read, written or removed, nor a folder made on the way.
TEST(HeldFolderTest, NoNameLeadsOutOfTheFolder) {
  const TempFolder temp;
  const fs::path beside = temp.Path() / "beside.pdb";
  std::ofstream(beside) << "beside";
  const HeldFolder folder = HeldFolder::Open(temp.Path() / "home");
  ASSERT_TRUE(folder.IsOpen());
  const std::vector<uint8_t> bytes = {1};
  for (const fs::path& name : {fs::path("../beside.pdb"), fs::path("inner/../../beside.pdb"),
                               beside, fs::path(".."), fs::path()}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(folder.OpenFile(name));
    EXPECT_FALSE(folder.HasFile(name));
    EXPECT_FALSE(folder.WriteWholeFile(name, bytes));
    EXPECT_FALSE(folder.RemoveFile(name));
  }
  EXPECT_EQ(ListingOf(temp.Path()).names, (std::vector<std::string>{"beside.pdb", "home"}));
  EXPECT_TRUE(fs::is_empty(temp.Path() / "home"));
  EXPECT_EQ(fs::file_size(beside), std::string("beside").size());
}

// Only a regular file, or a link to one, is a file: a folder of a database's name is none.
TEST(HeldFolderTest, AFileIsARegularFileAndNoFolder) {
  const TempFolder home;
  std::ofstream(home.Path() / "file.pdb") << "file";
  fs::create_directories(home.Path() / "folder.pdb/inner.pdb");
  std::ofstream(home.Path() / "folder.pdb/file.pdb") << "file";
  fs::create_symlink("file.pdb", home.Path() / "link.pdb");
  fs::create_symlink("folder.pdb", home.Path() / "link-to-folder.pdb");
  fs::create_symlink("gone.pdb", home.Path() / "dangling.pdb");
  ASSERT_EQ(mkfifo((home.Path() / "pipe.pdb").c_str(), 0600), 0);
  const HeldFolder folder = HeldFolder::Open(home.Path());
  const struct {
    const char* name;
    bool isFile;
  } kCases[] = {
      {"file.pdb", true},
      {"folder.pdb", false},
      {"folder.pdb/file.pdb", true},
      {"folder.pdb/inner.pdb", false},
      {"link.pdb", true},
      {"link-to-folder.pdb", false},
      {"dangling.pdb", false},
      {"pipe.pdb", false},
      {"missing.pdb", false},
  };
  for (const auto& [name, isFile] : kCases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(folder.HasFile(name), isFile);
    EXPECT_EQ(folder.OpenFile(name).has_value(), isFile);
  }
}

// No process has an id this high: ids stay below the kernel's limit.
std::string NoProcess() {
  std::ifstream limit("/proc/sys/kernel/pid_max");
  long highest = 0;
  limit >> highest;
  EXPECT_GT(highest, 0);
  EXPECT_EQ(kill(static_cast<pid_t>(highest), 0), -1);
  return std::to_string(highest);
}

// A process that is gone, whose id no other has taken yet.
pid_t GoneProcess() {
  const pid_t gone = fork();
  if (gone == 0) _exit(0);
  EXPECT_EQ(waitpid(gone, nullptr, 0), gone);
  return gone;
}

// A copy that a writer left half written goes with the next write of the same file once that
// writer is gone; a live writer's, another file's, a name that only looks like one, and what is no
// plain file, stay.
TEST(HeldFolderTest, AWriteRemovesTheCopiesOfWritersThatAreGone) {
  const pid_t gone = GoneProcess();
  const std::string left = "Save.pdb." + std::to_string(gone) + ".tmp";
  const std::string link = "Save.pdb." + NoProcess() + ".tmp";
  std::vector<std::string> kept = {
      "Other.pdb." + std::to_string(gone) + ".tmp",
      "Save.pdb",
      "Save.pdb." + std::to_string(getppid()) + ".tmp",
      "Save.pdb.x.tmp",
  };
  const TempFolder home;
  for (const std::string& name : kept) std::ofstream(home.Path() / name) << "half";
  std::ofstream(home.Path() / left) << "half";
  fs::create_symlink("Other.pdb." + std::to_string(gone) + ".tmp", home.Path() / link);
  kept.push_back(link);
  std::ranges::sort(kept);
  const HeldFolder folder = HeldFolder::Open(home.Path());
  ASSERT_TRUE(folder.WriteWholeFile("Save.pdb", std::vector<uint8_t>{1, 2}));
  EXPECT_EQ(ListingOf(home.Path()).names, kept);
  EXPECT_EQ(fs::file_size(home.Path() / "Save.pdb"), 2U);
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

// Only what a rename cannot replace is in the way: a folder where the file belongs, a file where a
// folder on its way belongs, or what is marked to stay. A folder on the way that is missing is
// made.
TEST(HeldFolderTest, WhatStandsInAFilesPlaceIsFound) {
  const TempFolder home;
  fs::create_directories(home.Path() / "saves/ValdruneSave1.pdb");
  std::ofstream(home.Path() / "preferences") << "not a folder";
  std::ofstream(home.Path() / "ValdruneSave2.pdb") << "damaged";
  fs::create_directory_symlink(home.Path() / "saves", home.Path() / "ValdruneSave3.pdb");
  const HeldFolder folder = HeldFolder::Open(home.Path());
  using enum Obstacle::Kind;
  const std::pair<fs::path, std::optional<Obstacle>> cases[] = {
      {"saves/ValdruneSave1.pdb", Obstacle{Folder, "saves/ValdruneSave1.pdb"}},
      {"saves", Obstacle{Folder, "saves"}},
      {"preferences/tall.pdb", Obstacle{NotAFolder, "preferences"}},
      {"preferences/inner/tall.pdb", Obstacle{NotAFolder, "preferences"}},
      {"ValdruneSave2.pdb", std::nullopt},
      {"ValdruneSave3.pdb", std::nullopt},  // the link is replaced, not what it leads to
      {"missing/ValdruneSave1.pdb", std::nullopt},
      {"ValdruneSave4.pdb", std::nullopt},
      {"../ValdruneSave1.pdb", std::nullopt},
  };
  for (const auto& [name, obstacle] : cases) EXPECT_EQ(folder.ObstacleAt(name), obstacle) << name;

  EXPECT_EQ(folder.LastError(), 0);
  EXPECT_FALSE(folder.WriteWholeFile("saves/ValdruneSave1.pdb", kSaved));
  EXPECT_EQ(folder.LastError(), EISDIR);
  EXPECT_FALSE(folder.WriteWholeFile("preferences/tall.pdb", kSaved));
  EXPECT_EQ(folder.LastError(), ENOTDIR);
  EXPECT_TRUE(folder.WriteWholeFile("ValdruneSave3.pdb", kSaved));
  EXPECT_EQ(folder.LastError(), 0) << "a write that succeeds leaves no older failure to blame";
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(home.Path() / "ValdruneSave3.pdb")));
  EXPECT_EQ(ListingOf(home.Path() / "saves").names, std::vector<std::string>{"ValdruneSave1.pdb"});
}

// Even the owner cannot replace a file marked immutable; marking one needs the right to.
TEST(HeldFolderTest, AFileMarkedToStayIsInTheWay) {
  const TempFolder home;
  const fs::path file = home.Path() / "ValdruneSave0.pdb";
  std::ofstream(file) << "saved";
  if (!MarkToStay(file, true)) GTEST_SKIP() << "no file can be marked immutable here";
  const HeldFolder folder = HeldFolder::Open(home.Path());
  const std::optional<Obstacle> obstacle = folder.ObstacleAt("ValdruneSave0.pdb");
  const bool written = folder.WriteWholeFile("ValdruneSave0.pdb", kSaved);
  EXPECT_TRUE(MarkToStay(file, false));
  EXPECT_EQ(obstacle, (Obstacle{Obstacle::Kind::Unreplaceable, "ValdruneSave0.pdb"}));
  EXPECT_FALSE(written);
  EXPECT_EQ(folder.LastError(), EPERM);
}

// In a sticky folder, as /tmp is, only the file's owner or the folder's may replace the file: what
// another user left there is in the way. Acting as another user needs root.
TEST(HeldFolderTest, AnotherUsersFileInAStickyFolderIsInTheWay) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can act as another user";
  constexpr uid_t kRoot = 0;
  constexpr uid_t kPlayer = kAnotherUser;
  const struct {
    const char* what;
    mode_t folderMode;
    uid_t folderOwner;
    uid_t fileOwner;
    bool inTheWay;
  } cases[] = {
      {"another's file in a sticky folder", 01777, kRoot, kRoot, true},
      {"the player's own file there", 01777, kRoot, kPlayer, false},
      {"another's file in the player's sticky folder", 01777, kPlayer, kRoot, false},
      {"another's file in a folder that is not sticky", 0777, kRoot, kRoot, false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    const TempFolder temp;
    const fs::path home = temp.Path() / "home";
    fs::create_directory(home);
    std::ofstream(home / "ValdruneSave0.pdb") << "saved";
    ASSERT_EQ(chmod(temp.Path().c_str(), 0755), 0);
    ASSERT_EQ(chown(home.c_str(), each.folderOwner, each.folderOwner), 0);
    ASSERT_EQ(chmod(home.c_str(), each.folderMode), 0);
    ASSERT_EQ(chown((home / "ValdruneSave0.pdb").c_str(), each.fileOwner, each.fileOwner), 0);
    EXPECT_TRUE(PassesAsAnotherUser([&] {
      const HeldFolder folder = HeldFolder::Open(home);
      const std::optional<Obstacle> obstacle = folder.ObstacleAt("ValdruneSave0.pdb");
      EXPECT_EQ(obstacle.has_value(), each.inTheWay);
      if (obstacle) EXPECT_EQ(obstacle->kind, Obstacle::Kind::Unreplaceable);
      EXPECT_EQ(folder.WriteWholeFile("ValdruneSave0.pdb", kSaved), !each.inTheWay);
    }));
  }
}

// The copy that a write makes is always a new file: what stands at its name is neither written
// into nor waited for. A plain file of the game's user left there is a copy that an earlier
// process of the same id left, and goes, which loses nothing that another name of it holds;
// anything else stays as it is, and is named.
TEST(HeldFolderTest, AWritesCopyIsANewFileAndNothingAtItsNameIsWrittenInto) {
  enum class There { StaleCopy, LinkOfTheirs, Folder, SymbolicLink, Pipe, AnotherUsersFile };
  const struct {
    There there;
    std::optional<Obstacle::Kind> inTheWay;
  } cases[] = {
      {There::StaleCopy, std::nullopt},
      {There::LinkOfTheirs, std::nullopt},
      {There::Folder, Obstacle::Kind::Folder},
      {There::SymbolicLink, Obstacle::Kind::Link},
      {There::Pipe, Obstacle::Kind::NotAFile},
      {There::AnotherUsersFile, Obstacle::Kind::Unreplaceable},
  };
  for (const fs::path& name : {fs::path("Save.pdb"), fs::path("preferences/tall.pdb")}) {
    for (const auto& [there, inTheWay] : cases) {
      SCOPED_TRACE(name.string() + " " + std::to_string(static_cast<int>(there)));
      const TempFolder temp;
      const fs::path home = temp.Path() / "home";
      const fs::path theirs = temp.Path() / "theirs.txt";
      fs::create_directories(home / name.parent_path());
      std::ofstream(theirs) << "theirs";
      const fs::path copyName = name.string() + "." + std::to_string(getpid()) + ".tmp";
      const fs::path copy = home / copyName;
      int reader = -1;
      switch (there) {
        case There::StaleCopy: std::ofstream(copy) << "half"; break;
        case There::LinkOfTheirs: fs::create_hard_link(theirs, copy); break;
        case There::Folder: fs::create_directory(copy); break;
        case There::SymbolicLink: fs::create_symlink(theirs, copy); break;
        case There::Pipe:
          ASSERT_EQ(mkfifo(copy.c_str(), 0600), 0);
          // So that a write that opened it would not wait for a reader for ever.
          reader = open(copy.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
          break;
        case There::AnotherUsersFile:
          if (geteuid() != 0) continue;
          std::ofstream(copy) << "half";
          ASSERT_EQ(chown(copy.c_str(), kAnotherUser, kAnotherUsersGroup), 0);
          break;
      }
      const auto before = fs::symlink_status(copy).type();
      const HeldFolder folder = HeldFolder::Open(home);
      // Found before the write, as the exit question finds it.
      EXPECT_EQ(folder.ObstacleAtCopyOf(name),
                inTheWay ? std::optional(Obstacle{*inTheWay, copyName}) : std::nullopt);
      EXPECT_EQ(folder.WriteWholeFile(name, kSaved), !inTheWay);
      EXPECT_EQ(fs::file_size(theirs), std::string("theirs").size());
      if (inTheWay) {
        EXPECT_EQ(folder.LastObstacle(), (Obstacle{*inTheWay, copyName}));
        EXPECT_EQ(fs::symlink_status(copy).type(), before);
        EXPECT_FALSE(fs::exists(home / name));
      } else {
        EXPECT_EQ(folder.LastObstacle(), std::nullopt);
        EXPECT_FALSE(fs::exists(fs::symlink_status(copy)));
        EXPECT_EQ(fs::file_size(home / name), kSaved.size());
      }
      if (there == There::AnotherUsersFile) EXPECT_EQ(fs::file_size(copy), 4U);
      if (reader >= 0) {
        std::array<char, 8> read{};
        EXPECT_LE(::read(reader, read.data(), read.size()), 0) << "the pipe got the save";
        close(reader);
      }
    }
  }
}

// A failed write takes away only the copy that it made: a file put at the copy's name since then
// stays.
TEST(HeldFolderTest, OnlyTheFileThatWasMadeIsRemovedByItsName) {
  const TempFolder home;
  const HeldFolder folder = HeldFolder::Open(home.Path());
  for (const bool replaced : {true, false}) {
    SCOPED_TRACE(replaced ? "replaced" : "as it was made");
    const fs::path copy = home.Path() / "Save.pdb.1.tmp";
    const NewFile made = CreateNewFile(folder.Descriptor(), copy.filename(), 0600);
    ASSERT_GE(made.descriptor, 0);
    struct stat status {};
    ASSERT_EQ(fstat(made.descriptor, &status), 0);
    if (replaced) {
      fs::remove(copy);
      std::ofstream(copy) << "put there since";
    }
    EXPECT_TRUE(RemoveMadeFile(folder.Descriptor(), copy.filename(), status));
    close(made.descriptor);
    EXPECT_EQ(fs::exists(copy), replaced);
    fs::remove(copy);
  }
}

// Removing a file is a try of its own: an older write's failure is not blamed on it.
TEST(HeldFolderTest, ARemovalThatSucceedsLeavesNoFailureToBlame) {
  const TempFolder home;
  fs::create_directory(home.Path() / "Save.pdb");
  std::ofstream(home.Path() / "Other.pdb") << "other";
  const HeldFolder folder = HeldFolder::Open(home.Path());
  ASSERT_FALSE(folder.WriteWholeFile("Save.pdb", kSaved));
  ASSERT_NE(folder.LastError(), 0);
  EXPECT_TRUE(folder.RemoveFile("Other.pdb"));
  EXPECT_EQ(folder.LastError(), 0);
}

// When the folder cannot be synced after the rename, the file is in its place all the same: the
// write fails, but says so.
TEST(HeldFolderTest, AWriteWhoseFolderCannotBeSyncedSaysThatTheFileIsInPlace) {
  const TempFolder home;
  fs::create_directory(home.Path() / "preferences");
  std::ofstream(home.Path() / "Save.pdb") << "old";
  const HeldFolder folder = HeldFolder::Open(home.Path());
  EXPECT_TRUE(PassesWhileSyncFails(folder.Descriptor(), [&] {
    EXPECT_FALSE(folder.WriteWholeFile("Save.pdb", kSaved));
    EXPECT_TRUE(folder.LastWritePlaced());
    EXPECT_EQ(folder.LastError(), EIO);
    // One that the disk refuses before is not in place.
    fs::create_directory(home.Path() / "Folder.pdb");
    EXPECT_FALSE(folder.WriteWholeFile("Folder.pdb", kSaved));
    EXPECT_FALSE(folder.LastWritePlaced());
  }));
  EXPECT_EQ(fs::file_size(home.Path() / "Save.pdb"), kSaved.size());
  EXPECT_EQ(ListingOf(home.Path()).names,
            (std::vector<std::string>{"Folder.pdb", "Save.pdb", "preferences"}));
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

// As on a file system that makes no files without names.
int NoFilesWithoutNames(int folder, const char* name, int flags, mode_t mode) {
  if ((flags & O_TMPFILE) == O_TMPFILE) return errno = EOPNOTSUPP, -1;
  return openat(folder, name, flags, mode);
}

// What is marked to stay keeps a file from being written as surely as what stands in its place:
// an append-only folder takes a copy, but lets it be neither renamed into place nor removed. The
// start's probe finds the home's mark, with a file without a name or with one; the look at the
// file's place finds its folder's mark and its own; the look at the copy's place finds a copy of
// the game's own that cannot go. The write makes no copy that would stay. Marking needs root.
TEST(HeldFolderTest, WhatIsMarkedToStayIsFoundAndNoCopyIsLeftThere) {
  using enum Obstacle::Kind;
  using Mark = StayingMark::Kind;
  const std::string copy = CopyName("ValdruneSave0.pdb", getpid());
  const fs::path slot = "ValdruneSave0.pdb";
  const fs::path settings = "preferences/tall-566c6472-0.pdb";
  const struct {
    const char* what;
    fs::path file;    // The one that is written.
    fs::path marked;  // Within the home; empty for the home.
    Mark mark;
    bool copyThere;  // A copy of the game's own stands at the copy's name.
    std::optional<HomeFault> fault;
    std::optional<Obstacle> inPlace;
    std::optional<Obstacle> atCopy;
    int error;
  } cases[] = {
      {"an append-only home", slot, "", Mark::AppendOnly, false, HomeFault::AppendOnly,
       Obstacle{AppendOnlyFolder, ""}, std::nullopt, EPERM},
      {"an immutable home", slot, "", Mark::Immutable, false, HomeFault::ReadOnly,
       Obstacle{ReadOnlyFolder, ""}, std::nullopt, EPERM},
      {"an append-only slot", slot, slot, Mark::AppendOnly, false, std::nullopt,
       Obstacle{Unreplaceable, slot}, std::nullopt, EPERM},
      {"an immutable slot", slot, slot, Mark::Immutable, false, std::nullopt,
       Obstacle{Unreplaceable, slot}, std::nullopt, EPERM},
      {"an append-only copy", slot, copy, Mark::AppendOnly, true, std::nullopt, std::nullopt,
       Obstacle{Unreplaceable, copy}, EEXIST},
      {"an immutable copy", slot, copy, Mark::Immutable, true, std::nullopt, std::nullopt,
       Obstacle{Unreplaceable, copy}, EEXIST},
      {"a copy in an append-only home", slot, "", Mark::AppendOnly, true, HomeFault::AppendOnly,
       Obstacle{AppendOnlyFolder, ""}, Obstacle{Unreplaceable, copy}, EPERM},
      {"an append-only folder of preferences", settings, "preferences", Mark::AppendOnly, false,
       std::nullopt, Obstacle{AppendOnlyFolder, "preferences"}, std::nullopt, EPERM},
      {"an immutable folder of preferences", settings, "preferences", Mark::Immutable, false,
       std::nullopt, Obstacle{ReadOnlyFolder, "preferences"}, std::nullopt, EPERM},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    const TempFolder temp;
    const fs::path home = temp.Path() / "home";
    fs::create_directories(home / "preferences");
    std::ofstream(home / slot) << "saved";
    std::ofstream(home / settings) << "set";
    if (each.copyThere) std::ofstream(home / copy) << "half";
    // The probe with a name changes when the folder last changed, though it leaves nothing.
    const std::vector<std::string> before = ListingOf(home).names;
    const std::vector<std::string> beforePreferences = ListingOf(home / "preferences").names;
    const StayingMark mark(home / each.marked, each.mark);
    if (!mark.IsSet()) GTEST_SKIP() << "nothing can be marked to stay here";

    const std::vector<fs::path> files = {slot, settings};
    const std::optional<HomeFolder> claimed = HomeFolder::Claim(home, {files, kRoom});
    ASSERT_TRUE(claimed.has_value());
    EXPECT_EQ(claimed->WriteFault(), each.fault);
    const HeldFolder& folder = claimed->Folder();
    EXPECT_EQ(HomeFolder::WriteFaultNow(folder, kRoom), each.fault);
    EXPECT_EQ(HomeFolder::WriteFaultNow(HeldFolder::Open(home, &NoFilesWithoutNames), kRoom),
              each.fault);
    EXPECT_EQ(folder.ObstacleAt(each.file), each.inPlace);
    EXPECT_EQ(folder.ObstacleAtCopyOf(each.file), each.atCopy);
    EXPECT_FALSE(folder.WriteWholeFile(each.file, kSaved));
    EXPECT_EQ(folder.LastError(), each.error);
    EXPECT_EQ(folder.LastErrorIn(), each.file.parent_path());
    EXPECT_EQ(folder.LeftCopy(), fs::path());
    EXPECT_EQ(ListingOf(home).names, before);
    EXPECT_EQ(ListingOf(home / "preferences").names, beforePreferences);
  }
}

// A failed write that could not take its copy away again names the copy, so that the player can
// be told of it; the next attempt forgets it. One that took its copy away names none.
TEST(HeldFolderTest, ACopyThatAFailedWriteCouldNotRemoveIsNamed) {
  for (const fs::path& within : {fs::path(), fs::path("preferences")}) {
    SCOPED_TRACE(within);
    const TempFolder home;
    fs::create_directories(home.Path() / within / "Folder.pdb");
    if (!MarkAppendOnly(home.Path() / within, true)) {
      GTEST_SKIP() << "nothing can be marked append-only here";
    }
    EXPECT_TRUE(MarkAppendOnly(home.Path() / within, false));
    const fs::path copy = within / CopyName("Left.pdb", getpid());
    const HeldFolder folder = HeldFolder::Open(home.Path(), &OpenThenMarkAppendOnly);
    MarkAppendOnlyOnceOpened("Left.pdb");
    EXPECT_FALSE(folder.WriteWholeFile(within / "Left.pdb", kSaved));
    EXPECT_EQ(folder.LastError(), EPERM);
    EXPECT_EQ(folder.LeftCopy(), copy);
    EXPECT_TRUE(MarkAppendOnly(home.Path() / within, false));
    EXPECT_EQ(fs::file_size(home.Path() / copy), kSaved.size());

    EXPECT_TRUE(folder.WriteWholeFile(within / "Other.pdb", kSaved));
    EXPECT_EQ(folder.LeftCopy(), fs::path());
    EXPECT_FALSE(folder.WriteWholeFile(within / "Folder.pdb", kSaved));
    EXPECT_EQ(folder.LastError(), EISDIR);
    EXPECT_EQ(folder.LeftCopy(), fs::path());
    EXPECT_TRUE(fs::exists(home.Path() / copy));
  }
}

// What a test puts at the name of a write's copy, beside the player's file "Player.pdb".
enum class Planted { HardLink, Pipe, SymbolicLink, OwnFile };

void Plant(int folder, const char* name, Planted planted) {
  switch (planted) {
    case Planted::HardLink: ASSERT_EQ(linkat(folder, "Player.pdb", folder, name, 0), 0); break;
    case Planted::Pipe: ASSERT_EQ(mkfifoat(folder, name, 0600), 0); break;
    case Planted::SymbolicLink: ASSERT_EQ(symlinkat("Player.pdb", folder, name), 0); break;
    case Planted::OwnFile: {
      const int file = openat(folder, name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
      ASSERT_GE(file, 0);
      EXPECT_EQ(write(file, "half", 4), 4);
      close(file);
      break;
    }
  }
}

// Planted in the instant between a write's look at its copy's name and its open, once.
std::optional<Planted> plantedBeforeOpen;

int OpenAfterPlanting(int folder, const char* name, int flags, mode_t mode) {
  if (const auto planted = std::exchange(plantedBeforeOpen, std::nullopt)) {
    Plant(folder, name, *planted);
  }
  return openat(folder, name, flags, mode);
}

// The copy that a write makes is new however soon before the open its name is taken: a hard link
// to the player's file is not written into, nor is a pipe opened or waited for, nor a symbolic
// link followed. A plain file of the game's user is removed and the open tried again, so what is
// put there a moment earlier and what is put there in between are answered alike. The check runs
// in a child that is ended if it waits.
TEST(HeldFolderTest, WhatIsPutAtACopysNameJustBeforeItsOpenIsNeverOpened) {
  constexpr unsigned kSecondsToWait = 20;
  enum class When { Before, Between };
  const struct {
    const char* what;
    Planted planted;
    std::optional<Obstacle::Kind> inTheWay;
  } cases[] = {
      {"a hard link to the player's file", Planted::HardLink, std::nullopt},
      {"a pipe", Planted::Pipe, Obstacle::Kind::NotAFile},
      {"a symbolic link to the player's file", Planted::SymbolicLink, Obstacle::Kind::Link},
      {"a plain file of the game's user", Planted::OwnFile, std::nullopt},
  };
  for (const auto& each : cases) {
    for (const When when : {When::Before, When::Between}) {
      SCOPED_TRACE(std::string(each.what) + (when == When::Before ? " before" : " between"));
      const TempFolder home;
      std::ofstream(home.Path() / "Player.pdb") << "the player's";
      EXPECT_TRUE(PassesInChild(
          "the write", "no alarm can be set", [] { return alarm(kSecondsToWait) == 0; },
          [&] {
            const std::string copy = CopyName("Save.pdb", getpid());
            const HeldFolder folder = HeldFolder::Open(home.Path(), &OpenAfterPlanting);
            if (when == When::Before) {
              Plant(folder.Descriptor(), copy.c_str(), each.planted);
            } else {
              plantedBeforeOpen = each.planted;
            }
            EXPECT_EQ(folder.WriteWholeFile("Save.pdb", kSaved), !each.inTheWay);
            EXPECT_EQ(folder.LastObstacle(),
                      each.inTheWay ? std::optional(Obstacle{*each.inTheWay, copy}) : std::nullopt);
            std::string players;
            std::getline(std::ifstream(home.Path() / "Player.pdb"), players);
            EXPECT_EQ(players, "the player's");
            EXPECT_EQ(fs::exists(fs::symlink_status(home.Path() / copy)),
                      each.inTheWay.has_value());
            EXPECT_EQ(fs::exists(home.Path() / "Save.pdb"), !each.inTheWay);
          }));
    }
  }
}

// Where no file can be made without a name, the probe has one for an instant. What stands at that
// name and is not the game's to remove says nothing of whether a save can be made there, and is
// passed by: the folder is judged by its permissions and its free room instead, and the saves,
// whose copies have names of their own, are made.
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
      {"an earlier probe of the same id", Entry::File, false},
  };
  for (const auto& [what, there, stays] : cases) {
    SCOPED_TRACE(what);
    const TempFolder home;
    if (there) Make(home.Path() / probe, *there, home.Path() / "gone");
    const HeldFolder folder = HeldFolder::Open(home.Path(), &NoFilesWithoutNames);
    EXPECT_EQ(HomeFolder::WriteFaultNow(folder, kRoom), std::nullopt);
    EXPECT_EQ(fs::exists(fs::symlink_status(home.Path() / probe)), stays);
    EXPECT_TRUE(folder.WriteWholeFile("ValdruneSave0.pdb", kSaved));
  }

  // Judged without the probe, the folder still says what it is.
  const TempFolder temp;
  const fs::path home = temp.Path() / "home";
  fs::create_directory(home);
  ASSERT_EQ(chmod(temp.Path().c_str(), 0755), 0);
  Make(home / probe, Entry::Fifo);
  struct statvfs disk {};
  ASSERT_EQ(statvfs(home.c_str(), &disk), 0);
  const size_t moreThanTheDisk = size_t{disk.f_blocks} * disk.f_frsize + 1;
  EXPECT_EQ(
      HomeFolder::WriteFaultNow(HeldFolder::Open(home, &NoFilesWithoutNames), moreThanTheDisk),
      HomeFault::Full);
  if (geteuid() != 0) return;
  // A home of the user's own that its permissions keep from being written; the child has an id of
  // its own, and so a probe's name of its own.
  ASSERT_EQ(chown(home.c_str(), kAnotherUser, kAnotherUsersGroup), 0);
  EXPECT_TRUE(PassesAsAnotherUser([&] {
    const fs::path childsProbe = home / CopyName(".ValdruneProbe", getpid());
    ASSERT_EQ(mkfifo(childsProbe.c_str(), 0600), 0);
    ASSERT_EQ(chmod(home.c_str(), 0555), 0);
    const HeldFolder folder = HeldFolder::Open(home, &NoFilesWithoutNames);
    EXPECT_EQ(HomeFolder::WriteFaultNow(folder, kRoom), HomeFault::ReadOnly);
    EXPECT_FALSE(folder.WriteWholeFile("ValdruneSave0.pdb", kSaved));
    ASSERT_EQ(chmod(home.c_str(), 0755), 0);
    fs::remove(childsProbe);
  }));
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
  EXPECT_EQ(HomeFolder::WriteFaultNow(claimed->Folder(), kRoom), std::nullopt);
  EXPECT_EQ(ListingOf(home), before);

  const fs::path file = temp.Path() / "file";
  std::ofstream(file) << "not a folder";
  EXPECT_EQ(HomeFolder::WriteFaultNow(HeldFolder::Open(file), kRoom), HomeFault::NotAFolder);

  if (!MarkToStay(home, true)) GTEST_SKIP() << "no folder can be marked immutable here";
  const std::optional<HomeFault> marked = HomeFolder::WriteFaultNow(claimed->Folder(), kRoom);
  EXPECT_TRUE(MarkToStay(home, false));
  EXPECT_EQ(marked, HomeFault::ReadOnly);
  EXPECT_EQ(claimed->WriteFault(), std::nullopt);
  EXPECT_EQ(ListingOf(home), before);
}

}  // namespace
