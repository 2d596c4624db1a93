// The whole island, from the splash screen through the town's every service, the wood, the islet,
// the barrow and its caves to the closing scene and the credits, played by keys and pen alone. The
// player's eyes are the only thing that reads the game: where things stand, what a grid or a dialog
// shows, and how the fight goes.

#include <cstdlib>
#include <map>
#include <optional>
#include <queue>
#include <set>
#include <string>
#include <string_view>

#include "data/monsters/monster_type.h"
#include "data/player/player.h"
#include "game/dialogs/dialog_potion.h"
#include "game/dialogs/dialog_spellbook.h"
#include "game/dialogs/enchanting/dialog_enchant_item.h"
#include "game/events/prompts.h"
#include "game/game_parts.h"
#include "game/motion/player_position.h"
#include "game/panel/game_panel.h"
#include "game/time/game_clock.h"
#include "game/widgets/items_ctrl.h"
#include "game/window/square_window.h"
#include "game/window/terrain.h"
#include "support/duel_play.h"
#include "support/game_test.h"
#include "ui/control_ids.h"
#include "world/database/world_db.h"
#include "world/database/world_db_set.h"
#include "world/map/monster.h"
#include "world/map/object_instance.h"
#include "world/objects/map_object_type.h"
#include "world/objects/object_kind.h"

namespace {

enum Direction { North, East, South, West };

constexpr int kContinueId = 0x4000;
constexpr int kInventoryMainMenuId = 329;
constexpr int kInventoryCloseId = 330;
constexpr int kSheetTabId = 326;
constexpr int kJournalTabId = 327;
constexpr int kSpellsTabId = 328;
constexpr int kSaveSlotActionId = 94;
constexpr int kFirstSaveFrameId = 96;
constexpr int kMapCloseId = 48;
constexpr int kMostSteps = 400;
constexpr int kTakeId = 306;
constexpr int kTryPickId = 103;
constexpr int kGridId = 274;
constexpr int kBuyId = 529;
constexpr int kLeaveShopId = 531;
constexpr int kSailId = 228;
constexpr int kUseItemId = 309;
constexpr int kNextItemsId = 319;
constexpr int kShowEquipmentId = 321;
constexpr int kShowInfoId = 323;
constexpr int kSheetTabIds[] = {360, 361, 363, 364, 362};
constexpr int kShowWorldId = 49;
constexpr int kTrainId = 17;
constexpr int kTrainingCloseId = 18;
constexpr int kRestDoneId = 5;
constexpr int kFirstIngredientNextId = 483;
constexpr int kSecondIngredientNextId = 487;
constexpr int kFirstIngredientTextId = 481;
constexpr int kSecondIngredientTextId = 485;

class WholeGameTest : public GameTest {
 protected:
  // Where the player's eyes put a named thing, in the window of squares.
  std::optional<Point> Find(std::string_view name) {
    SWorldDb* world = Game().worlds.GetCurrentWorld();
    if (!world) return std::nullopt;
    const FoundObject found = world->FindObjectByName(name);
    if (found.monster && found.map) {
      return Game().window.LocalSquare(*found.map, found.monster->GetSquare());
    }
    if (!found.instance || !found.map) return std::nullopt;
    return Game().window.LocalSquare(*found.map, {found.instance->x, found.instance->y});
  }

  Point Here() { return Game().position.square; }

  bool HasCreature(Point at) {
    for (const int slot : {0, 1}) {
      const SMonster* monster = Game().window.GetMonsterInSlot(at, slot);
      if (monster && !monster->type->IsPerson() && monster->hp > 0) return true;
    }
    return false;
  }

