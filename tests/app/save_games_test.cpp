#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/app.h"
#include "app/game_files.h"
#include "app/saves/save_format.h"
#include "app/saves/save_warning.h"
#include "core/layouts/control_ids.h"
#include "core/random/random.h"
#include "data/items/item_container.h"
#include "game/game_components.h"
#include "game/motion/player_position.h"
#include "game/state_game.h"
#include "platform/storage/held_folder.h"
#include "platform/storage/home_folder.h"
#include "support/another_user.h"
#include "support/box_on_screen.h"
#include "support/failing_sync.h"
#include "support/game_test.h"
#include "support/small_disk.h"
#include "support/temp_folder.h"
#include "ui/dialogs/dialog_loading.h"

namespace {

constexpr int kPortraitId = GameControls::kFace;
constexpr int kActionId = LoadSaveControls::kAction;
constexpr int kRemoveId = LoadSaveControls::kRemove;
constexpr int kFirstSlotId = LoadSaveControls::kFrame[1];  // the first is the outer frame

using Damage = std::function<void(PdbFile&)>;

std::vector<uint8_t>& RecordOf(PdbFile& save, SaveRecord record) {
  return std::ranges::find(save.records, static_cast<uint32_t>(record), &PdbRecord::uniqueId)->data;
}

Damage Without(SaveRecord record) {
  return [record](PdbFile& save) {
    std::erase_if(save.records, [&](const PdbRecord& entry) {
      return entry.uniqueId == static_cast<uint32_t>(record);
    });
  };
}

Damage CutShort(SaveRecord record) {
  return [record](PdbFile& save) { RecordOf(save, record).resize(3); };
}

class SaveGamesTest : public GameTest {
 protected:
  SavedGames& Saves() { return App().Saves(); }
  std::filesystem::path PathOf(int slot) {
    return Device().folders.home / (SlotDatabaseName(slot) + ".pdb");
  }
  PdbFile Stored(int slot) { return PdbFile::Read(PathOf(slot)).value(); }
  std::vector<std::string> NamesInHome() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Device().folders.home)) {
      names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
  }
  // The two slots hold the same records, byte for byte.
  void ExpectSavedAlike(int slot, int other) {
    const PdbFile first = Stored(slot);
    const PdbFile second = Stored(other);
    ASSERT_EQ(first.records.size(), second.records.size());
    for (size_t i = 0; i < first.records.size(); ++i) {
      EXPECT_TRUE(first.records[i].data == second.records[i].data) << first.records[i].uniqueId;
    }
  }

  void Spoil(int slot, const Damage& damage) {
    PdbFile save = Stored(slot);
    damage(save);
    ASSERT_TRUE(save.Write(PathOf(slot)));
  }

  void OpenFirstSlot(std::string_view menuRow) {
    if (IsAt(StateCode::Game)) {
      Screen().SetStaySuspended(true);
      SwitchTo(StateCode::MainMenu);
    }
    ChooseFromMenu(menuRow);
    Tap(kFirstSlotId);
  }

  // Whether anything but black shows in the control's place.
  bool ShowsSomethingAt(int id) {
    const Rect rect = Control(id)->GetRect();
    for (int y = rect.y; y < rect.y + rect.height; ++y) {
      for (int x = rect.x; x < rect.x + rect.width; ++x) {
        if (Device().host.PixelAt(x, y) != kBlackPixel) return true;
      }
    }
    return false;
  }
};

TEST_F(SaveGamesTest, ALoadedGameSavesTheSameBytes) {
  StartGame();
  Play(Key::TurnLeft);
  Play(Key::Forward, 3);
  ASSERT_TRUE(Saves().SaveGame(2));
  SDialogLoading progress(Ui());
  progress.Open();
  ASSERT_TRUE(Saves().LoadSavedGame(2, progress).Ok());
  ASSERT_TRUE(Saves().SaveGame(3));

  const PdbFile before = Stored(2);
  const PdbFile after = Stored(3);
  ASSERT_EQ(before.records.size(), after.records.size());
  for (size_t i = 0; i < before.records.size(); ++i) {
    EXPECT_TRUE(before.records[i].data == after.records[i].data) << before.records[i].uniqueId;
  }
}

// Whatever was played since, nothing of it shows through a loaded game.
TEST_F(SaveGamesTest, ALoadedGameShowsTheSameFrame) {
  constexpr int kSlot = SavedGames::kFirstPlayerSlot;
  const auto frameAfterLoading = [&] {
    SwitchTo(StateCode::MainMenu);
    SDialogLoading progress(Ui());
    progress.Open();
    Game().random.Seed(1);
    EXPECT_TRUE(Saves().LoadSavedGame(kSlot, progress).Ok());
    SwitchTo(StateCode::Game);
    Frames(3);
    const auto pixels = Device().host.Picture().pixels;
    return std::vector(pixels.begin(), pixels.end());
  };
  StartGame();
  Play(Key::TurnRight);
  Play(Key::Forward);
  const PlayerPosition position = Game().position;
  ASSERT_TRUE(Saves().SaveGame(kSlot));
  Play(Key::TurnRight);
  Play(Key::Forward, 2);
  const auto first = frameAfterLoading();
  EXPECT_EQ(Game().position.square, position.square);
  EXPECT_EQ(Game().position.angle, position.angle);
  Play(Key::TurnLeft);
  Player().AddMoney(5);
  EXPECT_TRUE(frameAfterLoading() == first);
}

TEST_F(SaveGamesTest, SavingLoadingAndRemovingByTheMenu) {
  StartGame();
  Player().AddMoney(77);
  const int money = Player().GetMoney();
  OpenFirstSlot("Save Game");
  EXPECT_EQ(Control(kRemoveId), nullptr);
  Tap(kActionId);
  EXPECT_TRUE(Shows("Game saved."));
  TapText("Ok");

  Player().AddMoney(1);
  OpenFirstSlot("Save Game");
  Tap(kActionId);
  TapText("No");
  Tap(kCancelId);
  OpenFirstSlot("Load Game");
  EXPECT_TRUE(Shows("Day 1,"));
  Tap(kActionId);
  ASSERT_TRUE(IsAt(StateCode::Game));
  EXPECT_EQ(Player().GetMoney(), money);

  OpenFirstSlot("Load Game");
  Tap(kRemoveId);
  TapText("Yes");
  TapText("Ok");
  EXPECT_EQ(Control(kActionId), nullptr);
  EXPECT_FALSE(std::filesystem::exists(PathOf(1)));
}

