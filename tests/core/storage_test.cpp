#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <utility>
#include <variant>

#include "core/memory/memory.h"
#include "core/resources/resource.h"
#include "core/storage/database_writer.h"
#include "core/storage/write_faults.h"
#include "core/stream/stream.h"
#include "support/another_user.h"
#include "support/no_file.h"
#include "support/test_device.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using Bytes = std::vector<uint8_t>;

struct StorageTest : testing::Test, TestDevice {
  std::optional<Bytes> Read(std::string_view name, uint16_t id, FourCc creator = kGameCreator) {
    SDatabase database(storage);
    const auto record = database.Open(name, creator) ? database.GetRecord(id) : std::nullopt;
    if (!record) return std::nullopt;
    return Bytes(record->Data().begin(), record->Data().end());
  }

  fs::path cardFile = folders.cards.front().root / "Palm/Launcher/World.pdb";
};

TEST_F(StorageTest, RamComesBeforeTheCardUnlessItsCreatorDiffers) {
  InstallOnCard(GameDatabase("World", {{1, {10}}}));
  EXPECT_FALSE(SDatabase(storage).Open("World", kGameCreator, DatabaseSearch::RamOnly));
  PdbFile inRam = GameDatabase("World", {{1, {20}}});
  Install(inRam);
  EXPECT_EQ(Read("World", 1), Bytes{20});
  inRam.header.creator = MakeFourCc("else");
  Install(inRam);
  EXPECT_EQ(Read("World", 1), Bytes{10});
  EXPECT_FALSE(Read("World", 2));
  EXPECT_THAT(host.alerts, IsEmpty());
  EXPECT_EQ(handheld.data.OpenDatabaseCount() + handheld.card.OpenFileCount(), 0);
}

TEST_F(StorageTest, ARecordHasOneHolderForEachOpenDatabase) {
  const auto database = OpenDatabaseOf({{4, {}}, {5, {1}}});
  auto held = database->GetRecord(5);
  EXPECT_EQ(Read("Test", 5), Bytes{1});
  EXPECT_FALSE(database->GetRecord(5));
  held->Release();
  EXPECT_TRUE(database->GetRecord(5));
  EXPECT_THAT(
      host.alerts,
      ElementsAre("Rec notf. Db: Test ID: 5 Idx: 1. Please contact us at " VALDRUNE_SUPPORT_ADDRESS
                  " and send the values."));
}

TEST_F(StorageTest, ARecordThatIsLockedElsewhereIsHandedOutWithAnAlert) {
  const auto database = OpenDatabaseOf({{5, {1}}});
  constexpr DmOpenRef kFirstOpened{1};
  handheld.memory.MemHandleLock(handheld.data.DmGetRecord(kFirstOpened, 0));
  handheld.data.DmReleaseRecord(kFirstOpened, 0, false);
  EXPECT_TRUE(database->GetRecord(5));
  EXPECT_THAT(host.alerts, ElementsAre("possible overlock. Db: Test id: 5 lockcount: 1"));
}

// A database in RAM keeps its file open and reads each record when it is taken: a save that
// replaces the file meanwhile leaves it as it was opened, and bytes lost since give nothing.
TEST_F(StorageTest, ARamRecordIsReadFromTheFileThatWasOpened) {
  const auto database = OpenDatabaseOf({{1, {1, 2}}, {2, Bytes(50, 7)}}, "World");
  Install(GameDatabase("World", {{1, {9}}}));
  EXPECT_THAT(database->GetRecord(1)->Data(), ElementsAre(1, 2));
  EXPECT_EQ(Read("World", 1), Bytes{9});

  const auto cut = OpenDatabaseOf({{1, {1, 2}}, {2, Bytes(50, 7)}}, "Cut");
  fs::resize_file(folders.home / "Cut.pdb", fs::file_size(folders.home / "Cut.pdb") - 10);
  EXPECT_TRUE(cut->GetRecord(1));
  EXPECT_FALSE(cut->GetRecord(2));
  EXPECT_THAT(host.alerts, ElementsAre(testing::StartsWith("Rec notf. Db: Cut ID: 2 Idx: 1.")));
}