  bool LooksPassable(Point at, Point goal) {
    const SquareWindow& window = Game().window;
    const SMapSquare* square = window.GetSquare(at);
    if (!square) return false;
    if (at == goal) return true;
    if (blocked_.contains({at.x, at.y})) return false;
    if (!throughCreatures_ && HasCreature(at)) return false;
    // Stepping stones and the like make a square passable, be it wall or water.
    const bool decoration = TestDecorAt(window, at);
    if (!decoration && IsWallSquare(window, at)) return false;
    const SMapObjectType* water = nullptr;
    if (!decoration && IsKind3Square(window, at, false, water)) return false;
    const SResourceEx* instance = window.GetObjectAt(at, square->objectObjectId);
    return !square->objectType || !IsShown(instance) || !square->objectType->IsBlocking(instance) ||
           square->objectType->IsDoor() || square->objectType->kind == ObjectKind::Web;
  }

  // The first step of a shortest way there, over what looks passable; nothing when none is seen.
  std::optional<int> FirstStepTowards(Point goal) {
    const Point start = Here();
    std::map<std::pair<int, int>, int> firstStep;
    std::queue<Point> open;
    open.push(start);
    firstStep[{start.x, start.y}] = -1;
    while (!open.empty()) {
      const Point at = open.front();
      open.pop();
      for (int direction = North; direction <= West; ++direction) {
        const Point next = at + StepOf(direction);
        if (firstStep.contains({next.x, next.y})) continue;
        if (!LooksPassable(next, goal)) continue;
        const int first = at == start ? direction : firstStep[{at.x, at.y}];
        if (next == goal) return first;
        firstStep[{next.x, next.y}] = first;
        open.push(next);
      }
    }
    return std::nullopt;
  }

  void Face(int direction) {
    for (int turn = 0; turn < 4 && Game().position.Direction() != direction; ++turn) {
      const int right = (Game().position.Direction() + 1) % 4;
      Play(right == direction ? Key::TurnRight : Key::TurnLeft);
    }
    ASSERT_EQ(Game().position.Direction(), direction);
  }

  // One step in that direction, opening a door on the way if there is one.
  void Step(int direction) {
    Face(direction);
    const Point before = Here();
    Play(Key::Forward);
    DismissMessages();
    if (Here() != before || !IsAt(StateCode::Game)) return;
    Play(Key::Use);
    DismissMessages();
    if (!IsAt(StateCode::Game)) return;
    Wait(1500);
    Play(Key::Forward);
    DismissMessages();
    // A web is cut down.
    for (int blow = 0; blow < 6 && Here() == before && IsAt(StateCode::Game); ++blow) {
      Play(Key::Hit);
      DismissMessages();
      Play(Key::Forward);
      DismissMessages();
    }
    if (Here() == before)
      blocked_.insert({(before + StepOf(direction)).x, (before + StepOf(direction)).y});
  }

  // Walks to a named place and turns as given.
  void WalkTo(std::string_view place, int facing) {
    blocked_.clear();
    for (int step = 0; step < kMostSteps; ++step) {
      if (Dead()) return;
      ASSERT_TRUE(IsAt(StateCode::Game)) << "on the way to " << place;
      const std::optional<Point> goal = Find(place);
      // A stair or a ring of light that the goal stands on has carried the player off.
      if (!goal && step > 0) return;
      ASSERT_TRUE(goal) << place;
      if (Here() == *goal) return Face(facing);
      if (careful_ && Player().GetHpPercent() < 40) DrinkHealing();
      std::optional<int> direction = FirstStepTowards(*goal);
      if (!direction) {
        // A creature in the way is struck down.
        throughCreatures_ = true;
        direction = FirstStepTowards(*goal);
        throughCreatures_ = false;
        if (direction && HasCreature(Here() + StepOf(*direction))) {
          Face(*direction);
          Play(Key::Hit);
          DismissMessages();
          continue;
        }
      }
      if (!direction) {
        // Something stands in the way: it is fought.
        FightAround(6);
        if (Dead()) return;
        direction = FirstStepTowards(*goal);
      }
      ASSERT_TRUE(direction) << "no way to " << place << " from " << Here().x << ' ' << Here().y;
      Step(*direction);
    }
    FAIL() << "never reached " << place;
  }