// On a home that has no lock, another copy of the game may save into the slot that this screen
// shows, or empty it, and so may a hand: before anything is written over it, the slot shows what
// it holds now, and asks. The other game may even look like the one listed, down to its picture
// and time.
TEST_F(SaveGamesTest, WhatIsSavedMeanwhileIsShownAndAskedAboutBeforeItIsOverwritten) {
  constexpr int kFirstSlotTextId = LoadSaveControls::kText[0];
  const struct {
    const char* what;
    bool listedEmpty;
    int button;
  } cases[] = {
      {"saving into an empty slot", true, kActionId},
      {"saving over a game", false, kActionId},
      {"removing a game", false, kRemoveId},
  };
  StartGame();
  for (const auto& test : cases) {
    ASSERT_TRUE(test.listedEmpty ? Saves().DeleteGame(1) : static_cast<bool>(Saves().SaveGame(1)));
    OpenFirstSlot("Save Game");
    Player().AddMoney(1);
    ASSERT_TRUE(Saves().SaveGame(1));
    const auto theirs = Stored(1).Serialize();
    Tap(test.button);
    if (!test.listedEmpty) TapText("Yes");
    EXPECT_TRUE(Shows("This slot has changed meanwhile.")) << test.what;
    TapText("No");
    EXPECT_TRUE(Stored(1).Serialize() == theirs) << test.what;
    EXPECT_THAT(TextOf(kFirstSlotTextId), testing::HasSubstr("Day 1,")) << test.what;
    EXPECT_NE(Control(kRemoveId), nullptr) << test.what;
    Tap(kCancelId);
  }
}

TEST_F(SaveGamesTest, ASlotEmptiedMeanwhileIsSavedIntoWithoutAnotherQuestion) {
  StartGame();
  ASSERT_TRUE(Saves().SaveGame(1));
  OpenFirstSlot("Save Game");
  ASSERT_TRUE(Saves().DeleteGame(1));
  Tap(kActionId);
  TapText("Yes");
  EXPECT_TRUE(Shows("Game saved."));
  EXPECT_TRUE(std::filesystem::exists(PathOf(1)));
}

// A face that the worlds lack can only be the save's damage, as when one byte of its name has
// changed: the game loads with the face of the player's race, shows it, and saves it from then on.
TEST_F(SaveGamesTest, ASaveWhoseFaceIsDamagedLoadsWithTheFaceOfTheRace) {
  constexpr std::string_view kFace = "bres_head_seiry2";
  const auto find = [](std::vector<uint8_t>& record, std::string_view text) {
    return std::search(record.begin(), record.end(), text.begin(), text.end());
  };
  const auto holds = [&](int slot, std::string_view text) {
    PdbFile save = Stored(slot);
    std::vector<uint8_t>& player = RecordOf(save, SaveRecord::Player);
    return find(player, text) != player.end();
  };
  NewCharacter character = CharacterChoices().Get();
  character.race = Race::Derth;
  character.faceName = kFace;
  StartGame(character);
  ASSERT_TRUE(Saves().SaveGame(1));
  Spoil(1, [&](PdbFile& save) { find(RecordOf(save, SaveRecord::Player), kFace)[4] = '4'; });
  ASSERT_TRUE(holds(1, "bres4head_seiry2"));

  OpenFirstSlot("Load Game");
  Tap(kActionId);
  ASSERT_TRUE(IsAt(StateCode::Game));
  EXPECT_EQ(Player().GetFaceName(), "bres_head00_racederth");
  EXPECT_TRUE(ShowsSomethingAt(kPortraitId));
  ASSERT_TRUE(Saves().SaveGame(2));
  EXPECT_TRUE(holds(2, "bres_head00_racederth"));
}

TEST_F(SaveGamesTest, LeavingSavesTheGameFromAnyScreen) {
  StartGame();
  Player().SetName("Wren");
  Tap(kPortraitId);
  ASSERT_TRUE(IsAt(StateCode::Inventory));
  Restart();
  SkipSplash();
  EXPECT_TRUE(Shows("the auto-saved game?"));
  EXPECT_TRUE(OutlastsAHastySelect());
  TapText("Yes");
  ASSERT_TRUE(IsAt(StateCode::Game));
  EXPECT_EQ(Player().GetName(), "Wren");
}

TEST_F(SaveGamesTest, AFailedSaveIsToldAndKeepsTheOldOne) {
  StartGame();
  ASSERT_TRUE(Saves().SaveGame(1));
  const auto before = Stored(1).Serialize();
  // No record can hold this.
  Player().SetName(std::string(kLargestSaveRecord, 'x'));
  OpenFirstSlot("Save Game");
  Tap(kActionId);
  TapText("Yes");
  EXPECT_TRUE(Shows("could not be saved"));
  EXPECT_TRUE(OutlastsAHastySelect());
  EXPECT_TRUE(Stored(1).Serialize() == before);
}