// What a database holds, whether in RAM or on a card: every record's id and bytes, and no more.
TEST_F(StorageTest, TheDigestTellsDatabasesApartByTheirRecords) {
  const auto digestOf = [&](std::vector<PdbRecord> records, bool onCard = false) {
    const PdbFile file = GameDatabase("Digest", std::move(records));
    onCard ? InstallOnCard(file) : Install(file);
    SDatabase database(storage);
    EXPECT_TRUE(database.Open("Digest"));
    const uint64_t digest = database.Digest();
    if (!onCard) fs::remove(folders.home / "Digest.pdb");
    return digest;
  };
  const uint64_t digest = digestOf({{1, {1, 2}}, {2, {3}}});
  EXPECT_EQ(digestOf({{1, {1, 2}}, {2, {3}}}), digest);
  EXPECT_EQ(digestOf({{1, {1, 2}}, {2, {3}}}, /*onCard=*/true), digest);
  const std::vector<PdbRecord> others[] = {
      {{1, {1, 2}}, {3, {3}}}, {{1, {1, 2}}, {2, {4}}}, {{1, {1}}, {2, {2, 3}}},
      {{2, {3}}, {1, {1, 2}}}, {{1, {1, 2}}},           {{1, {1, 2}}, {2, {3}}, {3, {}}},
  };
  for (const std::vector<PdbRecord>& other : others) EXPECT_NE(digestOf(other), digest);
  EXPECT_EQ(SDatabase(storage).Digest(), 0);

  // Records that share an id, or whose id needs more than 16 bits, count as well.
  for (const bool onCard : {false, true}) {
    const uint64_t shared = digestOf({{1, {1}}, {1, {2}}}, onCard);
    EXPECT_NE(digestOf({{1, {1}}, {1, {3}}}, onCard), shared);
    EXPECT_NE(digestOf({{1, {1}}}, onCard), shared);
    const uint64_t wide = digestOf({{0x10001, {1}}}, onCard);
    EXPECT_NE(digestOf({{0x10001, {2}}}, onCard), wide);
    EXPECT_NE(digestOf({{1, {1}}}, onCard), wide);
  }
  EXPECT_EQ(digestOf({{1, {1}}, {1, {2}}, {0x10001, {3}}}),
            digestOf({{1, {1}}, {1, {2}}, {0x10001, {3}}}, /*onCard=*/true));
}

// What a case puts in a place: a database, whole or damaged, or something that is no file.
enum class Database { Sound, Damaged };
struct Put {
  DatabasePlace place;
  std::variant<Database, NoFile> thing;
};

// The folders of a case's device by their words in the expected lines: DATA, HOME and CARD.
struct PlacedDevice : TestDevice {
  fs::path FolderOf(DatabasePlace place) const {
    switch (place) {
      case DatabasePlace::HomeFolder: return folders.home;
      case DatabasePlace::DataFolder: return folders.data;
      case DatabasePlace::Card: break;
    }
    return folders.cards.front().root / "Palm/Launcher";
  }

  void Place(const std::vector<Put>& puts) const {
    for (const auto& [place, thing] : puts) {
      const fs::path path = FolderOf(place) / "World.pdb";
      fs::create_directories(path.parent_path());
      if (const auto* noFile = std::get_if<NoFile>(&thing)) {
        PutInPlace(path, *noFile);
        continue;
      }
      ASSERT_TRUE(GameDatabase("World", {{1, {1}}, {2, {2}}, {3, {3}}}).Write(path));
      // The header is whole, the list of records is not.
      if (std::get<Database>(thing) == Database::Damaged) fs::resize_file(path, 90);
    }
  }

  std::string WithPaths(std::string text) const {
    const std::pair<std::string_view, fs::path> paths[] = {
        {"DATA", folders.data}, {"HOME", folders.home}, {"CARD", folders.cards.front().root}};
    for (const auto& [word, path] : paths) {
      if (const size_t at = text.find(word); at != std::string::npos) {
        text.replace(at, word.size(), path.string());
      }
    }
    return text;
  }
};