  // Walks up to a named monster and faces it.
  void WalkUpTo(std::string_view name) {
    blocked_.clear();
    for (int step = 0; step < kMostSteps; ++step) {
      const std::optional<Point> goal = Find(name);
      ASSERT_TRUE(goal) << name;
      for (int direction = North; direction <= West; ++direction) {
        if (Here() + StepOf(direction) == *goal) return Face(direction);
      }
      const std::optional<int> direction = FirstStepTowards(*goal);
      ASSERT_TRUE(direction) << "no way to " << name;
      Step(*direction);
    }
    FAIL() << "never reached " << name;
  }

  std::optional<Point> NearestCreature(int reach) {
    std::optional<Point> nearest;
    int best = reach + 1;
    for (int dy = -reach; dy <= reach; ++dy) {
      for (int dx = -reach; dx <= reach; ++dx) {
        const Point at = Here() + Point{dx, dy};
        if (std::abs(dx) + std::abs(dy) >= best || !Game().window.GetSquare(at)) continue;
        for (const int slot : {0, 1}) {
          const SMonster* monster = Game().window.GetMonsterInSlot(at, slot);
          if (monster && !monster->type->IsPerson() && monster->hp > 0 &&
              Game().window.IsMonsterShown(at, *monster)) {
            nearest = at;
            best = std::abs(dx) + std::abs(dy);
          }
        }
      }
    }
    return nearest;
  }

  // Fights whatever creatures are within reach, nearest first, until none is left.
  void FightAround(int reach) {
    blocked_.clear();
    for (int round = 0; round < kMostSteps; ++round) {
      if (Dead()) return;
      ASSERT_TRUE(IsAt(StateCode::Game)) << Text();
      if (careful_ && Player().GetHpPercent() < 40) DrinkHealing();
      const std::optional<Point> foe = NearestCreature(reach);
      if (!foe) return;
      std::optional<int> beside;
      for (int direction = North; direction <= West; ++direction) {
        if (Here() + StepOf(direction) == *foe) beside = direction;
      }
      if (beside) {
        Face(*beside);
        Play(Key::Hit);
        DismissMessages();
        continue;
      }
      const std::optional<int> direction = FirstStepTowards(*foe);
      if (!direction) return;
      Step(*direction);
    }
    FAIL() << "the fight never ends";
  }

  bool IsAlive(std::string_view name) {
    const FoundObject found = Game().worlds.GetCurrentWorld()->FindObjectByName(name);
    return found.monster && found.monster->hp > 0;
  }

  void DrinkHealing() {
    for (const auto& [name, shown] : {std::pair{"base_pheal", "Healing"},
                                      {"base_phealsmall", "Small healing"},
                                      {"base_pbrewheal", "healing"}}) {
      const int count = Player().CountItemsNamed(name);
      if (count == 0) continue;
      Tap(GamePanel::kPotionsId);
      TapText(count > 1 ? std::string(shown) + " (" + std::to_string(count) + ")"
                        : std::string(shown));
      Tap(SDialogPotion::kDrink);
      Settle();
      return;
    }
  }

  // Goes after a named monster and fights it to the death, striking down whatever stands between.
  void Hunt(std::string_view name) {
    blocked_.clear();
    for (int round = 0; round < kMostSteps && IsAlive(name); ++round) {
      if (Dead()) return;
      ASSERT_TRUE(IsAt(StateCode::Game)) << Text();
      if (careful_ && Player().GetHpPercent() < 40) DrinkHealing();
      const std::optional<Point> goal = Find(name);
      ASSERT_TRUE(goal) << name;
      throughCreatures_ = true;
      const std::optional<int> direction = FirstStepTowards(*goal);
      throughCreatures_ = false;
      ASSERT_TRUE(direction) << "no way to " << name;
      if (HasCreature(Here() + StepOf(*direction))) {
        Face(*direction);
        Play(Key::Hit);
        DismissMessages();
      } else {
        Step(*direction);
      }
    }
    if (!Dead()) EXPECT_FALSE(IsAlive(name));
  }

  bool Dead() { return IsAt(StateCode::Death) || IsAt(StateCode::MainMenu); }

