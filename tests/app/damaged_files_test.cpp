/*
 * Plays the game through GameDriver on spoiled files and checks both what the player reads on the
 * screen and what the terminal is told in host.notes. Start comes first in a test or a case,
 * because the home and card folders are known only through the running game's device. Damage to
 * databases and settings is then taken in by a Restart, while save slots are damaged under a
 * running game and looked at from its menus. Where cases share one fixture, the loop ends the game
 * and mends the data folder before the next case.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "app/app.h"
#include "app/saves/save_format.h"
#include "core/layouts/control_ids.h"
#include "support/game_driver.h"
#include "support/no_file.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Widened before the shift, since 4 * kGibibyte is 4294967296, one more than 32 bits can hold.
constexpr uintmax_t kGibibyte = uintmax_t{1} << 30;
constexpr int kActionId = LoadSaveControls::kAction;
constexpr int kRemoveId = LoadSaveControls::kRemove;
constexpr int kFirstSlotId = LoadSaveControls::kFrame[1];  // the first is the outer frame

// The packed game, each database linked rather than copied, for a case to spoil.
struct DamagedFilesTest : testing::Test {
  // The links keep the names of the real files, so the game finds the databases here as it would
  // in the true folder.
  DamagedFilesTest() {
    for (const fs::directory_entry& entry : fs::directory_iterator(VALDRUNE_DATA_DIR)) {
      fs::create_symlink(entry.path(), data_.Path() / entry.path().filename());
    }
  }

  fs::path DataFile(std::string_view name) const {
    return data_.Path() / (std::string(name) + ".pdb");
  }
  // fs::remove takes away the link itself and never what it points to, so the shared database
  // survives.
  void Remove(std::string_view name) const { fs::remove(DataFile(name)); }
  // Every record keeps its place and length, but holds only zeros.
  void Zero(std::string_view name) const {
    PdbFile file = PdbFile::Read(DataFile(name)).value();
    for (PdbRecord& record : file.records) std::ranges::fill(record.data, 0);
    // The records are already in memory, so the link can go. It must go before the write, or the
    // zeros could pass through it into the shared database.
    Remove(name);
    ASSERT_TRUE(file.Write(DataFile(name)));
  }

  // DATA, HOME and CARD in `text` stand for the folders' paths.
  std::string WithPaths(std::string text) {
    // Needs a running game: the home and card paths come from its device, so call this only
    // between Start and the reset of game_.
    const HandheldFolders& folders = game_->Device().folders;
    const std::pair<std::string_view, fs::path> paths[] = {
        {"DATA", data_.Path()}, {"HOME", folders.home}, {"CARD", folders.cards.front().root}};
    for (const auto& [word, path] : paths) {
      // Only the first place of a word is filled in, and a word that is absent is passed over.
      // Case counts: in "ValdruneData.pdb is missing (DATA)" the name stays and only the last word
      // changes.
      if (const size_t at = text.find(word); at != std::string::npos) {
        text.replace(at, word.size(), path.string());
      }
    }
    return text;
  }

  // Any game still held is destroyed and a new one is built on the same data folder, so references
  // to the old one, its device or its folders are dead after this call.
  GameDriver& Start() {
    game_.emplace(NamedDevice("tall"), Orientation::Portrait, data_.Path());
    return *game_;
  }

  // Sparse, so that it costs nothing on disk.
  static void Grow(const fs::path& path, uintmax_t bytes) {
    fs::create_directories(path.parent_path());
    // resize_file needs a file that exists, so an empty one is made first. A file already there
    // keeps its bytes and gets zeros after them.
    if (!fs::exists(path)) std::ofstream{path};
    fs::resize_file(path, fs::file_size(path) + bytes);
  }

  // Declared before game_ and so destroyed after it: the game is gone before its data folder is
  // deleted.
  TempFolder data_;
  std::optional<GameDriver> game_;
};

// The cases differ in which folder holds the bad database and in what is wrong with it. The box
// must come up at both tries, and the main menu must be back after it.
TEST_F(DamagedFilesTest, AWorldThatAGameNeedsIsNamedAndTheGameDoesNotStart) {
  // The terminal's line, once a run though the worlds are loaded again at each try.
  const struct {
    const char* what;
    // Takes the fixture as an argument, since the table is built before any game has started and
    // the folders can be asked for only when the case runs.
    std::function<void(DamagedFilesTest&)> damage;
    const char* message;
    // Null where the terminal is to be told nothing, as for a database that is simply missing.
    const char* note = nullptr;
  } cases[] = {
      {"no pictures", [](auto& test) { test.Remove("ValdruneRes"); },
       "The database ValdruneRes is missing. Please install it."},
      {"zeroed pictures", [](auto& test) { test.Zero("ValdruneRes"); },
       "The database ValdruneRes is damaged. Please install it again.",
       "ValdruneRes.pdb is damaged (the data folder is DATA)"},
      {"zeroed base", [](auto& test) { test.Zero("ValdruneBase"); },
       "The database ValdruneBase is damaged. Please install it again.",
       "ValdruneBase.pdb is damaged (the data folder is DATA)"},
      {"zeroed sounds", [](auto& test) { test.Zero("ValdruneSound"); },
       "The database ValdruneSound is damaged. Please install it again.",
       "ValdruneSound.pdb is damaged (the data folder is DATA)"},
      {"zeroed music", [](auto& test) { test.Zero("ValdruneMusic"); },
       "The database ValdruneMusic is damaged. Please install it again.",
       "ValdruneMusic.pdb is damaged (the data folder is DATA)"},
      {"zeroed base in the home, before a whole one in the data",
       [](auto& test) {
         // Zero leaves a real file in the data folder. That file is moved to the home, and a fresh
         // link puts a whole database back in its old place.
         test.Zero("ValdruneBase");
         fs::rename(test.DataFile("ValdruneBase"),
                    test.game_->Device().folders.home / "ValdruneBase.pdb");
         fs::create_symlink(fs::path(VALDRUNE_DATA_DIR) / "ValdruneBase.pdb",
                            test.DataFile("ValdruneBase"));
       },
       "The database ValdruneBase in the home folder is damaged. Please remove it there.",
       "ValdruneBase.pdb is damaged (the home folder is HOME)"},
      // The card is tried after a file in RAM that cannot be opened, but that file is the one read.
      {"the first 1000 bytes of the base in the home, and a folder on the card",
       [](auto& test) {
         const fs::path inHome = test.game_->Device().folders.home / "ValdruneBase.pdb";
         // copy_file follows the link and makes a file of its own, so the cut to 1000 bytes does
         // not reach the shared database. It fails if the name is taken, so the case counts on a
         // home that Start has left without one.
         fs::copy_file(test.DataFile("ValdruneBase"), inHome);
         fs::resize_file(inHome, 1000);
         fs::create_directories(test.game_->Device().folders.cards.front().root /
                                "Palm/Launcher/ValdruneBase.pdb");
       },
       "The database ValdruneBase in the home folder is damaged. Please remove it there.",
       "ValdruneBase.pdb is damaged (the home folder is HOME)"},
      {"a folder in the pictures' place",
       [](auto& test) {
         // The name has to be free before a folder can be made there.
         test.Remove("ValdruneRes");
         fs::create_directory(test.DataFile("ValdruneRes"));
       },
       "ValdruneRes.pdb in the data folder is a folder, not a database. Please install the "
       "database again.",
       "ValdruneRes.pdb is a folder, not a database (the data folder is DATA)"},
      {"a folder in the home in the base's place, and none in the data",
       [](auto& test) {
         test.Remove("ValdruneBase");
         fs::create_directory(test.game_->Device().folders.home / "ValdruneBase.pdb");
       },
       "ValdruneBase.pdb in the home folder is a folder, not a database. Please remove it there.",
       "ValdruneBase.pdb is a folder, not a database (the home folder is HOME)"},
      {"a folder on the card in the base's place, and none in RAM",
       [](auto& test) {
         test.Remove("ValdruneBase");
         fs::create_directories(test.game_->Device().folders.cards.front().root /
                                "Palm/Launcher/ValdruneBase.pdb");
       },
       "ValdruneBase.pdb on the card is a folder, not a database. Please install the database "
       "again.",
       "ValdruneBase.pdb is a folder, not a database (the card folder is CARD)"},
      {"4 GiB of zeros on the card",
       [](auto& test) {
         // With the link gone from the data folder, the card's file is the one left to find. Grow
         // starts it from nothing, so its length is exactly 4 GiB.
         test.Remove("ValdruneBase");
         Grow(test.game_->Device().folders.cards.front().root / "Palm/Launcher/ValdruneBase.pdb",
              4 * kGibibyte);
       },
       "The database ValdruneBase is damaged. Please install it again.",
       "ValdruneBase.pdb is damaged (the card folder is CARD)"},
  };
  for (const auto& [what, damage, message, note] : cases) {
    SCOPED_TRACE(what);
    GameDriver& game = Start();
    damage(*this);
    // The damage was done under a running game; starting again makes the game meet the files as
    // they now are.
    game.Restart();
    game.SkipSplash();
    for (int attempt = 0; attempt < 2; ++attempt) {
      game.ChooseFromMenu("Start new game");
      EXPECT_TRUE(game.Shows(message)) << game.Text();
      EXPECT_TRUE(game.OutlastsAHastySelect());
      game.TapText("Ok");
      EXPECT_TRUE(game.IsAt(StateCode::MainMenu));
      EXPECT_TRUE(game.Shows("Start new game"));
    }
    // The whole list is compared, so a second copy of the note fails the case as surely as a
    // missing one.
    const std::vector<std::string> notes =
        note ? std::vector{WithPaths(note)} : std::vector<std::string>();
    EXPECT_EQ(game.Device().host.notes, notes);
    // The game ends before the folder under it is emptied.
    game_.reset();
    for (const fs::directory_entry& entry : fs::directory_iterator(data_.Path())) {
      // This also removes an empty folder, which is what one case leaves in a database's place.
      fs::remove(entry.path());
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(VALDRUNE_DATA_DIR)) {
      fs::create_symlink(entry.path(), data_.Path() / entry.path().filename());
    }
  }
}

// The game goes on in silence, as it does without them; the terminal is told what stands there.
TEST_F(DamagedFilesTest, SoundsAndMusicThatCannotBeReadAreNamedAndPassedOver) {
  enum class Place { Data, Home, Card };
  const struct {
    std::string_view database;
    Place place;
    NoFile thing;
    const char* note;
  } cases[] = {
      {"ValdruneMusic", Place::Data, NoFile::Folder,
       "ValdruneMusic.pdb is a folder, not a database (the data folder is DATA)"},
      {"ValdruneSound", Place::Data, NoFile::LinkToNothing,
       "ValdruneSound.pdb is a link to nothing (the data folder is DATA)"},
      {"ValdruneMusic", Place::Home, NoFile::Pipe,
       "ValdruneMusic.pdb is not a file (the home folder is HOME)"},
      {"ValdruneSound", Place::Home, NoFile::Folder,
       "ValdruneSound.pdb is a folder, not a database (the home folder is HOME)"},
      {"ValdruneSound", Place::Card, NoFile::Pipe,
       "ValdruneSound.pdb is not a file (the card folder is CARD)"},
      {"ValdruneMusic", Place::Card, NoFile::LinkToNothing,
       "ValdruneMusic.pdb is a link to nothing (the card folder is CARD)"},
  };
  for (const auto& [database, place, thing, note] : cases) {
    // The note serves as the trace as well, since it names both the database and the folder of the
    // case.
    SCOPED_TRACE(note);
    GameDriver& game = Start();
    const HandheldFolders& folders = game.Device().folders;
    const fs::path folder = place == Place::Data   ? data_.Path()
                            : place == Place::Home ? folders.home
                                                   : folders.cards.front().root / "Palm/Launcher";
    const fs::path path = folder / (std::string(database) + ".pdb");
    // Done for all three places: in the data folder the name must be free for the thing, and
    // elsewhere no whole database may be left there to be read instead.
    Remove(database);
    // Does nothing where the folder is already there, so one call serves all three places.
    fs::create_directories(folder);
    PutInPlace(path, thing);
    game.Restart();
    game.SkipSplash();
    game.ChooseFromMenu("Start new game");
    EXPECT_TRUE(game.IsAt(StateCode::Scene)) << game.Text();
    EXPECT_EQ(game.Device().host.notes, std::vector{WithPaths(note)});
    game_.reset();
    // In the data folder this is the very name that the link needs, so the thing must go before
    // the link is made again.
    fs::remove(path);
    fs::create_symlink(fs::path(VALDRUNE_DATA_DIR) / (std::string(database) + ".pdb"),
                       DataFile(database));
  }
}

// The first 1,000 bytes of a database in the home folder hide the data folder's, but not a card's:
// that is read, and the terminal is told once that the home's was passed over, though the worlds
// are opened again for each game.
TEST_F(DamagedFilesTest, ADamagedFileInTheHomeIsPassedOverForTheCardsAndNamed) {
  for (const std::string_view database : {"ValdruneData", "ValdruneBase"}) {
    SCOPED_TRACE(database);
    GameDriver& game = Start();
    const HandheldFolders& folders = game.Device().folders;
    const std::string file = std::string(database) + ".pdb";
    // A copy rather than a link, because the next line shortens it and would otherwise shorten the
    // shared database.
    fs::copy_file(DataFile(database), folders.home / file);
    fs::resize_file(folders.home / file, 1000);
    fs::create_directories(folders.cards.front().root / "Palm/Launcher");
    fs::copy_file(DataFile(database), folders.cards.front().root / "Palm/Launcher" / file);
    game.Restart();
    game.SkipSplash();
    for (int attempt = 0; attempt < 2; ++attempt) {
      game.ChooseFromMenu("Start new game");
      EXPECT_TRUE(game.IsAt(StateCode::Scene)) << game.Text();
      // Back to the menu without a Restart, so both games belong to one run and the single note
      // below covers the two.
      game.SwitchTo(StateCode::MainMenu);
    }
    EXPECT_EQ(game.Device().host.notes,
              std::vector{WithPaths(file + " in the home folder is damaged, so the card's is read "
                                           "(the home folder is HOME)")});
    game_.reset();
  }
}

// The key repeats while the worlds load, and would answer the box before it was ever seen. Once
// let go, it acts again.
TEST_F(DamagedFilesTest, ASelectHeldThroughALoadLeavesTheDamagedWorldToBeRead) {
  GameDriver& game = Start();
  Zero("ValdruneBase");
  game.Restart();
  game.SkipSplash();
  game.PressButton(Button::Down);
  ASSERT_TRUE(game.Shows("Start new game"));
  // The entry is chosen by the held button instead of ChooseFromMenu, so that the same press is
  // still down when the box opens.
  game.Device().host.Hold(Button::Select);
  game.Wait(2000);
  EXPECT_TRUE(game.Shows("The database ValdruneBase is damaged.")) << game.Text();
  game.Device().host.Release(Button::Select);
  // A new press, possible only after the release above, has to close the box that the held one
  // left standing.
  game.PressButton(Button::Select);
  EXPECT_FALSE(game.Shows("damaged")) << game.Text();
  EXPECT_TRUE(game.Shows("Start new game"));
}

TEST_F(DamagedFilesTest, AHugeAutomaticSaveIsToldOfAndLeftAlone) {
  GameDriver& game = Start();
  game.StartGame();
  game.Restart();
  const fs::path autoSave =
      game.Device().folders.home / (SlotDatabaseName(SavedGames::kAutoSaveSlot) + ".pdb");
  Grow(autoSave, 3 * kGibibyte);
  // Taken after the growth, so the comparison at the end is with the damaged file and not with the
  // save as the game wrote it.
  const auto size = fs::file_size(autoSave);
  const auto time = fs::last_write_time(autoSave);

  game.Restart();
  game.SkipSplash();
  EXPECT_TRUE(game.Shows("The auto-saved game is damaged and cannot be loaded.")) << game.Text();
  EXPECT_TRUE(game.OutlastsAHastySelect());
  game.TapText("Ok");
  EXPECT_TRUE(game.Shows("Start new game"));
  // One more end and start, so that a write on the way out or on the way in would show in the size
  // or the time.
  game.Restart();
  EXPECT_EQ(fs::file_size(autoSave), size);
  EXPECT_EQ(fs::last_write_time(autoSave), time);
}

TEST_F(DamagedFilesTest, HugePreferencesGiveTheDefaults) {
  GameDriver& game = Start();
  SPreferences turned;
  turned.SetDefaults(false);
  // A setting that can be seen to be lost: had the file been read, the picture would lie turned
  // and not be 320 wide.
  turned.orientation = Orientation::Clockwise;
  ASSERT_TRUE(turned.Save(game.Device().handheld.preferences));
  const fs::path folder = game.Device().folders.home / "preferences";
  // The next line grows whichever entry comes first, so there must be exactly one. The empty
  // braces stand for the end iterator.
  ASSERT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
  Grow(fs::directory_iterator(folder)->path(), 3 * kGibibyte);
  game.Restart();
  EXPECT_EQ(game.Device().host.Picture().size.width, 320);
  // Once, though the start reads the settings twice.
  EXPECT_EQ(
      game.Device().host.notes,
      std::vector{WithPaths("preferences/tall-566c6472-0.pdb in the home folder is damaged, so "
                            "the settings start from the defaults (the home folder is HOME)")});
  game.SkipSplash();
  EXPECT_TRUE(game.Shows("Start new game"));
}

// A slot cut by as little as a byte, or grown past what a record may hold, is told from an empty
// one, cannot be loaded, and is not saved over without a question.
TEST_F(DamagedFilesTest, ADamagedSlotIsNeitherEmptyNorSavedOverUnasked) {
  const std::function<void(const fs::path&)> damages[] = {
      [](const fs::path& path) { fs::resize_file(path, fs::file_size(path) - 1); },
      [](const fs::path& path) { Grow(path, 3 * kGibibyte); },
  };
  // One game serves both kinds of damage; only the slot's file is made anew between them.
  GameDriver& game = Start();
  game.StartGame();
  const fs::path slot = game.Device().folders.home / (SlotDatabaseName(1) + ".pdb");
  for (const auto& damage : damages) {
    // Writes a whole file over the slot, so the second damage does not build on the first.
    ASSERT_TRUE(game.App().Saves().SaveGame(1));
    damage(slot);
    const auto size = fs::file_size(slot);

    game.Screen().SetStaySuspended(true);
    game.SwitchTo(StateCode::MainMenu);
    game.ChooseFromMenu("Load Game");
    EXPECT_TRUE(game.Shows("- damaged - | - empty -")) << game.Text();
    game.Tap(kFirstSlotId);
    // The same id is the action button of both screens. Here it must not exist for a damaged slot,
    // while the save screen below does offer it.
    EXPECT_EQ(game.Control(kActionId), nullptr);
    game.Tap(kCancelId);

    game.ChooseFromMenu("Save Game");
    game.Tap(kFirstSlotId);
    game.Tap(kActionId);
    EXPECT_TRUE(game.Shows("Do you want to overwrite this saved game?"));
    game.TapText("No");
    // After a No the file is as long as the damage left it: one byte short in the first turn, 3
    // GiB too long in the second.
    EXPECT_EQ(fs::file_size(slot), size);
    game.Tap(kCancelId);
    game.ChooseFromMenu("Continue game");
  }

  // Removing it is what is left to do with it.
  game.Screen().SetStaySuspended(true);
  game.SwitchTo(StateCode::MainMenu);
  game.ChooseFromMenu("Load Game");
  // The slot still holds the damage of the last turn, since the answer there was No.
  game.Tap(kFirstSlotId);
  game.Tap(kRemoveId);
  game.TapText("Yes");
  EXPECT_TRUE(game.Shows("The saved game has been removed.")) << game.Text();
  EXPECT_FALSE(fs::exists(slot));
  game.TapText("Ok");
  EXPECT_TRUE(game.Shows("- empty - | - empty -")) << game.Text();
}

}  // namespace