// What lies on a map is saved in the map's record, which grows past any other record: a floor of
// 360,000 arrows takes more than a mebibyte.
TEST_F(SaveGamesTest, AMapWithAGreatDealOnItsFloorIsSavedOnClosingAndLoads) {
  constexpr int kPiles = 6;
  constexpr int kArrowsInAPile = 60'000;
  const auto arrowsOnTheMap = [&] {
    int arrows = 0;
    for (const SItemContainer& pile : Game().place.GetCurrentMap()->Containers()) {
      arrows += pile.CountType(Game().content.itemTypes.FindType("base_goblinarrow"));
    }
    return arrows;
  };
  StartGame();
  SRandom dice;
  for (int i = 0; i < kPiles; ++i) {
    Game().place.GetCurrentMap()->AddContainer()->AddItems(
        Game().content.itemTypes.FindType("base_goblinarrow"), kArrowsInAPile, dice);
  }
  const int before = arrowsOnTheMap();
  ASSERT_GE(before, kPiles * kArrowsInAPile);

  Restart();
  SkipSplash();
  ASSERT_TRUE(OutlastsAHastySelect());
  TapText("Yes");
  ASSERT_TRUE(IsAt(StateCode::Game)) << Text();
  EXPECT_EQ(arrowsOnTheMap(), before);
}

// Said once, by whoever ends the program, with what is in the way.
TEST_F(SaveGamesTest, AnAutomaticSaveThatFailsIsTold) {
  std::filesystem::create_directories(PathOf(SavedGames::kAutoSaveSlot));
  StartGame();
  EXPECT_EQ(App().End(), "the game in progress could not be saved: ValdruneSave0.pdb is a folder");
  EXPECT_EQ(App().End(), std::nullopt);
  EXPECT_THAT(Device().host.notes, testing::IsEmpty());
}

// The closing save writes only into a copy that it makes. What stands at the copy's first name,
// which anyone may foresee once the game has started, keeps it from nothing: put there after the
// exit question promised the save, it is left as it was, and the game is saved under another
// name. A hard link of the player's file there is a plain file of the game's user with the game's
// id, which only a copy of its own can be, and goes: it is only a name, and the file keeps what it
// holds. Another user's file there needs root.
TEST_F(SaveGamesTest, WhatStandsAtTheClosingSavesCopyIsLeftAsItWasAndTheGameIsSaved) {
  const std::filesystem::path home = Device().folders.home;
  const std::filesystem::path copy =
      home / CopyName(SlotFileName(SavedGames::kAutoSaveSlot), getpid());
  const std::filesystem::path theirs = Device().temp.Path() / "letter.txt";
  std::ofstream(theirs) << "Dear Wren";
  const auto anotherUsersFile = [&] {
    std::ofstream(copy) << "theirs";
    ASSERT_EQ(chown(copy.c_str(), kAnotherUser, kAnotherUsersGroup), 0);
  };
  const struct {
    const char* what;
    std::function<void()> make;
    bool goes = false;
    bool asRoot = false;
  } cases[] = {
      {"a link of the player's file", [&] { std::filesystem::create_hard_link(theirs, copy); },
       true},
      {"a folder", [&] { std::filesystem::create_directory(copy); }},
      {"a symbolic link", [&] { std::filesystem::create_symlink(theirs, copy); }},
      {"a pipe", [&] { ASSERT_EQ(mkfifo(copy.c_str(), 0600), 0); }},
      {"another user's file", anotherUsersFile, false, true},
  };
  for (const auto& [what, make, goes, asRoot] : cases) {
    if (asRoot && geteuid() != 0) continue;
    SCOPED_TRACE(what);
    std::filesystem::remove(copy);
    std::filesystem::remove(PathOf(SavedGames::kAutoSaveSlot));
    Restart();
    SkipSplash();
    StartGame();
    Screen().SetStaySuspended(true);
    SwitchTo(StateCode::MainMenu);
    TapText("Exit");
    ASSERT_EQ(Text(),
              "Are you sure you want to exit? The active game will be saved. | Yes | No | ");
    make();
    struct stat before {};
    ASSERT_EQ(lstat(copy.c_str(), &before), 0);
    Answer("Yes");
    Frames(5);
    ASSERT_FALSE(IsRunning());
    EXPECT_EQ(App().End(), std::nullopt);
    EXPECT_TRUE(Saves().ReadSlotInfo(SavedGames::kAutoSaveSlot));
    struct stat after {};
    EXPECT_EQ(lstat(copy.c_str(), &after), goes ? -1 : 0);
    if (!goes) {
      EXPECT_EQ(after.st_ino, before.st_ino);
      EXPECT_EQ(after.st_mode, before.st_mode);
      EXPECT_EQ(after.st_uid, before.st_uid);
      EXPECT_EQ(after.st_size, before.st_size);
      EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
      EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    }
    std::ifstream read(theirs);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(read), {}), "Dear Wren");
    std::filesystem::remove_all(copy);
  }
}

// Once the file is in the slot's place, a failure to sync its folder does not say that the slot
// is as it was: the slot holds the new game, and may lose it to a power cut. The terminal is told
// what the disk said.
TEST_F(SaveGamesTest, ASaveWhoseFolderCannotBeSyncedSaysThatItIsInPlace) {
  const std::string home = Device().folders.home.string();
  const std::string diskSaid = "the home folder is on a disk that reports an input or output error";
  StartGame();
  Player().SetName("Wren");
  OpenFirstSlot("Save Game");
  EXPECT_TRUE(PassesWhileSyncFails(Device().handheld.homeFolder.Descriptor(), [&] {
    Tap(kActionId);
    EXPECT_EQ(Text(),
              "The game has been saved, but the disk reports an error. A power cut may lose it. | "
              "Ok | ");
    EXPECT_TRUE(OutlastsAHastySelect());
    EXPECT_THAT(Device().host.notes,
                testing::ElementsAre("the game was saved, but the home folder could not be "
                                     "synced, so a power cut may lose it: " +
                                     diskSaid + " (the home folder is " + home + ")"));
    const auto saved = Saves().ReadSlotInfo(1);
    ASSERT_TRUE(saved);
    EXPECT_FALSE(saved->damaged);
    EXPECT_EQ(App().End(),
              "the game in progress was saved, but the home folder could not be synced, so a "
              "power cut may lose it: " +
                  diskSaid);
    EXPECT_TRUE(App().IsSavedUnsurely());
  }));
  EXPECT_TRUE(Saves().ReadSlotInfo(SavedGames::kAutoSaveSlot));
}