  // Saves, and rushes in without a thought for healing. A newcomer who dies of it loads the game
  // again, gets ready, and goes in with potions in hand.
  template <typename Deed, typename GetReady>
  void CarelesslyFirst(Deed deed, GetReady getReady) {
    Save();
    careful_ = false;
    deed();
    careful_ = true;
    if (!Dead()) return;
    died_ = true;
    if (IsAt(StateCode::Death)) Tap(kOkId);
    Reload();
    getReady();
    deed();
    ASSERT_FALSE(Dead());
  }

  bool died_ = false;
  bool careful_ = true;

  void ReadOn() {
    Frames(2);
    for (int page = 0; page < 10 && Control(kContinueId); ++page) Tap(kContinueId);
  }

  void Say(std::string_view line) {
    TapText(line);
    ReadOn();
  }

  // Uses whoever stands ahead, and goes inside to talk if there is an inside.
  void Talk() {
    Play(Key::Use);
    Frames(2);
    if (IsAt(StateCode::Interior)) TapText("Talk");
    ReadOn();
  }

  void Leave() {
    for (int i = 0; i < 3 && !IsAt(StateCode::Game); ++i) Press(Key::Back);
    DismissMessages();
  }

  void Reload() {
    ASSERT_TRUE(IsAt(StateCode::MainMenu)) << Text();
    TapText("Load Game");
    ASSERT_TRUE(IsAt(StateCode::LoadSave));
    TapAt(Control(kFirstSaveFrameId)->GetRect().Centre());
    Tap(kSaveSlotActionId);
    Settle();
    DismissMessages();
    ASSERT_TRUE(IsAt(StateCode::Game)) << Text();
  }

  void TapCell(int index) {
    TapAt(static_cast<SItemsCtrl&>(*Control(kGridId)).CellRect(index).Centre());
  }

  void OpenInventory() {
    Tap(GamePanel::kPortraitId);
    ASSERT_TRUE(IsAt(StateCode::Inventory));
  }

  void Save() {
    OpenInventory();
    Tap(kInventoryMainMenuId);
    ASSERT_TRUE(IsAt(StateCode::MainMenu));
    TapText("Save Game");
    ASSERT_TRUE(IsAt(StateCode::LoadSave));
    TapAt(Control(kFirstSaveFrameId)->GetRect().Centre());
    Tap(kSaveSlotActionId);
    if (Shows("Yes")) TapText("Yes");
    Frames(5);
    ASSERT_TRUE(Shows("Game saved.")) << Text();
    TapText("Ok");
    if (IsAt(StateCode::LoadSave)) Tap(kCancelId);
    if (IsAt(StateCode::MainMenu)) TapText("Continue game");
    Settle();
    ASSERT_TRUE(IsAt(StateCode::Game));
  }

  // Taps the cell of the grid that shows an item of that type, turning its pages to find it.
  bool TapItem(std::string_view type) {
    auto& grid = static_cast<SItemsCtrl&>(*Control(kGridId));
    for (int index = 0; index < grid.CellCount(); ++index) {
      if (!grid.Cells()[static_cast<size_t>(index)].Type().name.EqualsText(type)) continue;
      for (int page = 0; page < 6; ++page) {
        TapAt(grid.CellRect(index).Centre());
        if (grid.Selection() == index) return true;
        if (!Control(kNextItemsId)) break;
        Tap(kNextItemsId);
      }
    }
    std::string shown;
    for (const SItemSlotInfo& cell : grid.Cells()) shown += cell.Type().name.GetText() + ' ';
    ADD_FAILURE() << "no " << type << " in the grid: " << shown;
    return false;
  }

  // Goes from the interior to the merchant's goods.
  void OpenShop() {
    TapText("Buy/sell");
    ASSERT_TRUE(IsAt(StateCode::Shop)) << Text();
    Tap(kBuyId);
  }

  void Buy(std::string_view type, int count = 1) {
    for (int i = 0; i < count; ++i) {
      if (!TapItem(type)) return;
      Tap(kBuyId);
    }
  }