// A database that cannot be opened is blamed on the file that was read and failed, else on what
// stands in its place; the terminal's line names the folder by its path.
TEST(StorageTroubleTest, TheFileThatWasReadIsBlamedWithItsFolder) {
  using enum DatabasePlace;
  using enum Database;
  using enum NoFile;
  const struct {
    const char* what;
    std::vector<Put> puts;
    std::string note;
    bool dataFolder = true;
  } cases[] = {
      {"nothing anywhere", {}, "World.pdb is missing (the data folder is DATA)"},
      {"nothing anywhere, and no data folder",
       {},
       "World.pdb cannot be read, as the data folder does not exist (the data folder is DATA)",
       false},
      {"a folder in the home, and no data folder",
       {{HomeFolder, Folder}},
       "World.pdb is a folder, not a database (the home folder is HOME)",
       false},
      {"damaged in the home",
       {{HomeFolder, Damaged}},
       "World.pdb is damaged (the home folder is HOME)"},
      {"damaged in the home, and a folder on the card",
       {{HomeFolder, Damaged}, {Card, Folder}},
       "World.pdb is damaged (the home folder is HOME)"},
      {"damaged in the home, before a sound file in the data folder",
       {{HomeFolder, Damaged}, {DataFolder, Sound}},
       "World.pdb is damaged (the home folder is HOME)"},
      {"a folder in the home, before a damaged file in the data folder",
       {{HomeFolder, Folder}, {DataFolder, Damaged}, {Card, Folder}},
       "World.pdb is damaged (the data folder is DATA)"},
      {"damaged on the card", {{Card, Damaged}}, "World.pdb is damaged (the card folder is CARD)"},
      {"folders in the data and the home folder",
       {{HomeFolder, Folder}, {DataFolder, Folder}},
       "World.pdb is a folder, not a database (the data folder is DATA)"},
      {"a link to nothing in the home",
       {{HomeFolder, LinkToNothing}, {Card, Pipe}},
       "World.pdb is a link to nothing (the home folder is HOME)"},
      {"a pipe on the card", {{Card, Pipe}}, "World.pdb is not a file (the card folder is CARD)"},
  };
  for (const auto& [what, puts, note, dataFolder] : cases) {
    SCOPED_TRACE(what);
    PlacedDevice device;
    if (dataFolder) fs::create_directories(device.folders.data);
    device.Place(puts);
    ASSERT_FALSE(SDatabase(device.storage).Open("World"));
    const DatabaseTrouble trouble =
        WhyNotOpened(device.storage, "World", DatabaseSearch::RamThenCard);
    EXPECT_EQ(TroubleNote(device.storage, "World", trouble), device.WithPaths(note));
  }
}

// A card's database is read in place of one in RAM that is there but cannot be read, and the
// terminal hears of what was passed over once, though it is opened again. One of another creator
// is no trouble.
TEST(StorageTroubleTest, WhatIsPassedOverForTheCardsIsNamedOnce) {
  using enum DatabasePlace;
  using enum Database;
  using enum NoFile;
  const struct {
    const char* what;
    std::vector<Put> puts;
    const char* note;
  } cases[] = {
      {"damaged in the home",
       {{HomeFolder, Damaged}},
       "World.pdb in the home folder is damaged, so the card's is read (the home folder is HOME)"},
      {"damaged in the home, before a sound file in the data folder",
       {{HomeFolder, Damaged}, {DataFolder, Sound}},
       "World.pdb in the home folder is damaged, so the card's is read (the home folder is HOME)"},
      {"damaged in the data folder",
       {{DataFolder, Damaged}},
       "World.pdb in the data folder is damaged, so the card's is read (the data folder is DATA)"},
      {"a folder in the home",
       {{HomeFolder, Folder}},
       "World.pdb in the home folder is a folder, not a database, so the card's is read (the home "
       "folder is HOME)"},
      {"a pipe in the data folder",
       {{DataFolder, Pipe}},
       "World.pdb in the data folder is not a file, so the card's is read (the data folder is "
       "DATA)"},
      {"nothing in RAM", {}, nullptr},
  };
  for (const auto& [what, puts, note] : cases) {
    SCOPED_TRACE(what);
    PlacedDevice device;
    device.Place(puts);
    device.InstallOnCard(GameDatabase("World", {{1, {10}}}));
    for (int open = 0; open < 2; ++open) {
      SDatabase database(device.storage);
      ASSERT_TRUE(database.Open("World"));
      EXPECT_EQ(database.Place(), Card);
      EXPECT_EQ(database.GetRecord(1)->Data()[0], 10);
    }
    const std::vector<std::string> notes =
        note ? std::vector{device.WithPaths(note)} : std::vector<std::string>();
    EXPECT_EQ(device.host.notes, notes);
  }

  TestDevice device;
  PdbFile another = GameDatabase("World", {{1, {20}}});
  another.header.creator = MakeFourCc("else");
  device.Install(another);
  device.InstallOnCard(GameDatabase("World", {{1, {10}}}));
  EXPECT_TRUE(SDatabase(device.storage).Open("World"));
  EXPECT_THAT(device.host.notes, IsEmpty());
}