// A home that the start could write in refuses the saves later: each says why, and the old save
// stays. Marked to stay, the folder refuses as a read-only disk does, even to root.
TEST_F(SaveGamesTest, ASaveThatTheDiskRefusesSaysWhy) {
  const std::filesystem::path home = Device().folders.home;
  StartGame();
  ASSERT_TRUE(Saves().SaveGame(1));
  const auto before = Stored(1).Serialize();
  if (!MarkToStay(home, true)) GTEST_SKIP() << "no folder can be marked immutable here";
  struct Unmark {
    const std::filesystem::path& folder;
    ~Unmark() { EXPECT_TRUE(MarkToStay(folder, false)); }
  };
  std::optional<std::string> lost;
  {
    const Unmark unmark{home};
    OpenFirstSlot("Save Game");
    Tap(kActionId);
    TapText("Yes");
    EXPECT_EQ(TextToItsEnd(*this),
              "The game could not be saved. The slot is as it was. The home folder " +
                  home.string() + " is read-only. | Ok | ");
    lost = App().End();
  }
  EXPECT_THAT(Device().host.notes,
              testing::ElementsAre("the game could not be saved: the home folder is read-only "
                                   "(the home folder is " +
                                   home.string() + ")"));
  EXPECT_EQ(lost, "the game in progress could not be saved: the home folder is read-only");
  EXPECT_TRUE(Stored(1).Serialize() == before);
}

// A copy that a failed save could not take away again stays until the slot is saved again, so
// the terminal is told where it is, beside what refused the save.
TEST_F(SaveGamesTest, ASaveThatLeavesItsCopyNamesIt) {
  const std::filesystem::path home = Device().folders.home;
  if (!MarkAppendOnly(home, true)) GTEST_SKIP() << "nothing can be marked append-only here";
  EXPECT_TRUE(MarkAppendOnly(home, false));
  const std::string copy = CopyName(SlotFileName(1), getpid());
  StartGame();
  OpenFirstSlot("Save Game");
  MarkAppendOnlyOnceOpened(SlotFileName(1));
  Tap(kActionId);
  EXPECT_TRUE(MarkAppendOnly(home, false));
  EXPECT_EQ(TextToItsEnd(*this),
            "The game could not be saved. The slot is as it was. The home folder " + home.string() +
                " is append-only. | Ok | ");
  const std::string inHome = " (the home folder is " + home.string() + ")";
  EXPECT_THAT(
      Device().host.notes,
      testing::ElementsAre("the copy " + copy + " could not be removed" + inHome,
                           "the game could not be saved: the home folder is append-only" + inHome));
  EXPECT_TRUE(std::filesystem::exists(home / copy));
  EXPECT_FALSE(std::filesystem::exists(PathOf(1)));

  ASSERT_TRUE(Saves().SaveGame(1));
  EXPECT_FALSE(std::filesystem::exists(home / copy));
}

// A save that is never built writes nothing, so it leaves no copy to name: the copy that an
// earlier write left is not told of again as this one's.
TEST_F(SaveGamesTest, ASaveThatWroteNothingNamesNoCopyThatAnEarlierOneLeft) {
  const std::filesystem::path home = Device().folders.home;
  if (!MarkAppendOnly(home, true)) GTEST_SKIP() << "nothing can be marked append-only here";
  EXPECT_TRUE(MarkAppendOnly(home, false));
  StartGame();
  MarkAppendOnlyOnceOpened(SlotFileName(1));
  EXPECT_FALSE(Saves().SaveGame(1));
  EXPECT_TRUE(MarkAppendOnly(home, false));
  ASSERT_FALSE(Device().handheld.homeFolder.LeftCopy().empty());
  Device().host.notes.clear();
  // The slot's database is being written already, so this save cannot even be begun.
  ASSERT_EQ(
      Device().handheld.data.DmCreateDatabase(0, SlotDatabaseName(2), kSaveGameCode, kSaveGameCode),
      SysError::None);
  EXPECT_FALSE(Saves().SaveGame(2));
  EXPECT_THAT(Device().host.notes, testing::IsEmpty());
}

constexpr char kWillBeSaved[] =
    "Are you sure you want to exit? The active game will be saved. | Yes | No | ";
constexpr char kWillNotBeSaved[] =
    "Are you sure you want to exit? The active game will not be saved. | Yes | No | ";

// What the start found is told of once; the exit question looks again each time it is asked.
TEST_F(SaveGamesTest, TheExitQuestionSaysWhatLeavingWillDoWhenItIsAsked) {
  const std::filesystem::path home = Device().folders.home;
  const std::filesystem::path autoSave = PathOf(SavedGames::kAutoSaveSlot);
  RestartOn(BlockedAutoSave{home.string(), "ValdruneSave0.pdb is a folder"});
  SkipSplash();
  AnswerBoxWithinTheScreen(*this);
  StartGame();
  Screen().SetStaySuspended(true);
  SwitchTo(StateCode::MainMenu);
  const auto asked = [this] {
    TapText("Exit");
    std::string question = Text();
    Answer("No");
    return question;
  };
  EXPECT_EQ(asked(), kWillBeSaved);
  std::filesystem::create_directory(autoSave);
  EXPECT_EQ(asked(), kWillNotBeSaved);
  std::filesystem::remove(autoSave);
  EXPECT_EQ(asked(), kWillBeSaved);
  // Where the closing save would make its copy first: it makes it under another name.
  const std::filesystem::path copy = autoSave.string() + "." + std::to_string(getpid()) + ".tmp";
  ASSERT_EQ(mkfifo(copy.c_str(), 0600), 0);
  EXPECT_EQ(asked(), kWillBeSaved);
  // A home marked during play: one that takes new files but lets none be renamed refuses the save
  // as surely as one that takes nothing.
  if (MarkToStay(home, true)) {
    EXPECT_EQ(asked(), kWillNotBeSaved);
    EXPECT_TRUE(MarkToStay(home, false));
  }
  if (MarkAppendOnly(home, true)) {
    EXPECT_EQ(asked(), kWillNotBeSaved);
    EXPECT_TRUE(MarkAppendOnly(home, false));
  }
  EXPECT_EQ(asked(), kWillBeSaved);

  TapText("Exit");
  Answer("Yes");
  Frames(5);
  ASSERT_FALSE(IsRunning());
  EXPECT_EQ(App().End(), std::nullopt);
  EXPECT_FALSE(App().IsLossAccepted());
  const auto saved = Saves().ReadSlotInfo(SavedGames::kAutoSaveSlot);
  ASSERT_TRUE(saved);
  EXPECT_FALSE(saved->damaged);
  EXPECT_TRUE(std::filesystem::is_fifo(copy));
}

