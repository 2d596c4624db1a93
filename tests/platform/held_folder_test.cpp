#include "platform/storage/held_folder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/folder_checks.h"
#include "platform/storage/home_folder.h"
#include "support/another_user.h"
#include "support/child_check.h"
#include "support/failing_sync.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using testing::_;
using testing::ElementsAre;
using testing::MatchesRegex;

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

// In a folder that others may write in, a link at a file's own name that another user put there
// is not followed, as root, whatever it leads to: there is no file there to read, and what stands
// there is named as the link it is. Root's own link is followed, in the folder and in one of it.
TEST(HeldFolderTest, AnotherUsersLinkAtAFilesNameIsNotFollowed) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can act as another user";
  const TempFolder temp;
  ASSERT_EQ(chmod(temp.Path().c_str(), 0755), 0);
  const fs::path home = temp.Path() / "home";
  const fs::path roots = temp.Path() / "roots.pdb";
  fs::create_directories(home / "preferences");
  ASSERT_EQ(chmod(home.c_str(), 01777), 0);
  ASSERT_EQ(chmod((home / "preferences").c_str(), 01777), 0);
  std::ofstream(roots) << "root's";
  ASSERT_EQ(chmod(roots.c_str(), 0600), 0);
  EXPECT_TRUE(PassesAsAnotherUser([&] {
    fs::create_symlink(roots, home / "Theirs.pdb");
    fs::create_symlink(roots, home / "preferences/Theirs.pdb");
    fs::create_symlink(temp.Path() / "gone.pdb", home / "Gone.pdb");
  }));
  fs::create_symlink(roots, home / "Own.pdb");
  fs::create_symlink(roots, home / "preferences/Own.pdb");
  const HeldFolder folder = HeldFolder::Open(home);
  const FileStanding theirs = FileFault{FileFault::Kind::AnotherUsersLink};
  const struct {
    const char* name;
    bool read;
    std::optional<FileStanding> standing;  // Asked only of a name in the folder itself.
  } cases[] = {
      {"Theirs.pdb", false, theirs},
      {"Gone.pdb", false, theirs},
      {"preferences/Theirs.pdb", false, std::nullopt},
      {"Own.pdb", true, ReadableFile{}},
      {"preferences/Own.pdb", true, std::nullopt},
  };
  for (const auto& [name, read, standing] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(folder.HasFile(name), read);
    const std::optional<InputFile> file = folder.OpenFile(name);
    EXPECT_EQ(file.has_value(), read);
    if (file) EXPECT_EQ(file->Size(), std::string("root's").size());
    if (standing) EXPECT_EQ(folder.WhatStandsAt(name), *standing);
    EXPECT_TRUE(fs::is_symlink(home / name));
  }
  EXPECT_EQ(fs::file_size(roots), std::string("root's").size());
}