// ValdruneData.pdb and ValdruneSave1.pdb in the home are another user's WHAT ("link", "file"):
// the game's data, holding 10, is read from where the game was put, the terminal hears why, and
// the slot is neither there nor opened, and is named as theirs.
void ExpectTheirsPassedOver(PlacedDevice& device, DatabasePlace gameFrom, const std::string& what) {
  SDatabase data(device.storage);
  ASSERT_TRUE(data.Open("ValdruneData"));
  EXPECT_EQ(data.Place(), gameFrom);
  EXPECT_EQ(data.GetRecord(1)->Data()[0], 10);
  const std::string passedOver = gameFrom == DatabasePlace::Card ? "card's" : "data folder's";
  EXPECT_THAT(device.host.notes,
              ElementsAre(device.WithPaths(
                  "ValdruneData.pdb in the home folder is another user's " + what + ", so the " +
                  passedOver + " is read (the home folder is HOME)")));

  EXPECT_FALSE(DatabaseExists(device.storage, "ValdruneSave1"));
  EXPECT_FALSE(
      SDatabase(device.storage).Open("ValdruneSave1", kGameCreator, DatabaseSearch::RamOnly));
  EXPECT_EQ(TroubleNote(device.storage, "ValdruneSave1",
                        WhyNotOpened(device.storage, "ValdruneSave1", DatabaseSearch::RamOnly)),
            device.WithPaths("ValdruneSave1.pdb is another user's " + what +
                             " (the home folder is HOME)"));
}