// The player was told, so only the terminal hears of it again.
TEST_F(SaveGamesTest, LeavingOnBeingToldThatTheGameWillNotBeSavedLosesItKnowingly) {
  StartGame();
  std::filesystem::create_directory(PathOf(SavedGames::kAutoSaveSlot));
  Screen().SetStaySuspended(true);
  SwitchTo(StateCode::MainMenu);
  TapText("Exit");
  EXPECT_EQ(Text(), kWillNotBeSaved);
  Answer("Yes");
  Frames(5);
  ASSERT_FALSE(IsRunning());
  EXPECT_TRUE(App().IsLossAccepted());
  EXPECT_EQ(App().End(), "the game in progress could not be saved: ValdruneSave0.pdb is a folder");
}

// A damaged save is said to be replaced on leaving only where a save can replace it.
TEST_F(SaveGamesTest, ADamagedAutoSaveIsSaidToBeReplacedOnlyWhereItCanBe) {
  const std::filesystem::path home = Device().folders.home;
  std::ofstream(PathOf(SavedGames::kAutoSaveSlot)) << "damaged";
  Restart();
  SkipSplash();
  EXPECT_TRUE(Shows("Leaving a game will replace it.")) << Text();
  if (!MarkToStay(home, true)) GTEST_SKIP() << "no folder can be marked immutable here";
  Restart();
  SkipSplash();
  EXPECT_TRUE(Shows("Leaving a game will not replace it.")) << Text();
  EXPECT_TRUE(MarkToStay(home, false));
}

// The start warns that the slot's file cannot be replaced; then the main menu tells that the save
// in it is damaged, and that leaving will not replace it.
TEST_F(SaveGamesTest, ADamagedAutoSaveThatCannotBeReplacedIsToldOfAfterTheWarning) {
  const std::filesystem::path home = Device().folders.home;
  const std::filesystem::path autoSave = PathOf(SavedGames::kAutoSaveSlot);
  std::ofstream(autoSave) << std::string(100, 'x');
  if (!MarkToStay(autoSave, true)) GTEST_SKIP() << "no file can be marked immutable here";
  struct Unmark {
    const std::filesystem::path& file;
    ~Unmark() { EXPECT_TRUE(MarkToStay(file, false)); }
  } const unmark{autoSave};
  const std::optional<SaveWarning> warning =
      FindSaveWarning(HomeFolder::Claim(home, GameUseOfHome()).value());
  ASSERT_TRUE(warning);
  RestartOn(*warning);
  SkipSplash();
  EXPECT_TRUE(OutlastsAHastySelect());
  EXPECT_EQ(TextToItsEnd(*this),
            "In the home folder " + home.string() +
                " ValdruneSave0.pdb cannot be replaced, so the game in progress cannot be "
                "saved at closing. Quit to mend it, or save in a slot before you leave. | "
                "Ok | ");
  TapText("Ok");
  EXPECT_EQ(Text(),
            "The auto-saved game is damaged and cannot be loaded. Leaving a game will not replace "
            "it. | Ok | ");
}

// In a home that others may write in, another user's saves are theirs, as root too, though they
// have the slots' names: the start tells that the game in progress cannot be saved at closing, the
// main menu offers no automatic save, a slot lists as empty and its box names their file when a
// save there is refused, and neither file is replaced, in the slot or at closing.
TEST_F(SaveGamesTest, AnotherUsersSavesInASharedHomeAreNeitherOfferedNorReplaced) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can act as another user";
  constexpr int kFirstSlotTextId = LoadSaveControls::kText[0];
  const std::filesystem::path home = Device().folders.home;
  ASSERT_EQ(chmod(Device().temp.Path().c_str(), 0755), 0);
  ASSERT_EQ(chmod(home.c_str(), 01777), 0);
  StartGame();
  ASSERT_TRUE(Saves().SaveGame(SavedGames::kAutoSaveSlot));
  ASSERT_TRUE(Saves().SaveGame(1));
  struct Theirs {
    std::filesystem::path file;
    std::vector<uint8_t> bytes;
    std::filesystem::file_time_type changed;
  };
  std::vector<Theirs> theirs;
  for (const int slot : {SavedGames::kAutoSaveSlot, 1}) {
    ASSERT_EQ(chown(PathOf(slot).c_str(), kAnotherUser, kAnotherUsersGroup), 0);
    theirs.push_back({PathOf(slot), Stored(slot).Serialize().value(),
                      std::filesystem::last_write_time(PathOf(slot))});
  }

  const std::optional<SaveWarning> warning =
      FindSaveWarning(HomeFolder::Claim(home, GameUseOfHome()).value());
  ASSERT_TRUE(warning);
  EXPECT_EQ(TerminalText(*warning),
            "ValdruneSave0.pdb is another user's, so the game in progress cannot be saved at "
            "closing (the home folder is " +
                home.string() + ")");
  RestartOn(*warning);
  SkipSplash();
  EXPECT_TRUE(OutlastsAHastySelect());
  EXPECT_EQ(TextToItsEnd(*this),
            "In the home folder " + home.string() +
                " ValdruneSave0.pdb is another user's, so the game in progress cannot be "
                "saved at closing. Quit to mend it, or save in a slot before you leave. | "
                "Ok | ");
  TapText("Ok");
  EXPECT_THAT(Text(), testing::Not(testing::HasSubstr("auto-saved")));
  EXPECT_FALSE(Saves().ReadSlotInfo(SavedGames::kAutoSaveSlot));

  StartGame();
  OpenFirstSlot("Save Game");
  EXPECT_EQ(TextOf(kFirstSlotTextId), "- empty -");
  Tap(kActionId);
  EXPECT_TRUE(OutlastsAHastySelect());
  EXPECT_EQ(TextToItsEnd(*this),
            "The game could not be saved. The slot is as it was. In the home folder " +
                home.string() + " ValdruneSave1.pdb is another user's. | Ok | ");
  TapText("Ok");
  EXPECT_EQ(App().End(),
            "the game in progress could not be saved: ValdruneSave0.pdb is another user's");
  for (const Theirs& each : theirs) {
    SCOPED_TRACE(each.file);
    EXPECT_EQ(PdbFile::Read(each.file).value().Serialize().value(), each.bytes);
    EXPECT_EQ(std::filesystem::last_write_time(each.file), each.changed);
    struct stat status {};
    ASSERT_EQ(stat(each.file.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, kAnotherUser);
  }
  for (const auto& entry : std::filesystem::directory_iterator(home)) {
    EXPECT_NE(entry.path().extension(), ".tmp") << "a copy was left: " << entry.path();
  }
}