// A copy that a writer left half written goes with the next write of the same file once that
// writer is gone; a live writer's, another file's, a name that only looks like one, and what is no
// plain file, stay.
TEST(HeldFolderTest, AWriteRemovesTheCopiesOfWritersThatAreGone) {
  const pid_t gone = GoneProcess();
  const std::string goneId = std::to_string(gone);
  const std::vector<std::string> left = {CopyName("Save.pdb", gone),
                                         CopyName("Save.pdb", gone, 0x0123456789abcdef)};
  const std::string link = "Save.pdb." + NoProcess() + ".tmp";
  std::vector<std::string> kept = {
      "Other.pdb." + goneId + ".tmp",
      "Save.pdb",
      "Save.pdb." + std::to_string(getppid()) + ".tmp",
      CopyName("Save.pdb", getppid(), 7),
      "Save.pdb.x.tmp",
      "Save.pdb." + goneId + ".0123456789ABCDEF.tmp",
      "Save.pdb." + goneId + ".0123456789abcde.tmp",
      "Save.pdb.0123456789abcdef.tmp",
  };
  const TempFolder home;
  for (const std::string& name : kept) std::ofstream(home.Path() / name) << "half";
  for (const std::string& name : left) std::ofstream(home.Path() / name) << "half";
  fs::create_symlink("Other.pdb." + std::to_string(gone) + ".tmp", home.Path() / link);
  kept.push_back(link);
  std::ranges::sort(kept);
  const HeldFolder folder = HeldFolder::Open(home.Path());
  ASSERT_TRUE(folder.WriteWholeFile("Save.pdb", std::vector<uint8_t>{1, 2}));
  EXPECT_EQ(ListingOf(home.Path()).names, kept);
  EXPECT_EQ(fs::file_size(home.Path() / "Save.pdb"), 2U);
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
// root left there is in the way. What another user left there is theirs, in any folder: it is not
// read, and not replaced. Acting as another user needs root.
TEST(HeldFolderTest, AnotherUsersFileInAStickyFolderIsInTheWay) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can act as another user";
  constexpr uid_t kRoot = 0;
  constexpr uid_t kPlayer = kAnotherUser;
  // Neither the player nor root.
  constexpr uid_t kThird = kAnotherUser - 1;
  using enum Obstacle::Kind;
  const struct {
    const char* what;
    mode_t folderMode;
    uid_t folderOwner;
    uid_t fileOwner;
    std::optional<Obstacle::Kind> inTheWay;
  } cases[] = {
      {"root's file in a sticky folder", 01777, kRoot, kRoot, Unreplaceable},
      {"the player's own file there", 01777, kRoot, kPlayer, std::nullopt},
      {"root's file in the player's sticky folder", 01777, kPlayer, kRoot, std::nullopt},
      {"root's file in a folder that is not sticky", 0777, kRoot, kRoot, std::nullopt},
      // What another user owns is never the player's file, wherever it is.
      {"another's file in a sticky folder", 01777, kRoot, kThird, AnotherUsers},
      {"another's file in the player's sticky folder", 01777, kPlayer, kThird, AnotherUsers},
      {"another's file in a folder that is not sticky", 0777, kRoot, kThird, AnotherUsers},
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
      EXPECT_EQ(obstacle ? std::optional(obstacle->kind) : std::nullopt, each.inTheWay);
      EXPECT_EQ(folder.HasFile("ValdruneSave0.pdb"), each.inTheWay != AnotherUsers);
      EXPECT_EQ(folder.WriteWholeFile("ValdruneSave0.pdb", kSaved), !each.inTheWay);
    }));
  }
}

