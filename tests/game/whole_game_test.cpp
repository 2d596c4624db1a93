// The whole island, from the splash screen through the town's every service, the wood, the islet,
// the barrow and its caves to the closing scene and the credits, played by keys and pen alone. The
// player's eyes are the only thing that reads the game: where things stand, what a grid or a dialog
// shows, and how the fight goes.

#include <string>
#include <string_view>

#include "data/player/player.h"
#include "game/events/prompts.h"
#include "game/game_components.h"
#include "game/panel/game_panel.h"
#include "game/time/game_clock.h"
#include "support/adventurer.h"
#include "ui/control_ids.h"
#include "world/database/world_db.h"
#include "world/database/world_db_set.h"

namespace {

// Nights of dawdling: more than the two days that the fish keeps.
constexpr int kNights = 7;
constexpr int kMinutesTheFishKeeps = 48 * 60;

class WholeGameTest : public AdventureTest {
 protected:
  void Begin();
  void Cellar();
  void Inn();
  void Town();
  void Gorsewood();
  void LittleMercy();
  void Crypt();
  void DownToTheCaves();
  void Caves();
  void Home();
  void Menus();
  void FishErrand();
  void MarkAndRecall();
  void Jail();
  void ExitAndComeBack();

  // Captain Barnaby's Puffin, from the end of the pier.
  void SailToLittleMercy() {
    WalkTo("base_at_captain", North);
    Converse({"Cast off."});
    ASSERT_TRUE(Control(kSailId)) << Text();
    Tap(kSailId);
    DismissMessages();
  }
};

void WholeGameTest::Begin() {
  // The start: a character of the default race and class, and the intro's pages, though another
  // race, class and skill are looked at first. The name is the newcomer's own, typed on the
  // screen's keyboard, and the face is the next one along.
  OpenCreation();
  for (const auto& [button, choice] : {std::pair{"Change", "Seiry"}, {"Select", "Mage"}}) {
    TapText(button);
    TapText(choice);
    Tap(kCancelId);
  }
  Tap(kFirstSkillSlotId);
  ASSERT_TRUE(Control(kCancelId)) << Text();
  Tap(kCancelId);
  Rename("Wren");
  ASSERT_TRUE(IsAt(StateCode::Creation)) << Text();
  EXPECT_TRUE(Shows("Wren")) << Text();
  Tap(kNextFaceId);
  Tap(kOkId);
  ASSERT_TRUE(IsAt(StateCode::Game));
  EXPECT_EQ(Player().GetName(), "Wren");
  EXPECT_EQ(Player().GetFaceName(), "bres_head00_racenogur");
  EXPECT_EQ(Player().GetRace(), Race::Etherim);
  EXPECT_THAT(DismissMessages(), testing::HasSubstr("lampkeeper's tower"));

  // The lampkeeper gives the first errand.
  WalkTo("base_at_tower", West);
  Talk();
  ASSERT_TRUE(IsAt(StateCode::Conversation)) << Text();
  Say("Where do I start?");
  Leave();
  EXPECT_TRUE(Player().HasQuest("base_quest_oil"));

  // The pages of the character: the pack and what is worn, the journal, the spells, and every page
  // of the sheet.
  OpenInventory();
  Tap(kShowEquipmentId);
  Tap(kShowInfoId);
  for (const int tab : {kJournalTabId, kSpellsTabId, kSheetTabId}) Tap(tab);
  for (const int page : kSheetTabIds) Tap(page);
  const std::string face = Player().GetFaceName();
  Tap(kChangeFaceId);
  Tap(kFaceSelectNextId);
  Tap(kCancelId);
  EXPECT_EQ(Player().GetFaceName(), face);
  Tap(kInventoryCloseId);

  // The race's own book, read from the pack.
  ReadFromPack("base_race_etherim_book");

  // The chart, local and of the world.
  Tap(GamePanel::kMapId);
  Tap(kShowWorldId);
  Tap(kMapCloseId);
  ASSERT_TRUE(IsAt(StateCode::Game));

  // A spell of the race's own: the first in the book, cast on oneself.
  const int spellPoints = Player().GetMana();
  CastFirstSpell();
  EXPECT_LT(Player().GetMana(), spellPoints);

  Save();
}

void WholeGameTest::Cellar() {
  // The inn's cellar: rats to fight, a shelf to empty and a lock to pick.
  WalkTo("base_innyard", East);
  Face(West);
  Play(Key::Forward);
  ASSERT_TRUE(Shows("Climb down")) << Text();
  Answer("Yes");
  DismissMessages();
  FightAround(12);
  EXPECT_FALSE(IsAlive("base_whiskers"));
  WalkTo("base_at_cellarshelf", North);
  ASSERT_TRUE(TakeFromAhead(4));
  EXPECT_GT(Player().CountItemsNamed("base_key_lockpickbeginner"), 0);
  WalkTo("base_cellarlock", South);
  PickLock();
  const int gold = Player().GetMoney();
  WalkTo("base_at_cellarchest", East);
  ASSERT_TRUE(TakeFromAhead(5));
  EXPECT_EQ(Player().GetMoney(), gold + 30);
  WalkTo("base_cellarentry", North);
  Play(Key::Forward, 2);
  DismissMessages();
}

void WholeGameTest::Inn() {
  // Bram pays for the rat, sells a meal and plays a game of cards.
  WalkTo("base_at_inn", West);
  Converse();
  EXPECT_TRUE(Player().IsQuestSolved("base_quest_rats"));
  Play(Key::Use);
  DismissMessages();
  ASSERT_TRUE(IsAt(StateCode::Interior)) << Text();
  OpenShop();
  const int purse = Player().GetMoney();
  TapCell(0);
  Tap(kBuyId);
  EXPECT_LT(Player().GetMoney(), purse);
  Tap(kLeaveShopId);
  ASSERT_TRUE(IsAt(StateCode::Interior)) << Text();

  PlayCards();
  Leave();
  ASSERT_TRUE(IsAt(StateCode::Game)) << Text();
}

void WholeGameTest::Town() {
  // The notice board on the quay, and the watch's by-laws on it.
  WalkTo("base_at_notices", West);
  Play(Key::Use);
  ASSERT_TRUE(Shows("Bill of fare")) << Text();
  // Nine notices: the last is over the page.
  Tap(kListPageDownId);
  TapText("By-laws");
  Answer("Ok");
  EXPECT_THAT(DismissMessages(), testing::HasSubstr("Fines are payable to any watchman."));

  // Watchman Pike knows the way to everywhere, even to Barrow Deep, over the page of his list.
  WalkUpTo("base_watchman");
  Talk();
  ASSERT_TRUE(IsAt(StateCode::Conversation)) << Text();
  TapText("Directions");
  Tap(kConversationPageDownId);
  TapText("- Barrow Deep");
  TapText("Ok");
  ReadOn();
  EXPECT_THAT(TextOf(kTranscriptId), testing::HasSubstr("east at the signpost")) << Text();
  Leave();

  // Fennick sells a mortar and what goes into it, and teaches a little alchemy.
  Visit("base_at_apothecary", West);
  OpenShop();
  Buy("base_alc_mortarbeginner");
  Buy("base_alc_criminivulgaris");
  Buy("base_alc_ladyslipper");
  Buy("base_phealsmall", 2);
  Tap(kLeaveShopId);
  const int alchemy = Player().GetSkill(Skill::Alchemy);
  EXPECT_TRUE(Train()) << "no lesson in alchemy";
  EXPECT_GT(Player().GetSkill(Skill::Alchemy), alchemy);
  Leave();

  // A mushroom and a berry that both heal make a healing potion.
  EXPECT_TRUE(Mix("base_alc_mortarbeginner", "Crimini", "Lady", "healing"));
  ASSERT_TRUE(IsAt(StateCode::Game)) << Text();

  // Dame Brandt looks the newcomer over, and Hob looks for something to mend.
  Visit("base_at_trainer", North);
  Train();
  Leave();
  Visit("base_at_smith", North);
  TapText("Repair");
  Tap(kCancelId);
  Leave();

  // Mistress Ilex sells a blank scroll and writes a spell on it.
  Visit("base_at_enchanter", North);
  OpenShop();
  Buy("base_scrblank");
  Tap(kLeaveShopId);
  Enchant("Blank scroll", "Spark");
  EXPECT_TRUE(HasItemCalled("Scroll of Spark"));
  Leave();
}

void WholeGameTest::Gorsewood() {
  // Into the Gorsewood, where the goblins' chief has the lamp's oil.
  WalkTo("base_woodpath", North);
  Hunt("base_chiefgrub");
  ASSERT_TRUE(IsAt(StateCode::Game)) << Text();
  EXPECT_TRUE(Player().IsQuestSolved("base_quest_oil"));
  EXPECT_EQ(Player().CountItemsNamed("base_oil"), 1);

  // Saved and loaded again by the menus, the game goes on where it was.
  Save();
  OpenMainMenu();
  Reload();
  EXPECT_EQ(Player().CountItemsNamed("base_oil"), 1);
  EXPECT_TRUE(Player().HasQuest("base_quest_oilback"));

  // The oil goes home to Oswin, who sends the player on to Little Mercy with a letter.
  WalkTo("base_woodpath", South);
  WalkTo("base_at_watchman", South);
  WalkTo("base_at_tower", West);
  Converse();
  EXPECT_TRUE(Player().IsQuestSolved("base_quest_oilback"));
  EXPECT_TRUE(Player().HasQuest("base_quest_key"));
  ReadFromPack("base_letter_passage");

  // Blows in the wood have worn the blade, and the hammer mends it.
  RepairWith("base_repair_hammerapprentice");
  ASSERT_TRUE(IsAt(StateCode::Game)) << Text();

  // A night out on the quay, on bread and water, before the voyage.
  RestTheNight();
}

void WholeGameTest::LittleMercy() {
  // By ship to Little Mercy, for the hermit's key and the sexton who keeps the other one.
  SailToLittleMercy();
  ASSERT_TRUE(Find("base_hermit"))
      << Text() << IsAt(StateCode::Game) << IsAt(StateCode::Conversation)
      << IsAt(StateCode::Interior) << static_cast<int>(Game().prompts.GetMode());
  WalkTo("base_at_hermit", South);
  Converse();
  EXPECT_EQ(Player().CountItemsNamed("base_key_chapel"), 1);
  CarelesslyFirst([&] { Hunt("base_sexton"); },
                  [&] {
                    WalkTo("base_at_hermit", South);
                    Converse({"A blessing"});
                    EXPECT_EQ(Player().GetHp(), Player().GetMaxHp());
                  });
  ASSERT_TRUE(IsAt(StateCode::Game)) << Text();
  DismissMessages();
  EXPECT_EQ(Player().CountItemsNamed("base_key_bone"), 1);
  EXPECT_TRUE(Player().HasQuest("base_quest_lens"));

  // The hermit prays the player home, and it is off to the moor and Barrow Deep.
  WalkTo("base_at_hermit", South);
  Converse({"A way home", "Please do."});
  DismissMessages();
  for (const char* waypoint :
       {"base_at_watchman", "base_woodpath", "base_at_woodeast", "base_at_moorwest"}) {
    WalkTo(waypoint, North);
  }
  WalkTo("base_barrowmouth", North);
  Play(Key::Forward);
  TurnScenePages();
  DismissMessages();
  ASSERT_TRUE(Find("base_cryptentry")) << Text();
}

void WholeGameTest::Crypt() {
  // A newcomer who rushes on through the crypt with no thought for healing is carried out of it,
  // and begins again from the saved game, with the urn by the door looked into this time.
  Save();
  SetCareful(false);
  DownToTheCaves();
  if (!Dead()) Caves();
  SetCareful(true);
  ASSERT_TRUE(Dead()) << Text();
  LoadAfterDeath();
  EXPECT_EQ(Find("base_cryptentry"), Here());
  Play(Key::Forward, 2);
  DismissMessages();
  Face(East);
  Play(Key::Forward);
  Face(North);
  TakeFromAhead(4);
  EXPECT_EQ(Player().CountItemsNamed("base_key_iron"), 1);
  DownToTheCaves();
  ASSERT_FALSE(Dead()) << Text();
  ASSERT_TRUE(Find("base_cavesentry")) << Text();
  Caves();
  ASSERT_FALSE(Dead()) << Text();
  EXPECT_EQ(Player().CountItemsNamed("base_lens"), 1);
  EXPECT_TRUE(Player().HasQuest("base_quest_relight"));
}

void WholeGameTest::DownToTheCaves() {
  // A lever lifts the portcullis, and two braziers put out the wall of light.
  WalkTo("base_cryptdoor", North);
  FightAround(5);
  WalkTo("base_cryptlever", North);
  FightAround(4);
  WalkTo("base_cryptlever", North);
  if (Dead()) return;
  Play(Key::Use);
  DismissMessages();
  WalkTo("base_cryptgatefront", North);
  if (Dead()) return;
  Play(Key::Forward);
  DismissMessages();
  FightAround(6);
  for (const char* brazier : {"base_westbrazier", "base_eastbrazier"}) {
    if (Dead()) return;
    WalkUpTo(brazier);
    Play(Key::Use);
    DismissMessages();
    FightAround(6);
  }
  if (Dead()) return;
  if (IsCareful()) {
    // With the hall quiet, there is time to look into the urn by the gate, and to read what the
    // surveyor left.
    WalkUpTo("base_hallurn");
    TakeFromAhead(6);
    ReadFromPack("base_letter_surveyor");
  }
  WalkTo("base_crypthall", North);
  if (Dead()) return;
  Play(Key::Forward, 2);
  DismissMessages();
}

void WholeGameTest::Caves() {
  // Webs to cut, spiders to fight, stones that heal (for whoever thinks to touch them), and Lord
  // Gorm at the end of it.
  WalkTo("base_caveweb", East);
  FightAround(6);
  WalkTo("base_lairbridge", West);
  FightAround(6);
  if (Dead()) return;
  if (IsCareful()) {
    WalkUpTo("base_healingstones");
    Play(Key::Use);
    DismissMessages();
    EXPECT_EQ(Player().GetHp(), Player().GetMaxHp());
  }
  Hunt("base_gorm");
  if (Dead()) return;
  TurnScenePages();
  DismissMessages();
}

void WholeGameTest::Home() {
  // The ring of light goes home, and the lens up the tower.
  // The fight may already have carried the player into the ring.
  if (Find("base_lairteleport")) WalkTo("base_lairteleport", South);
  DismissMessages();
  ASSERT_TRUE(Find("base_at_tower")) << Text();
  WalkTo("base_at_tower", West);
  Talk();
  for (int step = 0; step < 3 && !IsAt(StateCode::Scene); ++step) {
    Press(Key::Back);
    Frames(2);
  }
  ASSERT_TRUE(IsAt(StateCode::Scene)) << Text();
  TurnScenePages();
  DismissMessages();
  Leave();
  EXPECT_TRUE(Player().IsQuestSolved("base_quest_relight"));
}

void WholeGameTest::Menus() {
  // Then the settings, the other worlds and the credits, from the menu.
  OpenMainMenu();
  TapText("Settings");
  ASSERT_TRUE(IsAt(StateCode::Settings));
  Tap(kOkId);
  ASSERT_TRUE(IsAt(StateCode::MainMenu));
  TapText("Additional worlds");
  DismissDialogMessages();
  if (IsAt(StateCode::AdditionalWorlds)) Tap(kOkId);
  ASSERT_TRUE(IsAt(StateCode::MainMenu)) << Text();
  TapText("Credits");
  ASSERT_TRUE(IsAt(StateCode::Scene));
  TurnScenePages();
  ASSERT_TRUE(IsAt(StateCode::MainMenu)) << Text();
  BackToGame();
}

void WholeGameTest::FishErrand() {
  // Once the story is over: Bess Herring's parcel for the hermit keeps two days, and the newcomer
  // dawdles for a week.
  // A passer-by who stands on the player's square answers first: then one walks off for a while
  // and comes back.
  for (int attempt = 0; attempt < 4 && !Shows("Bess Herring"); ++attempt) {
    if (attempt > 0) {
      Leave();
      WalkTo(attempt % 2 == 0 ? "base_at_well" : "base_at_captain", North);
      Wait(5000);
    }
    WalkUpToPerson("base_fishwife");
    Talk();
  }
  ASSERT_TRUE(Shows("Bess Herring")) << Text();
  Say("An errand");
  Say("Hand it over.");
  Leave();
  ASSERT_TRUE(Player().HasQuest("base_quest_fish"));
  EXPECT_EQ(Player().CountItemsNamed("base_fishparcel"), 1);
  const int taken = Game().clock.GetMinutes();

  // Bread from the grocer, water from the well, and a night at the well for every draught.
  Visit("base_at_grocer", East);
  OpenShop();
  BuyFood(kNights - FoodInPack());
  Tap(kLeaveShopId);
  Leave();
  for (int night = 0; night < kNights; ++night) {
    WalkTo("base_at_well", West);
    DrawWater();
    RestTheNight();
  }
  EXPECT_GT(Game().clock.GetMinutes() - taken, kMinutesTheFishKeeps);

  // Barnaby still sails, and the hermit will not have the parcel now.
  SailToLittleMercy();
  WalkTo("base_at_hermit", South);
  Talk();
  EXPECT_TRUE(Shows("Give it to the sea")) << Text();
  Leave();
  EXPECT_TRUE(Player().IsQuestFailed("base_quest_fish"));
  EXPECT_EQ(Player().CountItemsNamed("base_fishparcel"), 0);

  // The journal lists it among the failed.
  OpenInventory();
  Tap(kJournalTabId);
  Tap(kFailedQuestsId);
  ASSERT_TRUE(Shows("Fresh Fish")) << Text();
  TapText("Fresh Fish");
  EXPECT_TRUE(Shows("not be fish so much as news")) << Text();
  Tap(kInventoryCloseId);

  // The hermit prays the player home.
  Converse({"A way home", "Please do."});
  DismissMessages();
  ASSERT_EQ(Find("base_isle0505townportal"), Here()) << Text();
}

void WholeGameTest::MarkAndRecall() {
  // Mistress Ilex has the books of Mark and Recall.
  Visit("base_at_enchanter", North);
  OpenShop();
  const int price = ShownPrice("base_spbookmark") + ShownPrice("base_spbookrecall");
  ASSERT_GT(price, 0) << Text();
  // Short of gold, the newcomer sells the book of a spell already learned, and what else is spare.
  SellUntilThereIs(price, {"base_spbookcurelightwounds", "base_punholysmall", "base_pcuredisease"});
  ASSERT_GE(Player().GetMoney(), price) << Text();
  Tap(kBuyId);
  Buy("base_spbookmark");
  Buy("base_spbookrecall");
  Tap(kLeaveShopId);
  Leave();
  ASSERT_EQ(Player().CountItemsNamed("base_spbookmark"), 1);
  ASSERT_EQ(Player().CountItemsNamed("base_spbookrecall"), 1);
  // Creatures of the wild come into town by now; one that prowls near spoils the reading.
  for (const char* book : {"base_spbookmark", "base_spbookrecall"}) {
    for (int attempt = 0; attempt < 3; ++attempt) {
      FightAround(8);
      if (LearnFromBook(book)) break;
      WalkTo(attempt % 2 == 0 ? "base_at_well" : "base_at_smith", North);
    }
  }
  ASSERT_TRUE(IsAt(StateCode::Game)) << Text();
  ASSERT_TRUE(Player().KnowsSpell("base_spellmark"));
  ASSERT_TRUE(Player().KnowsSpell("base_spellrecall"));

  // Marked before the smithy, recalled from the well.
  WalkTo("base_at_smith", North);
  CastFromEnvironmentPage("Mark");
  ASSERT_TRUE(Shows("Mark a position")) << Text();
  TapText("1. -");
  Tap(kMarkRecallOkId);
  EXPECT_THAT(DismissMessages(), testing::HasSubstr("Position has been marked."));
  const Point marked = Here();
  const std::string markedMap = MapTitle();
  WalkTo("base_at_well", West);
  ASSERT_NE(Here(), marked);
  CastFromEnvironmentPage("Recall");
  ASSERT_TRUE(Shows("Recall a position")) << Text();
  TapText("1. " + Game().worlds.GetCurrentWorld()->title + ", " + markedMap);
  Tap(kMarkRecallOkId);
  Settle();
  DismissMessages();
  EXPECT_EQ(Here(), marked);
  EXPECT_EQ(MapTitle(), markedMap);
}

void WholeGameTest::Jail() {
  // A blow at a peaceful townsperson, whoever is about, is a crime, and the watch offers the cell.
  WalkUpToPerson(AnyPersonOf({"base_townsman", "base_townswoman", "base_fisherman"}));
  const std::string said = StrikeUntilTold("peaceful people", 10);
  EXPECT_THAT(said, testing::HasSubstr("You've tried to attack peaceful people!"));
  EXPECT_GT(Player().GetCrime(), 0);
  WalkUpTo("base_watchman");
  Talk();
  ASSERT_TRUE(Shows("in fines, or the cell")) << Text();
  Say("The cell, then.");
  Leave();
  DismissMessages();
  ASSERT_EQ(Find("base_isle0505_jailentry"), Here()) << Text();

  // Pacing the cell passes the term.
  std::string released;
  for (int pace = 0; pace < 40 && released.empty(); ++pace) {
    Face(pace % 2 == 0 ? East : West);
    Play(Key::Forward);
    const std::string heard = DismissMessages();
    if (heard.find("served your sentence") != std::string::npos) released = heard;
  }
  EXPECT_THAT(released, testing::HasSubstr("You have served your sentence."));
  EXPECT_EQ(Find("base_isle0505_jailexit"), Here());
  EXPECT_EQ(Player().GetCrime(), 0);
}

void WholeGameTest::ExitAndComeBack() {
  // Exit, thought better of, then done; the game saved on the way out comes back on the next run.
  const Point here = Here();
  const std::string map = MapTitle();
  const int money = Player().GetMoney();
  OpenMainMenu();
  TapText("Exit");
  ASSERT_TRUE(Shows("Are you sure you want to exit?")) << Text();
  EXPECT_TRUE(Shows("The active game will be saved.")) << Text();
  Answer("No");
  ASSERT_TRUE(IsRunning());
  ASSERT_TRUE(IsAt(StateCode::MainMenu)) << Text();
  TapText("Exit");
  Answer("Yes");
  Frames(5);
  ASSERT_FALSE(IsRunning());

  Restart();
  SkipSplash();
  ASSERT_TRUE(IsAt(StateCode::MainMenu));
  ASSERT_TRUE(Shows("auto-saved game")) << Text();
  ASSERT_TRUE(OutlastsAHastySelect());
  Answer("Yes");
  DismissMessages();
  ASSERT_TRUE(IsAt(StateCode::Game)) << Text();
  EXPECT_EQ(Here(), here);
  EXPECT_EQ(MapTitle(), map);
  EXPECT_EQ(Player().GetName(), "Wren");
  EXPECT_EQ(Player().GetMoney(), money);
  EXPECT_TRUE(Player().IsQuestFailed("base_quest_fish"));
}

TEST_F(WholeGameTest, FromTheSplashScreenToTheClosingSceneAndTheCredits) {
  Begin();
  Cellar();
  Inn();
  Town();
  Gorsewood();
  LittleMercy();
  Crypt();
  Home();
  Menus();
  FishErrand();
  MarkAndRecall();
  Jail();
  ExitAndComeBack();
  EXPECT_TRUE(HasDied()) << "a careless newcomer dies at least once";
}

}  // namespace