// The exit question builds the closing save to learn how much room it needs, and then abandons it:
// no file is written, no number is drawn, and the game is saved as it would have been.
TEST_F(SaveGamesTest, AskingWhetherLeavingSavesTheGameChangesNothing) {
  constexpr uint32_t kSeed = 7;
  constexpr int kLimit = 1 << 30;
  StartGame();
  Play(Key::TurnLeft);
  Play(Key::Forward, 3);
  ASSERT_TRUE(Saves().SaveGame(1));
  const std::vector<std::string> before = NamesInHome();
  Screen().SetStaySuspended(true);
  SwitchTo(StateCode::MainMenu);
  Game().random.Seed(kSeed);
  for (int asked = 0; asked < 3; ++asked) {
    TapText("Exit");
    ASSERT_EQ(Text(), kWillBeSaved);
    Answer("No");
  }
  SRandom unasked(kSeed);
  EXPECT_EQ(Game().random.Next(kLimit), unasked.Next(kLimit));
  EXPECT_EQ(NamesInHome(), before);

  ASSERT_TRUE(Saves().SaveGame(2));
  ExpectSavedAlike(1, 2);
}

class FullDiskTest : public SmallDisk, public GameTest {
 protected:
  FullDiskTest() { LeaveTemporaryFolders(); }
};

// The closing save would fail with a full-disk box, and the game in progress would be lost.
TEST_F(FullDiskTest, TheExitQuestionOnADiskThatFilledDuringPlaySaysThatTheGameWillNotBeSaved) {
  if (!IsMounted()) GTEST_SKIP() << WhyNotMounted();
  StartGame();
  Screen().SetStaySuspended(true);
  SwitchTo(StateCode::MainMenu);
  TapText("Exit");
  EXPECT_EQ(Text(), kWillBeSaved);
  Answer("No");
  Fill();
  TapText("Exit");
  EXPECT_EQ(Text(), kWillNotBeSaved);
  Answer("Yes");
  Frames(5);
  ASSERT_FALSE(IsRunning());
  EXPECT_EQ(App().End(),
            "the game in progress could not be saved: the home folder is on a full disk");
}

class RoomForASaveTest : public SmallDisk,
                         public GameTest,
                         public testing::WithParamInterface<SmallDisk::Kind> {
 protected:
  RoomForASaveTest() : SmallDisk(GetParam()) { LeaveTemporaryFolders(); }
};

// The start and the damaged save's notice ask for the room of a new game's save, maps and all,
// and the exit question for the room of the game's own save. So what is said is what leaving does:
// on a disk with room for the save and little more, and on one with a block less, which still holds
// the format's least (its header, its records' entries and the picture) but no new game's save. On
// a disk of 1 KiB blocks, that block less is room for a save without its maps.
TEST_P(RoomForASaveTest, WhatIsSaidOfLeavingFollowsTheRoomThatTheGamesSaveNeeds) {
  if (!IsMounted()) GTEST_SKIP() << WhyNotMounted();
  const std::filesystem::path home = Device().folders.home;
  const std::filesystem::path autoSave = home / SlotFileName(SavedGames::kAutoSaveSlot);
  StartGame();
  ASSERT_TRUE(App().Saves().SaveGame(1));
  const size_t saveBytes = std::filesystem::file_size(home / SlotFileName(1));
  ASSERT_TRUE(App().Saves().DeleteGame(1));
  // The game is left before the disk fills, and each start finds it full.
  Restart();
  const size_t block = BlockSize();
  const size_t saveBlocks = (saveBytes + block - 1) / block;
  // Else a block less than the save would not hold the format's least, and the cases would not
  // tell this world's least save from it.
  ASSERT_GT(saveBlocks, (kLeastSaveBytes + block - 1) / block);
  const struct {
    size_t room;
    bool saved;
  } cases[] = {{saveBlocks * block, true}, {(saveBlocks - 1) * block, false}};
  for (const auto& [room, saved] : cases) {
    SCOPED_TRACE(room);
    std::ofstream(autoSave) << "damaged";
    LeaveRoom(room);
    ASSERT_EQ(FreeBytes(), room);
    Restart();
    SkipSplash();
    if (!saved) {
      EXPECT_THAT(Device().host.notes,
                  testing::Contains("the home folder is on a full disk, so no game can be saved "
                                    "(the home folder is " +
                                    home.string() + ")"));
      EXPECT_TRUE(OutlastsAHastySelect());
      EXPECT_EQ(TextToItsEnd(*this), "The home folder " + home.string() +
                                         " is on a full disk, so no game can be saved. Quit to "
                                         "mend it, or play on without saving. | Ok | ");
      TapText("Ok");
    }
    EXPECT_EQ(Text(), saved ? "The auto-saved game is damaged and cannot be loaded. Leaving a game "
                              "will replace it. | Ok | "
                            : "The auto-saved game is damaged and cannot be loaded. Leaving a game "
                              "will not replace it. | Ok | ");
    EXPECT_TRUE(OutlastsAHastySelect());
    TapText("Ok");
    StartGame();
    Screen().SetStaySuspended(true);
    SwitchTo(StateCode::MainMenu);
    TapText("Exit");
    EXPECT_EQ(Text(), saved ? kWillBeSaved : kWillNotBeSaved);
    Answer("Yes");
    Frames(5);
    ASSERT_FALSE(IsRunning());
    if (saved) {
      EXPECT_EQ(App().End(), std::nullopt);
      EXPECT_EQ(std::filesystem::file_size(autoSave), saveBytes);
      const auto info = App().Saves().ReadSlotInfo(SavedGames::kAutoSaveSlot);
      EXPECT_TRUE(info && !info->damaged);
    } else {
      EXPECT_EQ(App().End(),
                "the game in progress could not be saved: the home folder is on a full disk");
      std::ifstream read(autoSave);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(read), {}), "damaged");
    }
  }
}
INSTANTIATE_TEST_SUITE_P(OnEachDisk, RoomForASaveTest,
                         testing::Values(SmallDisk::Kind::Pages, SmallDisk::Kind::SmallBlocks),
                         [](const testing::TestParamInfo<SmallDisk::Kind>& disk) {
                           return disk.param == SmallDisk::Kind::Pages ? "Pages" : "SmallBlocks";
                         });