  // Closes the message boxes of a dialog, which the game's own messages are not.
  void DismissDialogMessages() {
    for (int i = 0; i < 5 && Shows("Ok") && !Control(kBuyId); ++i) TapText("Ok");
  }

  bool HasItemCalled(std::string_view name) {
    for (const SItem& item : Player().GetInventory()) {
      if (item.GetName(Game().content) == name) return true;
    }
    return false;
  }

  void UseItem(std::string_view type) {
    OpenInventory();
    ASSERT_TRUE(TapItem(type));
    Tap(kUseItemId);
  }

  // Walks up to a door in town and goes in.
  void Visit(std::string_view place, int facing) {
    WalkTo(place, facing);
    Play(Key::Use);
    Frames(2);
    ASSERT_TRUE(IsAt(StateCode::Interior)) << place << ": " << Text();
  }

  // Opens the main menu over the game.
  void OpenMainMenu() {
    OpenInventory();
    Tap(kInventoryMainMenuId);
    ASSERT_TRUE(IsAt(StateCode::MainMenu));
  }

  void BackToGame() {
    TapText("Continue game");
    Settle();
    DismissMessages();
    ASSERT_TRUE(IsAt(StateCode::Game)) << Text();
  }

  void TurnScenePages() {
    for (int page = 0; page < 10 && IsAt(StateCode::Scene); ++page) {
      Wait(500);
      Press(Key::Use);
      Frames(2);
    }
  }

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