// In a home that others may write in, a link that another user put at a database's own name
// leads nowhere, as root: not to a file of root's, which is then neither read nor changed, and the
// link stays. A slot there counts as empty, as with a link to nothing; the game's data is read from
// the data folder or the card, and the terminal hears why. A link of root's own is followed.
TEST(StorageTroubleTest, AnotherUsersLinkAtADatabasesNameLeadsNowhere) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can act as another user";
  for (const DatabasePlace gameFrom : {DatabasePlace::DataFolder, DatabasePlace::Card}) {
    SCOPED_TRACE(std::string(WhereIs(gameFrom)));
    PlacedDevice device;
    const fs::path home = device.folders.home;
    const fs::path roots = device.temp.Path() / "roots";
    ASSERT_EQ(chmod(device.temp.Path().c_str(), 0755), 0);
    ASSERT_EQ(chmod(home.c_str(), 01777), 0);
    fs::create_directory(roots);
    const struct {
      const char* name;
      const char* target;
      uint8_t bytes;
    } rootsFiles[] = {{"ValdruneData", "data.pdb", 30}, {"ValdruneSave1", "save.pdb", 40}};
    for (const auto& [name, target, bytes] : rootsFiles) {
      ASSERT_TRUE(GameDatabase(name, {{1, {bytes}}}).Write(roots / target));
      ASSERT_EQ(chmod((roots / target).c_str(), 0600), 0);
    }
    const fs::path gameFolder = device.FolderOf(gameFrom);
    ASSERT_TRUE(GameDatabase("ValdruneData", {{1, {10}}}).Write(gameFolder / "ValdruneData.pdb"));
    EXPECT_TRUE(PassesAsAnotherUser([&] {
      fs::create_symlink(roots / "data.pdb", home / "ValdruneData.pdb");
      fs::create_symlink(roots / "save.pdb", home / "ValdruneSave1.pdb");
    }));
    fs::create_symlink(roots / "save.pdb", home / "ValdruneSave2.pdb");
    const auto targetsBefore = fs::last_write_time(roots / "save.pdb");

    ExpectTheirsPassedOver(device, gameFrom, "link");
    SDatabase own(device.storage);
    ASSERT_TRUE(own.Open("ValdruneSave2", kGameCreator, DatabaseSearch::RamOnly));
    EXPECT_EQ(own.Place(), DatabasePlace::HomeFolder);
    EXPECT_EQ(own.GetRecord(1)->Data()[0], 40);
    own.Close();

    for (const char* link : {"ValdruneData.pdb", "ValdruneSave1.pdb"}) {
      EXPECT_TRUE(fs::is_symlink(home / link)) << link;
    }
    EXPECT_EQ(PdbFile::Read(roots / "data.pdb")->records.at(0).data, Bytes{30});
    EXPECT_EQ(PdbFile::Read(roots / "save.pdb")->records.at(0).data, Bytes{40});
    EXPECT_EQ(fs::last_write_time(roots / "save.pdb"), targetsBefore);
    EXPECT_EQ(fs::status(roots / "data.pdb").permissions(), fs::perms(0600));
  }
}

TEST_F(StorageTest, EveryVolumeIsTriedInItsOwnDirectory) {
  const fs::path root = temp.Path();
  ASSERT_TRUE(GameDatabase("A", {}).Write(root / "one/Games/A.pdb"));
  ASSERT_TRUE(GameDatabase("B", {}).Write(root / "two/Palm/Launcher/B.pdb"));
  folders.cards = {{root / "one", "/Games"}, {root / "two", std::nullopt}};
  Handheld twoCards(NamedDevice("tall"), folders, host);
  Storage itsStorage(twoCards);
  EXPECT_TRUE(SDatabase(itsStorage).Open("A"));
  EXPECT_TRUE(SDatabase(itsStorage).Open("B"));
  EXPECT_FALSE(SDatabase(itsStorage).Open("C"));
}

TEST_F(StorageTest, CardRecordsNeverShareAFeatureNumber) {
  InstallOnCard(GameDatabase("World", {{0x10001, {1, 2}}, {1, {3}}, {2, {}}}));
  SDatabase database(storage);
  ASSERT_TRUE(database.Open("World"));
  const auto held = database.GetRecord(1);
  EXPECT_EQ(handheld.features.FtrGet({kGameCreator, 100}), 2);
  for (int i = 0; i < kFeatureNumberLimit; ++i) ASSERT_TRUE(database.GetRecord(2));
  EXPECT_THAT(held->Data(), ElementsAre(1, 2));
  EXPECT_FALSE(handheld.features.FtrGet({kGameCreator, 101}));
}

TEST_F(StorageTest, ACardFileThatIsCutShortGivesNothing) {
  InstallOnCard(GameDatabase("World", {{1, Bytes(50)}, {2, Bytes(50)}}));
  SDatabase database(storage);
  ASSERT_TRUE(database.Open("World"));
  fs::resize_file(cardFile, fs::file_size(cardFile) - 60);
  EXPECT_FALSE(database.GetRecord(2));
  EXPECT_FALSE(handheld.features.FtrGet({kGameCreator, 100}));
  EXPECT_FALSE(database.Open("World"));
  EXPECT_EQ(handheld.card.OpenFileCount(), 0);
}