// The least save counts all that a new game's save holds, its maps among them: no new game saves
// fewer bytes, whatever its race, class, skills, name or luck, and measuring it again draws none of
// the game's numbers, writes no file, and leaves the game to be saved as it would have been.
TEST_F(SaveGamesTest, NoNewGameSavesFewerBytesThanTheLeastSave) {
  const size_t least = App().Saves().LeastSaveSize();
  std::optional<size_t> smallest;
  const auto expectNoFewer = [&](const NewCharacter& character, uint32_t seed) {
    StartGame(character, seed);
    EXPECT_EQ(Saves().SaveGame(1).outcome, SaveOutcome::Saved);
    const size_t bytes = std::filesystem::file_size(PathOf(1));
    SCOPED_TRACE(testing::Message() << static_cast<int>(character.race) << " "
                                    << character.name.size() << " " << seed);
    EXPECT_LE(least, bytes);
    smallest = std::min(smallest.value_or(bytes), bytes);
  };
  // The skills whose kit is among the smallest: a shield for Block, one sword for Light Weapon with
  // Dual Wield, a cudgel for Heavy Weapon, money for Persuade and a gem for Mercantile.
  constexpr std::array kFewItems{Skill::Persuade,    Skill::Block,     Skill::LightWeapon,
                                 Skill::HeavyWeapon, Skill::DualWield, Skill::Mercantile};
  constexpr uint32_t kFirstSeed = 1;
  for (const uint32_t seed : {kFirstSeed, 2U, 77U}) {
    for (const Race race : kPlayerRaces) {
      for (const CharClass charClass : {CharClass::None, CharClass::Fighter, CharClass::Thief}) {
        CharacterChoices choices;
        choices.SetName(seed == kFirstSeed ? "" : std::string(50, 'W'));
        choices.SetRace(race, "");
        choices.ApplyClass(charClass);
        expectNoFewer(choices.Get(), seed);
      }
      CharacterChoices choices;
      choices.SetName("");
      choices.SetRace(race, "");
      for (int slot = 0; slot < std::ssize(kFewItems); ++slot) {
        choices.SetPrimarySkill(slot, kFewItems[slot]);
      }
      expectNoFewer(choices.Get(), seed);
    }
  }
  // What it leaves out of the smallest: the quest that the start's script gives, and the items
  // that the skills bring, all but the boots that come with any.
  constexpr size_t kLeftOut = 112;
  EXPECT_GE(least + kLeftOut, *smallest) << least << " " << *smallest;

  Play(Key::Forward);
  ASSERT_TRUE(Saves().SaveGame(1));
  const std::vector<std::string> before = NamesInHome();
  constexpr uint32_t kSeed = 11;
  constexpr int kLimit = 1 << 30;
  Game().random.Seed(kSeed);
  EXPECT_EQ(App().Saves().MeasureLeastSave(), least);
  EXPECT_EQ(Game().random.Next(kLimit), SRandom(kSeed).Next(kLimit));
  EXPECT_EQ(NamesInHome(), before);
  ASSERT_TRUE(Saves().SaveGame(2));
  ExpectSavedAlike(1, 2);
}

// The screen counts it as empty and keeps it as it is; the player and the host are told what is in
// the way.
TEST_F(SaveGamesTest, AFolderInASlotsPlaceIsListedAsEmptyAndNamedWhenSavingFails) {
  constexpr int kFirstSlotTextId = LoadSaveControls::kText[0];
  const std::string home = Device().folders.home.string();
  std::filesystem::create_directories(PathOf(1) / "inside");
  StartGame();
  OpenFirstSlot("Save Game");
  EXPECT_EQ(TextOf(kFirstSlotTextId), "- empty -");
  Tap(kActionId);
  EXPECT_TRUE(OutlastsAHastySelect());
  EXPECT_EQ(TextToItsEnd(*this),
            "The game could not be saved. The slot is as it was. In the home folder " + home +
                " ValdruneSave1.pdb is a folder. | Ok | ");
  TapText("Ok");
  EXPECT_EQ(TextOf(kFirstSlotTextId), "- empty -");
  EXPECT_THAT(Device().host.notes,
              testing::ElementsAre("the game could not be saved: ValdruneSave1.pdb is a folder "
                                   "(the home folder is " +
                                   home + ")"));
  EXPECT_TRUE(std::filesystem::is_directory(PathOf(1) / "inside"));
}