 private:
  std::set<std::pair<int, int>> blocked_;
  bool throughCreatures_ = false;
};

void WholeGameTest::Begin() {
  // The start: a character of the default sort, and the intro's pages.
  OpenCreation();
  Tap(kOkId);
  ASSERT_TRUE(IsAt(StateCode::Game));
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
  Tap(kInventoryCloseId);

  // The race's own book, read from the pack.
  UseItem("base_race_etherim_book");
  ASSERT_TRUE(Control(kOkId)) << Text();
  Tap(kOkId);
  Tap(kInventoryCloseId);

  // The chart, local and of the world.
  Tap(GamePanel::kMapId);
  Tap(kShowWorldId);
  Tap(kMapCloseId);
  ASSERT_TRUE(IsAt(StateCode::Game));

  // A spell of the race's own: the first in the book, cast on oneself.
  const int spellPoints = Player().GetMana();
  Press(Key::Spell);
  ASSERT_TRUE(Control(SDialogSpellbook::kCast)) << Text();
  Tap(SDialogSpellbook::kCast);
  Settle();
  DismissMessages();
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
  EXPECT_TRUE(Game().worlds.GetCurrentWorld()->FindObjectByName("base_whiskers").monster ==
                  nullptr ||
              Game().worlds.GetCurrentWorld()->FindObjectByName("base_whiskers").monster->hp <= 0);
  WalkTo("base_at_cellarshelf", North);
  Play(Key::Use);
  ASSERT_TRUE(IsAt(StateCode::Inventory)) << Text();
  for (int item = 0; item < 4; ++item) Tap(kTakeId);
  Tap(kInventoryCloseId);
  DismissMessages();
  EXPECT_GT(Player().CountItemsNamed("base_key_lockpickbeginner"), 0);
  WalkTo("base_cellarlock", South);
  Play(Key::Use);
  TapText("Pick");
  for (int attempt = 0; attempt < 10 && Control(kTryPickId); ++attempt) {
    Tap(kTryPickId);
    Wait(1200);
  }
  DismissMessages();
  const int gold = Player().GetMoney();
  WalkTo("base_at_cellarchest", East);
  Play(Key::Use);
  ASSERT_TRUE(IsAt(StateCode::Inventory)) << Text();
  for (int item = 0; item < 5; ++item) Tap(kTakeId);
  Tap(kInventoryCloseId);
  DismissMessages();
  EXPECT_EQ(Player().GetMoney(), gold + 30);
  WalkTo("base_cellarentry", North);
  Play(Key::Forward, 2);
  DismissMessages();
}

void WholeGameTest::Inn() {
  // Marta pays for the rat, sells a meal and plays a game of cards.
  WalkTo("base_at_inn", West);
  Talk();
  EXPECT_TRUE(Player().IsQuestSolved("base_quest_rats"));
  Leave();
  Play(Key::Use);
  DismissMessages();
  ASSERT_TRUE(IsAt(StateCode::Interior)) << Text();
  TapText("Buy/sell");
  ASSERT_TRUE(IsAt(StateCode::Shop)) << Text();
  const int purse = Player().GetMoney();
  Tap(kBuyId);
  TapCell(0);
  Tap(kBuyId);
  EXPECT_LT(Player().GetMoney(), purse);
  Tap(kLeaveShopId);
  ASSERT_TRUE(IsAt(StateCode::Interior)) << Text();

  TapText("Cards");
  Tap(kOkId);
  WaitForTurn(*this);
  ASSERT_TRUE(IsAt(StateCode::Duel)) << Text();
  for (int turn = 0; turn < 100 && !DuelScreen(*this).GetDuel().IsOver(); ++turn) {
    PlayFirstCard(*this);
  }
  EXPECT_TRUE(DuelScreen(*this).GetDuel().IsOver());
  for (int i = 0; i < 5 && IsAt(StateCode::Duel); ++i) {
    Wait(1000);
    if (Shows("Ok")) TapText("Ok");
  }
  Leave();
  ASSERT_TRUE(IsAt(StateCode::Game)) << Text();
}

void WholeGameTest::Town() {
  // Fennick sells what goes into the cellar's mortar, and teaches a little alchemy.
  Visit("base_at_apothecary", West);
  OpenShop();
  Buy("base_alc_criminivulgaris");
  Buy("base_alc_ladyslipper");
  Buy("base_phealsmall", 2);
  Tap(kLeaveShopId);
  const int alchemy = Player().GetSkill(Skill::Alchemy);
  TapText("Training");
  ASSERT_TRUE(Control(kTrainId)) << Text();
  Tap(kTrainId);
  DismissDialogMessages();
  Tap(kTrainingCloseId);
  EXPECT_GT(Player().GetSkill(Skill::Alchemy), alchemy);
  Leave();

  // A mushroom and a berry that both heal make a healing potion.
  UseItem("base_alc_mortarbeginner");
  for (int step = 0;
       step < 12 && TextOf(kFirstIngredientTextId).find("Crimini") == std::string::npos; ++step) {
    Tap(kFirstIngredientNextId);
  }
  for (int step = 0; step < 12 && TextOf(kSecondIngredientTextId).find("Lady") == std::string::npos;
       ++step) {
    Tap(kSecondIngredientNextId);
  }
  TapText("healing");
  Tap(kOkId);
  if (Shows("Yes")) TapText("Yes");
  EXPECT_TRUE(Shows("potion")) << Text();
  TapText("Ok");
  Tap(kCancelId);
  Tap(kInventoryCloseId);
  ASSERT_TRUE(IsAt(StateCode::Game)) << Text();

  // Dame Brandt looks the newcomer over, and Hob looks for something to mend.
  Visit("base_at_trainer", North);
  TapText("Training");
  if (Control(kTrainId)) Tap(kTrainId);
  DismissDialogMessages();
  Tap(kTrainingCloseId);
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
  TapText("Enchant");
  TapText("Blank scroll");
  Tap(kOkId);
  TapText("Add");
  TapText("Spark");
  Tap(kOkId);
  Tap(kOkId);
  if (Shows("Yes")) TapText("Yes");
  DismissDialogMessages();
  if (Control(SDialogEnchantItem::kClose)) Tap(SDialogEnchantItem::kClose);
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

  // The oil goes home to Odile, who sends the player on to Little Mercy with a letter.
  WalkTo("base_woodpath", South);
  WalkTo("base_at_watchman", South);
  WalkTo("base_at_tower", West);
  Talk();
  Leave();
  EXPECT_TRUE(Player().IsQuestSolved("base_quest_oilback"));
  EXPECT_TRUE(Player().HasQuest("base_quest_key"));
  UseItem("base_letter_passage");
  Tap(kOkId);
  Tap(kInventoryCloseId);

  // Blows in the wood have worn the blade, and the hammer mends it.
  UseItem("base_repair_hammerapprentice");
  ASSERT_TRUE(Control(kOkId)) << Text();
  Tap(kOkId);
  DismissDialogMessages();
  if (Control(kCancelId)) Tap(kCancelId);
  Tap(kInventoryCloseId);
  ASSERT_TRUE(IsAt(StateCode::Game)) << Text();

  // A night out on the quay, on bread and water, before the voyage.
  const int minutes = Game().clock.GetMinutes();
  Tap(GamePanel::kRestId);
  if (Shows("Yes")) Answer("Yes");
  for (int hours = 0; hours < 20 && !Control(kRestDoneId); ++hours) Wait(500);
  ASSERT_TRUE(Control(kRestDoneId)) << Text();
  Tap(kRestDoneId);
  DismissMessages();
  EXPECT_GT(Game().clock.GetMinutes(), minutes + 60);
}

void WholeGameTest::LittleMercy() {
  // By ship to Little Mercy, for the hermit's key and the sexton who keeps the other one.
  WalkTo("base_at_captain", North);
  Talk();
  Say("Cast off.");
  Leave();
  ASSERT_TRUE(Control(kSailId)) << Text();
  Tap(kSailId);
  DismissMessages();
  ASSERT_TRUE(Find("base_hermit"))
      << Text() << IsAt(StateCode::Game) << IsAt(StateCode::Conversation)
      << IsAt(StateCode::Interior) << static_cast<int>(Game().prompts.GetMode());
  WalkTo("base_at_hermit", South);
  Talk();
  Leave();
  EXPECT_EQ(Player().CountItemsNamed("base_key_chapel"), 1);
  CarelesslyFirst([&] { Hunt("base_sexton"); },
                  [&] {
                    WalkTo("base_at_hermit", South);
                    Talk();
                    Say("A blessing");
                    Leave();
                    EXPECT_EQ(Player().GetHp(), Player().GetMaxHp());
                  });
  ASSERT_TRUE(IsAt(StateCode::Game)) << Text();
  DismissMessages();
  EXPECT_EQ(Player().CountItemsNamed("base_key_bone"), 1);
  EXPECT_TRUE(Player().HasQuest("base_quest_lens"));

  // The hermit prays the player home, and it is off to the moor and Barrow Deep.
  WalkTo("base_at_hermit", South);
  Talk();
  Say("A way home");
  Say("Please do.");
  Leave();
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
  careful_ = false;
  DownToTheCaves();
  if (!Dead()) Caves();
  careful_ = true;
  ASSERT_TRUE(Dead()) << Text();
  died_ = true;
  if (IsAt(StateCode::Death)) Tap(kOkId);
  Reload();
  EXPECT_EQ(Find("base_cryptentry"), Here());
  Play(Key::Forward, 2);
  DismissMessages();
  Face(East);
  Play(Key::Forward);
  Face(North);
  Play(Key::Use);
  if (IsAt(StateCode::Inventory)) {
    for (int item = 0; item < 4; ++item) Tap(kTakeId);
    Tap(kInventoryCloseId);
  }
  DismissMessages();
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
  if (careful_) {
    // With the hall quiet, there is time to look into the urn by the gate, and to read what the
    // surveyor left.
    WalkUpTo("base_hallurn");
    Play(Key::Use);
    if (IsAt(StateCode::Inventory)) {
      for (int item = 0; item < 6; ++item) Tap(kTakeId);
      Tap(kInventoryCloseId);
    }
    DismissMessages();
    UseItem("base_letter_surveyor");
    Tap(kOkId);
    Tap(kInventoryCloseId);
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
  if (careful_) {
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
  EXPECT_TRUE(died_) << "a careless newcomer dies at least once";
}

}  // namespace