TEST_F(StorageTest, FullStorageIsReported) {
  handheld.memory.heaps.SetSizes(1 << 20, 2048);
  InstallOnCard(GameDatabase("World", {{1, Bytes(5200)}}));
  EXPECT_FALSE(Read("World", 1));
  EXPECT_THAT(host.alerts, ElementsAre("Not enough storage memory. Available: 2KB Required: 5KB"));
}

TEST_F(StorageTest, TheWriterPutsEachRecordInFront) {
  SDatabaseWriter writer(storage);
  ASSERT_TRUE(writer.Create("Save", kSaveGameCode, kSaveGameCode, {.backup = true}));
  for (const uint16_t id : {3000, 3001, 3002}) writer.AddRecord(id, Bytes{uint8_t(id)});
  ASSERT_TRUE(writer.Close());

  const PdbFile file = PdbFile::Read(folders.home / "Save.pdb").value();
  EXPECT_EQ(file.header.attributes, kPdbBackup);
  EXPECT_EQ(file.records.at(0).uniqueId, 3002);
  EXPECT_EQ(Read("Save", 3000, kSaveGameCode), Bytes{uint8_t(3000)});

  Install(GameDatabase("World", {}));
  EXPECT_THAT(SDatabase::ListDatabases(storage, kSaveGameCode, kSaveGameCode), ElementsAre("Save"));
  EXPECT_TRUE(DeleteDatabaseByName(storage, "Save"));
  EXPECT_FALSE(DeleteDatabaseByName(storage, "Save"));
}

TEST_F(StorageTest, AFailedSaveKeepsTheOlderDatabase) {
  Install(GameDatabase("Save", {{1, {42}}}));
  SDatabaseWriter writer(storage);
  ASSERT_TRUE(writer.Create("Save", kGameCreator, kGameCreator));
  auto overfull = SStream::OpenWrite(1);
  overfull.Skip(2);
  EXPECT_FALSE(writer.AddStreamRecord(1, overfull));
  EXPECT_FALSE(writer.AddRecord(2, {}));
  EXPECT_FALSE(writer.Close());
  EXPECT_EQ(Read("Save", 1), Bytes{42});
}

TEST_F(StorageTest, WhatCannotBeWrittenOrDeletedIsReported) {
  ASSERT_TRUE(GameDatabase("Packed", {}).Write(folders.data / "Packed.pdb"));
  EXPECT_FALSE(DeleteDatabaseByName(storage, "Packed"));

  // A file where the folder was: the handheld goes on holding the folder, which is gone.
  fs::remove(folders.home);
  fs::copy_file(folders.data / "Packed.pdb", folders.home);
  SDatabaseWriter writer(storage);
  ASSERT_TRUE(writer.Create("Save", kSaveGameCode, kSaveGameCode));
  EXPECT_FALSE(writer.Close());
  EXPECT_FALSE(DatabaseExists(storage, "Save"));
}

// In a home that others may write in, a file that another user put at a database's own name is
// theirs, however like the game's it is, as root too: a slot there counts as empty, and the game's
// data is read from the data folder or the card, with a line on the terminal that says why, even
// where their file is damaged. Their files stay as they were.
TEST(StorageTroubleTest, AnotherUsersFileAtADatabasesNameIsReadAsNothing) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can act as another user";
  for (const DatabasePlace gameFrom : {DatabasePlace::DataFolder, DatabasePlace::Card}) {
    SCOPED_TRACE(std::string(WhereIs(gameFrom)));
    PlacedDevice device;
    const fs::path home = device.folders.home;
    ASSERT_EQ(chmod(device.temp.Path().c_str(), 0755), 0);
    ASSERT_EQ(chmod(home.c_str(), 01777), 0);
    const fs::path data = home / "ValdruneData.pdb";
    const fs::path save = home / "ValdruneSave1.pdb";
    ASSERT_TRUE(GameDatabase("ValdruneData", {{1, {30}}, {2, Bytes(200)}}).Write(data));
    fs::resize_file(data, 100);
    ASSERT_TRUE(GameDatabase("ValdruneSave1", {{1, {40}}}).Write(save));
    for (const fs::path& theirs : {data, save}) {
      ASSERT_EQ(chown(theirs.c_str(), kAnotherUser, kAnotherUsersGroup), 0);
    }
    const auto saveBefore = fs::last_write_time(save);
    const fs::path gameFolder = device.FolderOf(gameFrom);
    ASSERT_TRUE(GameDatabase("ValdruneData", {{1, {10}}}).Write(gameFolder / "ValdruneData.pdb"));

    ExpectTheirsPassedOver(device, gameFrom, "file");
    EXPECT_EQ(fs::file_size(data), 100U);
    EXPECT_EQ(PdbFile::Read(save)->records.at(0).data, Bytes{40});
    EXPECT_EQ(fs::last_write_time(save), saveBefore);
  }
}