// A failed write takes away only the copy that it made: a file put at the copy's name since then
// stays.
TEST(HeldFolderTest, OnlyTheFileThatWasMadeIsRemovedByItsName) {
  const TempFolder home;
  const HeldFolder folder = HeldFolder::Open(home.Path());
  for (const bool replaced : {true, false}) {
    SCOPED_TRACE(replaced ? "replaced" : "as it was made");
    const NewCopy made = CreateNewCopy(folder.Descriptor(), "Save.pdb", 0600);
    ASSERT_GE(made.descriptor, 0);
    const fs::path copy = home.Path() / made.name;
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
    EXPECT_TRUE(folder.LastWriteFailedInPlace());
    EXPECT_EQ(folder.LastError(), EIO);
    // One that the disk refuses before is not in place.
    fs::create_directory(home.Path() / "Folder.pdb");
    EXPECT_FALSE(folder.WriteWholeFile("Folder.pdb", kSaved));
    EXPECT_FALSE(folder.LastWriteFailedInPlace());
  }));
  EXPECT_EQ(fs::file_size(home.Path() / "Save.pdb"), kSaved.size());
  EXPECT_EQ(ListingOf(home.Path()).names,
            (std::vector<std::string>{"Folder.pdb", "Save.pdb", "preferences"}));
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
    int error;
  } cases[] = {
      {"an append-only home", slot, "", Mark::AppendOnly, false, HomeFault::AppendOnly,
       Obstacle{AppendOnlyFolder, ""}, EPERM},
      {"an immutable home", slot, "", Mark::Immutable, false, HomeFault::ReadOnly,
       Obstacle{ReadOnlyFolder, ""}, EPERM},
      {"an append-only slot", slot, slot, Mark::AppendOnly, false, std::nullopt,
       Obstacle{Unreplaceable, slot}, EPERM},
      {"an immutable slot", slot, slot, Mark::Immutable, false, std::nullopt,
       Obstacle{Unreplaceable, slot}, EPERM},
      {"a copy in an append-only home", slot, "", Mark::AppendOnly, true, HomeFault::AppendOnly,
       Obstacle{AppendOnlyFolder, ""}, EPERM},
      {"an append-only folder of preferences", settings, "preferences", Mark::AppendOnly, false,
       std::nullopt, Obstacle{AppendOnlyFolder, "preferences"}, EPERM},
      {"an immutable folder of preferences", settings, "preferences", Mark::Immutable, false,
       std::nullopt, Obstacle{ReadOnlyFolder, "preferences"}, EPERM},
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
    EXPECT_EQ(WriteFaultNow(folder, kRoom), each.fault);
    EXPECT_EQ(WriteFaultNow(HeldFolder::Open(home, &NoFilesWithoutNames), kRoom), each.fault);
    EXPECT_EQ(folder.ObstacleAt(each.file), each.inPlace);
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

// What a test puts at the first name of a write's copy, beside the player's file "Player.pdb".
enum class Planted { HardLink, Pipe, SymbolicLink, OwnFile, Folder, AnotherUsersFile };

void Plant(int folder, const char* name, Planted planted) {
  switch (planted) {
    case Planted::HardLink: ASSERT_EQ(linkat(folder, "Player.pdb", folder, name, 0), 0); break;
    case Planted::Pipe: ASSERT_EQ(mkfifoat(folder, name, 0600), 0); break;
    case Planted::SymbolicLink: ASSERT_EQ(symlinkat("Player.pdb", folder, name), 0); break;
    case Planted::Folder: ASSERT_EQ(mkdirat(folder, name, 0700), 0); break;
    case Planted::OwnFile:
    case Planted::AnotherUsersFile: {
      const int file = openat(folder, name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0640);
      ASSERT_GE(file, 0);
      EXPECT_EQ(write(file, "half", 4), 4);
      if (planted == Planted::AnotherUsersFile) {
        EXPECT_EQ(fchown(file, kAnotherUser, kAnotherUsersGroup), 0);
      }
      close(file);
      break;
    }
  }
}

// Of what stands at a name, all that a write could change.
struct Standing {
  mode_t mode = 0;
  uid_t owner = 0;
  ino_t number = 0;
  off_t size = 0;
  int64_t changedSeconds = 0;
  int64_t changedNanoseconds = 0;

  bool operator==(const Standing&) const = default;
};

Standing StandingAt(int folder, const char* name) {
  struct stat status {};
  EXPECT_EQ(fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW), 0) << name;
  return {status.st_mode, status.st_uid,         status.st_ino,
          status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

// Planted in the instant before a write opens its copy, once, at the name that it opens.
std::optional<Planted> plantedBeforeOpen;

int OpenAfterPlanting(int folder, const char* name, int flags, mode_t mode) {
  if (const auto planted = std::exchange(plantedBeforeOpen, std::nullopt)) {
    Plant(folder, name, *planted);
  }
  return openat(folder, name, flags, mode);
}

// Whatever is put at the first name of a write's copy, as soon as anyone could know that name
// (it holds the game's id) or in the instant before the open, keeps no file from being written:
// the copy is made under another name, and what stands there is left as it was, in its kind,
// bytes, mode and time. A hard link to the player's file is not written into, nor is a pipe
// opened or waited for, nor a symbolic link followed. Only a plain file of the game's user that
// stands there when the write begins goes, for with the game's id it can only be a copy that
// this process, or an earlier one of the same id, left; removing a name loses nothing that another
// name of the file holds. The check runs in a child that is ended if it waits. Another user's file
// needs root.
TEST(HeldFolderTest, WhatStandsAtACopysFirstNameStaysAsItWasAndTheFileIsWritten) {
  constexpr unsigned kSecondsToWait = 20;
  enum class When { Before, Between };
  const struct {
    const char* what;
    Planted planted;
  } cases[] = {
      {"a hard link to the player's file", Planted::HardLink},
      {"a pipe", Planted::Pipe},
      {"a symbolic link to the player's file", Planted::SymbolicLink},
      {"a plain file of the game's user", Planted::OwnFile},
      {"a folder", Planted::Folder},
      {"another user's file", Planted::AnotherUsersFile},
  };
  for (const fs::path& name : {fs::path("Save.pdb"), fs::path("preferences/tall.pdb")}) {
    for (const auto& each : cases) {
      if (each.planted == Planted::AnotherUsersFile && geteuid() != 0) continue;
      for (const When when : {When::Before, When::Between}) {
        SCOPED_TRACE(name.string() + ": " + each.what +
                     (when == When::Before ? " before" : " between"));
        const TempFolder home;
        const fs::path within = home.Path() / name.parent_path();
        fs::create_directories(within);
        std::ofstream(within / "Player.pdb") << "the player's";
        EXPECT_TRUE(PassesInChild(
            "the write", "no alarm can be set", [] { return alarm(kSecondsToWait) == 0; },
            [&] {
              const std::string first = CopyName(name.filename(), getpid());
              const HeldFolder folder = HeldFolder::Open(home.Path(), &OpenAfterPlanting);
              const HeldFolder inner = HeldFolder::Open(within);
              if (when == When::Before) {
                Plant(inner.Descriptor(), first.c_str(), each.planted);
              } else {
                plantedBeforeOpen = each.planted;
              }
              const int reader =
                  each.planted == Planted::Pipe && when == When::Before
                      ? openat(inner.Descriptor(), first.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)
                      : -1;
              const std::vector<std::string> before = ListingOf(within).names;
              const Standing planted =
                  when == When::Before ? StandingAt(inner.Descriptor(), first.c_str()) : Standing{};
              const bool goes = when == When::Before && (each.planted == Planted::HardLink ||
                                                         each.planted == Planted::OwnFile);

              EXPECT_TRUE(folder.WriteWholeFile(name, kSaved));
              EXPECT_EQ(folder.LastError(), 0);
              EXPECT_EQ(folder.LastObstacle(), std::nullopt);
              EXPECT_EQ(fs::file_size(home.Path() / name), kSaved.size());
              if (when == When::Before && !goes) {
                EXPECT_EQ(StandingAt(inner.Descriptor(), first.c_str()), planted);
              }
              std::vector<std::string> after = before;
              if (when == When::Between) after.push_back(first);
              if (goes) std::erase(after, first);
              after.push_back(name.filename());
              std::ranges::sort(after);
              EXPECT_EQ(ListingOf(within).names, after);
              std::string players;
              std::getline(std::ifstream(within / "Player.pdb"), players);
              EXPECT_EQ(players, "the player's");
              if (!goes &&
                  (each.planted == Planted::OwnFile || each.planted == Planted::AnotherUsersFile)) {
                std::string half;
                std::getline(std::ifstream(within / first), half);
                EXPECT_EQ(half, "half");
              }
              if (reader >= 0) {
                std::array<char, 8> read{};
                EXPECT_LE(::read(reader, read.data(), read.size()), 0) << "the pipe got the save";
                close(reader);
              }
            }));
      }
    }
  }
}

// The bytes of a file, or nothing where none can be read.
std::optional<std::string> BytesOf(const fs::path& file) {
  std::ifstream read(file, std::ios::binary);
  if (!read) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(read), {});
}

// The names that the writes' copies were opened under, in order.
std::vector<std::string> openedNames;

int OpenAndRecordTheName(int folder, const char* name, int flags, mode_t mode) {
  openedNames.emplace_back(name);
  return openat(folder, name, flags, mode);
}

// With the first name taken, each write draws a name of its own: one that repeated could be taken
// too, and then every write would fail.
TEST(HeldFolderTest, EachWritePastATakenFirstNameDrawsANewName) {
  const TempFolder home;
  const std::string first = CopyName("Save.pdb", getpid());
  fs::create_directory(home.Path() / first);
  openedNames.clear();
  const HeldFolder folder = HeldFolder::Open(home.Path(), &OpenAndRecordTheName);
  ASSERT_TRUE(folder.WriteWholeFile("Save.pdb", kSaved));
  ASSERT_TRUE(folder.WriteWholeFile("Save.pdb", kSaved));
  ASSERT_THAT(openedNames, ElementsAre(first, _, first, _));
  EXPECT_NE(openedNames[1], openedNames[3]);
  const std::string drawnForm = first.substr(0, first.size() - 4) + R"(\.[0-9a-f]{16}\.tmp)";
  EXPECT_THAT(openedNames[1], MatchesRegex(drawnForm));
  EXPECT_THAT(openedNames[3], MatchesRegex(drawnForm));
}

// As a system that draws half of what it is asked for, or nothing.
ssize_t DrawHalf(void* buffer, size_t length, unsigned flags) {
  return getrandom(buffer, length / 2, flags);
}
ssize_t DrawNothing(void* /*buffer*/, size_t /*length*/, unsigned /*flags*/) {
  errno = ENOSYS;
  return -1;
}

// Where no name can be drawn for the copy, the write fails with the draw's own error, not that of
// the name that was taken, and leaves the file and the folder as they were.
TEST(HeldFolderTest, ACopyNameThatCannotBeDrawnFailsTheWriteWithTheDrawsError) {
  const struct {
    const char* what;
    DrawCall draw;
    int error;
  } cases[] = {{"fewer bytes than asked for", &DrawHalf, ENODATA},
               {"an error", &DrawNothing, ENOSYS}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    const TempFolder home;
    std::ofstream(home.Path() / "Save.pdb") << "the player's";
    fs::create_directory(home.Path() / CopyName("Save.pdb", getpid()));
    const Listing before = ListingOf(home.Path());
    const HeldFolder folder = HeldFolder::Open(home.Path(), &OpenInFolder, each.draw);
    EXPECT_FALSE(folder.WriteWholeFile("Save.pdb", kSaved));
    EXPECT_EQ(folder.LastError(), each.error);
    EXPECT_EQ(folder.LastObstacle(), std::nullopt);
    EXPECT_EQ(ListingOf(home.Path()).names, before.names);
    EXPECT_EQ(BytesOf(home.Path() / "Save.pdb"), "the player's");
  }
}

// Planted at a file's own name in the instant before a write opens its copy, as another user's,
// once.
std::optional<std::string> theirsBeforeCopy;

int OpenAfterTheirsIsPut(int folder, const char* name, int flags, mode_t mode) {
  if (const auto file = std::exchange(theirsBeforeCopy, std::nullopt)) {
    const int theirs = openat(folder, file->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    EXPECT_GE(theirs, 0);
    EXPECT_EQ(write(theirs, "theirs", 6), 6);
    EXPECT_EQ(fchown(theirs, kAnotherUser, kAnotherUsersGroup), 0);
    close(theirs);
  }
  return openat(folder, name, flags, mode);
}

// In a folder that others may write in, what another user put at a file's own name is theirs, as
// root too: a plain file there is no file of the game's, though it has its name, and is read as
// nothing; neither it nor a link of theirs is replaced. One that they put there between the
// write's look at the empty name and its rename stays as well. Each keeps its bytes, mode and
// time, and no copy is left. Root's own file there is read and replaced.
TEST(HeldFolderTest, AnotherUsersFileAtAFilesNameIsNeitherReadNorReplaced) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can act as another user";
  enum class Put { TheirFile, TheirLink, TheirFileMeanwhile, RootsFile };
  const struct {
    const char* what;
    Put put;
    bool ours;
  } cases[] = {
      {"another user's file", Put::TheirFile, false},
      {"another user's link to root's file", Put::TheirLink, false},
      {"another user's file put there before the rename", Put::TheirFileMeanwhile, false},
      {"root's own file", Put::RootsFile, true},
  };
  for (const fs::path& name : {fs::path("ValdruneSave0.pdb"), fs::path("preferences/tall.pdb")}) {
    for (const auto& [what, put, ours] : cases) {
      SCOPED_TRACE(name.string() + ": " + what);
      const TempFolder temp;
      ASSERT_EQ(chmod(temp.Path().c_str(), 0755), 0);
      const fs::path home = temp.Path() / "home";
      const fs::path roots = temp.Path() / "roots.pdb";
      const fs::path within = home / name.parent_path();
      fs::create_directories(within);
      ASSERT_EQ(chmod(home.c_str(), 01777), 0);
      ASSERT_EQ(chmod(within.c_str(), 01777), 0);
      std::ofstream(roots) << "root's";
      ASSERT_EQ(chmod(roots.c_str(), 0600), 0);
      const fs::path file = home / name;
      switch (put) {
        case Put::TheirFile:
        case Put::RootsFile:
          std::ofstream(file) << "theirs";
          if (put == Put::TheirFile) {
            ASSERT_EQ(chown(file.c_str(), kAnotherUser, kAnotherUsersGroup), 0);
          }
          break;
        case Put::TheirLink:
          EXPECT_TRUE(PassesAsAnotherUser([&] { fs::create_symlink(roots, file); }));
          break;
        case Put::TheirFileMeanwhile: theirsBeforeCopy = name.filename(); break;
      }
      const HeldFolder folder = HeldFolder::Open(home, &OpenAfterTheirsIsPut);
      const HeldFolder inner = HeldFolder::Open(within);
      const bool there = put != Put::TheirFileMeanwhile;
      EXPECT_EQ(folder.HasFile(name), ours);
      EXPECT_EQ(folder.OpenFile(name).has_value(), ours);
      if (put == Put::TheirFile && !name.has_parent_path()) {
        EXPECT_EQ(folder.WhatStandsAt(name),
                  FileStanding{FileFault{FileFault::Kind::AnotherUsersFile}});
      }
      const std::optional<Obstacle> theirs = Obstacle{Obstacle::Kind::AnotherUsers, name};
      EXPECT_EQ(folder.ObstacleAt(name), ours || !there ? std::nullopt : theirs);
      const Standing before =
          there ? StandingAt(inner.Descriptor(), name.filename().c_str()) : Standing{};
      const std::vector<std::string> listed = ListingOf(within).names;

      EXPECT_EQ(folder.WriteWholeFile(name, kSaved), ours);
      EXPECT_EQ(folder.LastObstacle(), ours ? std::nullopt : theirs);
      EXPECT_EQ(folder.LeftCopy(), fs::path());
      if (ours) {
        EXPECT_EQ(fs::file_size(file), kSaved.size());
        continue;
      }
      if (there) {
        EXPECT_EQ(StandingAt(inner.Descriptor(), name.filename().c_str()), before);
        EXPECT_EQ(ListingOf(within).names, listed);
      } else {
        EXPECT_EQ(ListingOf(within).names, std::vector<std::string>{name.filename()});
        EXPECT_EQ(fs::status(file).permissions(), fs::perms(0644));
      }
      EXPECT_EQ(BytesOf(file), put == Put::TheirLink ? "root's" : "theirs");
      EXPECT_EQ(BytesOf(roots), "root's");
    }
  }
}

// Another user's folder at a file's own name, which they swap for a file of theirs in the instant
// before a write opens its copy, once.
std::optional<std::string> theirFolderBeforeCopy;

int OpenAfterTheirFolderBecomesAFile(int folder, const char* name, int flags, mode_t mode) {
  if (const auto file = std::exchange(theirFolderBeforeCopy, std::nullopt)) {
    EXPECT_EQ(unlinkat(folder, file->c_str(), AT_REMOVEDIR), 0);
    theirsBeforeCopy = file;
  }
  return OpenAfterTheirsIsPut(folder, name, flags, mode);
}

// A folder at a file's own name keeps the write from putting the file there, and the write leaves
// it at that: what its owner puts there instead once the write has looked, a file of theirs, stays
// as well, with its bytes.
TEST(HeldFolderTest, AnotherUsersFolderAtAFilesNameIsNotReplacedByWhatTheyPutThere) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can act as another user";
  for (const fs::path& name : {fs::path("ValdruneSave0.pdb"), fs::path("preferences/tall.pdb")}) {
    SCOPED_TRACE(name);
    const TempFolder temp;
    ASSERT_EQ(chmod(temp.Path().c_str(), 0755), 0);
    const fs::path home = temp.Path() / "home";
    const fs::path within = home / name.parent_path();
    fs::create_directories(within);
    ASSERT_EQ(chmod(home.c_str(), 01777), 0);
    ASSERT_EQ(chmod(within.c_str(), 01777), 0);
    const fs::path file = home / name;
    fs::create_directory(file);
    ASSERT_EQ(chown(file.c_str(), kAnotherUser, kAnotherUsersGroup), 0);
    theirFolderBeforeCopy = name.filename();
    const HeldFolder folder = HeldFolder::Open(home, &OpenAfterTheirFolderBecomesAFile);

    EXPECT_FALSE(folder.WriteWholeFile(name, kSaved));
    EXPECT_EQ(folder.LeftCopy(), fs::path());
    struct stat status {};
    ASSERT_EQ(lstat(file.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, kAnotherUser);
    if (S_ISREG(status.st_mode)) EXPECT_EQ(BytesOf(file), "theirs");
    EXPECT_EQ(ListingOf(within).names, std::vector<std::string>{name.filename()});
    theirFolderBeforeCopy.reset();
  }
}

}  // namespace