TEST_F(SaveGamesTest, WhatIsNoSavedGameCountsAsDamaged) {
  const Damage damages[] = {
      Without(SaveRecord::SlotInfo),
      CutShort(SaveRecord::SlotInfo),
      [](PdbFile& save) { RecordOf(save, SaveRecord::SlotInfo)[2] = 254; },  // the third tag
      [](PdbFile& save) { RecordOf(save, SaveRecord::SlotInfo)[4] = 2; },    // the picture's length
      [](PdbFile& save) { save.header.type = kGameCreator; },
  };
  StartGame();
  for (const Damage& damage : damages) {
    ASSERT_TRUE(Saves().SaveGame(1));
    ASSERT_TRUE(Saves().ReadSlotInfo(1));
    Spoil(1, damage);
    const auto info = Saves().ReadSlotInfo(1);
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->damaged);
    EXPECT_THAT(info->mapName, testing::IsEmpty());
  }
  ASSERT_TRUE(Saves().DeleteGame(1));
  EXPECT_FALSE(Saves().ReadSlotInfo(1));
}

TEST_F(SaveGamesTest, ASaveThatLacksARecordLeavesTheRunningGameAlone) {
  StartGame();
  ASSERT_TRUE(Saves().SaveGame(1));
  Spoil(1, Without(SaveRecord::Player));
  Player().SetName("Wren");
  OpenFirstSlot("Load Game");
  Tap(kActionId);
  EXPECT_TRUE(Shows("is damaged"));
  EXPECT_TRUE(OutlastsAHastySelect());
  TapText("Ok");
  ChooseFromMenu("Continue game");
  EXPECT_TRUE(IsAt(StateCode::Game));
  EXPECT_EQ(Player().GetName(), "Wren");
}

TEST_F(SaveGamesTest, AHalfLoadedGameIsNeverSavedOverAGoodOne) {
  using enum SaveRecord;
  for (const SaveRecord record : {NameLists, FirstWorld, Globals, Player, GameScreen}) {
    StartGame();
    ASSERT_TRUE(Saves().SaveGame(SavedGames::kAutoSaveSlot));
    const auto autoSave = Stored(SavedGames::kAutoSaveSlot).Serialize();
    ASSERT_TRUE(Saves().SaveGame(1));
    Spoil(1, CutShort(record));
    OpenFirstSlot("Load Game");
    Tap(kActionId);
    EXPECT_TRUE(Shows("is damaged")) << static_cast<int>(record);
    EXPECT_TRUE(OutlastsAHastySelect());
    TapText("Ok");
    EXPECT_TRUE(IsAt(StateCode::MainMenu));
    Restart();
    EXPECT_TRUE(Stored(SavedGames::kAutoSaveSlot).Serialize() == autoSave);
  }
}

TEST_F(SaveGamesTest, ADamagedWorldIsNamed) {
  Device().Install(GameDatabase("ValdruneBase", {{3000, {1, 2, 3}}}));
  ChooseFromMenu("Start new game");
  EXPECT_TRUE(Shows("ValdruneBase in the home folder is damaged"));
}

// Told at the start, before a whole game is played and lost at its end. A damaged save is told of
// by the main menu and replaced at closing; a home that cannot be written is all that is said.
TEST(SaveWarningTest, WhatKeepsTheGameInProgressFromBeingSavedIsFoundAtTheStart) {
  const TempFolder temp;
  const std::filesystem::path home = temp.Path() / "home";
  const std::filesystem::path autoSave = home / SlotFileName(SavedGames::kAutoSaveSlot);
  const auto warningOf = [&] { return FindSaveWarning(HomeFolder::Claim(home, {}).value()); };

  EXPECT_EQ(warningOf(), std::nullopt);
  std::ofstream(autoSave) << "damaged";
  EXPECT_EQ(warningOf(), std::nullopt);
  std::filesystem::remove(autoSave);
  std::filesystem::create_directory(autoSave);
  const std::optional<SaveWarning> blocked = warningOf();
  ASSERT_TRUE(blocked && std::holds_alternative<BlockedAutoSave>(*blocked));
  EXPECT_EQ(std::get<BlockedAutoSave>(*blocked).folder, home.string());
  EXPECT_EQ(std::get<BlockedAutoSave>(*blocked).obstacle, "ValdruneSave0.pdb is a folder");
  EXPECT_EQ(TerminalText(*blocked),
            "ValdruneSave0.pdb is a folder, so the game in progress cannot be saved at closing "
            "(the home folder is " +
                home.string() + ")");

  if (!MarkToStay(home, true)) GTEST_SKIP() << "no folder can be marked immutable here";
  const std::optional<SaveWarning> unwritable = warningOf();
  EXPECT_TRUE(MarkToStay(home, false));
  ASSERT_TRUE(unwritable && std::holds_alternative<UnwritableHome>(*unwritable));
  EXPECT_EQ(std::get<UnwritableHome>(*unwritable).fault, "is read-only");
  EXPECT_EQ(TerminalText(*unwritable),
            "the home folder is read-only, so no game can be saved (the home folder is " +
                home.string() + ")");

  // Marked after the folder was asked, and found in the slot's place: still the home's own fault,
  // never "In the home folder ... the home folder is append-only".
  std::filesystem::remove(autoSave);
  const std::optional<HomeFolder> claimed = HomeFolder::Claim(home, {});
  ASSERT_TRUE(claimed && !claimed->WriteFault());
  ASSERT_TRUE(MarkAppendOnly(home, true));
  const std::optional<SaveWarning> marked = FindSaveWarning(*claimed);
  EXPECT_TRUE(MarkAppendOnly(home, false));
  ASSERT_TRUE(marked && std::holds_alternative<UnwritableHome>(*marked));
  EXPECT_EQ(std::get<UnwritableHome>(*marked).fault, "is append-only");
}

}  // namespace