// What the player reads after "the home folder" when a write into it failed.
TEST(WriteFaultsTest, AFailedWriteIsToldByWhatTheDiskSaid) {
  const std::pair<int, std::string_view> cases[] = {
      {ENOSPC, "is on a full disk"}, {EDQUOT, "is on a full disk"},
      {EROFS, "is read-only"},       {EACCES, "is read-only"},
      {EPERM, "is read-only"},       {EIO, "is on a disk that reports an input or output error"},
      {ENOTDIR, "is not a folder"},  {EMFILE, "cannot be written"},
  };
  for (const auto& [error, words] : cases) EXPECT_EQ(DescribeWriteError(error), words) << error;
}

// What the player reads of what stands in a file's way; one with no name is the home folder's own.
TEST(WriteFaultsTest, WhatIsInTheWayIsNamed) {
  using enum Obstacle::Kind;
  const std::pair<Obstacle, std::string_view> cases[] = {
      {{Folder, "ValdruneSave0.pdb"}, "ValdruneSave0.pdb is a folder"},
      {{NotAFolder, "preferences"}, "preferences is not a folder"},
      {{Unreplaceable, "ValdruneSave0.pdb"}, "ValdruneSave0.pdb cannot be replaced"},
      {{ReadOnlyFolder, "preferences"}, "preferences is read-only"},
      {{AppendOnlyFolder, "preferences"}, "preferences is append-only"},
      {{AnotherUsers, "preferences"}, "preferences is another user's"},
      {{AnotherUsers, "ValdruneSave0.pdb"}, "ValdruneSave0.pdb is another user's"},
      {{ReadOnlyFolder, ""}, "the home folder is read-only"},
      {{AppendOnlyFolder, ""}, "the home folder is append-only"},
  };
  for (const auto& [obstacle, words] : cases) EXPECT_EQ(DescribeObstacle(obstacle), words);
  EXPECT_EQ(DescribeHomeFault(HomeFault::AppendOnly), "is append-only");
  EXPECT_EQ(DescribeLeftCopy("preferences/tall-566c6472-0.pdb.7.tmp"),
            "the copy preferences/tall-566c6472-0.pdb.7.tmp could not be removed");
}

TEST_F(StorageTest, AResourceComesBackAsItWasLoaded) {
  const auto database = OpenDatabaseOf(
      {{1, {0, 0, 0xF0, 0xFF, 3, 0}}, {2, {9, 9, 9, 9, 0, 0, 5, 0, 6, 0}}, {3, {1}}});
  SResource byId;
  ASSERT_TRUE(byId.Load(*database, 1));
  EXPECT_TRUE(byId.Reload());
  byId.Unlock();
  EXPECT_EQ(byId.GetSize(), Size{});
  EXPECT_TRUE(byId.Reload());
  EXPECT_EQ(byId.Width(), -16);
  EXPECT_EQ(byId.GetSize(), (Size{65'520, 3}));

  SResource listed(SName("listed"), *database, 2, 1);
  EXPECT_TRUE(listed.Reload());
  EXPECT_EQ(listed.GetSize(), (Size{5, 6}));
  EXPECT_FALSE(SResource(SName("short"), *database, 3, 2).Reload());
  EXPECT_THAT(host.alerts, IsEmpty());
}

}  // namespace
