// The whole island, from the splash screen through the town's every service, the wood, the islet,
// the barrow and its caves to the closing scene and the credits, played by keys and pen alone. The
// player's eyes are the only thing that reads the game: where things stand, what a grid or a dialog
// shows, and how the fight goes.

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <queue>
#include <set>
#include <string>
#include <string_view>

#include "core/layouts/control_ids.h"
#include "data/items/item_type.h"
#include "data/monsters/monster_type.h"
#include "data/player/player.h"
#include "game/dialogs/dialog_potion.h"
#include "game/dialogs/dialog_spellbook.h"
#include "game/dialogs/enchanting/dialog_enchant_item.h"
#include "game/events/prompts.h"
#include "game/game_components.h"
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
#include "world/map/map_header.h"
#include "world/map/monster.h"
#include "world/map/object_instance.h"
#include "world/objects/map_object_type.h"
#include "world/objects/object_kind.h"

namespace {

enum Direction { North, East, South, West };

constexpr int kContinueId = 0x4000;
constexpr int kInventoryMainMenuId = ItemsControls::kMenu;
constexpr int kInventoryCloseId = ItemsControls::kClose;
constexpr int kSheetTabId = ItemsControls::kTab[1];
constexpr int kJournalTabId = ItemsControls::kTab[2];
constexpr int kSpellsTabId = ItemsControls::kTab[3];
constexpr int kSaveSlotActionId = 94;
constexpr int kFirstSaveFrameId = 96;
constexpr int kMapCloseId = 48;
constexpr int kMostSteps = 400;
constexpr int kTakeId = ItemsControls::kTake;
constexpr int kTryPickId = LockPickingControls::kTry;
constexpr int kGridId = ItemsControls::kGrid;
constexpr int kBuyId = ShopControls::kBuy;
constexpr int kLeaveShopId = ShopControls::kLeave;
constexpr int kSailId = ShipTravelControls::kTravel;
constexpr int kUseItemId = ItemsControls::kUse;
constexpr int kNextItemsId = ItemsControls::kNext;
constexpr int kShowEquipmentId = ItemsControls::kShowEquipment;
constexpr int kShowInfoId = ItemsControls::kShowInfo;
constexpr int kShowWorldId = 49;
constexpr int kTrainId = 17;
constexpr int kTrainingCloseId = 18;
constexpr int kRestDoneId = 5;
constexpr int kFirstIngredientNextId = AlchemyControls::kNext[1];
constexpr int kSecondIngredientNextId = AlchemyControls::kNext[2];
constexpr int kFirstIngredientTextId = AlchemyControls::kText[1];
constexpr int kSecondIngredientTextId = AlchemyControls::kText[2];
constexpr int kMainPageId = SheetMainControls::kMain;
constexpr int kSkillsPageId = SheetMainControls::kSkills;
constexpr int kSheetTabIds[] = {kMainPageId, kSkillsPageId, SheetMainControls::kAbilities,
                                SheetMainControls::kDiseases, SheetMainControls::kEffects};
// The plus buttons of the main page, endurance first: it is never wasted.
constexpr int kAttributePlusIds[] = {SheetMainControls::kPlus[2], SheetMainControls::kPlus[0],
                                     SheetMainControls::kPlus[1], SheetMainControls::kPlus[3],
                                     SheetMainControls::kPlus[4]};
constexpr int kFirstSkillPlusId = SheetSkillsControls::kPlus[0];
constexpr int kMostRaises = 20;
constexpr int kRenameBackspaceId = TextEntryControls::kBackspace;
constexpr int kNextFaceId = CreationControls::kNext;
constexpr int kFirstSkillSlotId = CreationControls::kSkill[0];
constexpr int kListPageDownId = 0x101;
constexpr int kConversationPageDownId = 0x6200;
constexpr int kTranscriptId = ConversationControls::kText;
constexpr int kChangeFaceId = SheetMainControls::kFace;
constexpr int kFaceSelectNextId = FaceChoiceControls::kNext;
constexpr int kSellId = ShopControls::kSell;
constexpr int kFailedQuestsId = JournalControls::kFilter[2];
constexpr int kEnvironmentPageId = SpellsControls::kSchool[5];
constexpr int kMarkRecallOkId = MarkRecallControls::kOk;
// Nights of dawdling: more than the two days that the fish keeps.
constexpr int kNights = 7;
constexpr int kMinutesTheFishKeeps = 48 * 60;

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

  // Walks to a named place and turns as given, striking down whatever creature stands in the
  // shortest way there.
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
      LookAfterOneself();
      if (StrikeInTheWayTo(*goal)) continue;
      std::optional<int> direction = FirstStepThroughCreaturesTowards(*goal);
      if (!direction) {
        // Something stands in the way: it is fought, and what was found shut may be open now.
        FightAround(6);
        if (Dead()) return;
        blocked_.clear();
        direction = FirstStepThroughCreaturesTowards(*goal);
      }
      ASSERT_TRUE(direction) << "no way to " << place << " from " << Here().x << ' ' << Here().y;
      Step(*direction);
    }
    FAIL() << "never reached " << place;
  }

  std::optional<int> FirstStepThroughCreaturesTowards(Point goal) {
    throughCreatures_ = true;
    const std::optional<int> direction = FirstStepTowards(goal);
    throughCreatures_ = false;
    return direction;
  }

  // Strikes the creature that stands on the next square of the shortest way, if one does.
  bool StrikeInTheWayTo(Point goal) {
    const std::optional<int> direction = FirstStepThroughCreaturesTowards(goal);
    if (!direction || !HasCreature(Here() + StepOf(*direction))) return false;
    Face(*direction);
    Play(Key::Hit);
    DismissMessages();
    return true;
  }

  // Walks up to whatever stands where `where` says, which may move meanwhile, and faces it.
  template <typename Where>
  void WalkBeside(std::string_view what, Where where) {
    blocked_.clear();
    for (int step = 0; step < kMostSteps; ++step) {
      const std::optional<Point> goal = where();
      ASSERT_TRUE(goal) << what;
      for (int direction = North; direction <= West; ++direction) {
        if (Here() + StepOf(direction) == *goal) return Face(direction);
      }
      if (StrikeInTheWayTo(*goal)) continue;
      const std::optional<int> direction = FirstStepThroughCreaturesTowards(*goal);
      ASSERT_TRUE(direction) << "no way to " << what;
      Step(*direction);
    }
    FAIL() << "never reached " << what;
  }

  // Walks up to a named thing and faces it.
  void WalkUpTo(std::string_view name) {
    WalkBeside(name, [&] { return Find(name); });
  }

  struct Foe {
    Point at;
    const SMonster* monster;
  };

  // The nearest creature in sight, but for those that could not be got at.
  std::optional<Foe> NearestCreature(int reach, const std::set<const SMonster*>& outOfReach) {
    std::optional<Foe> nearest;
    int best = reach + 1;
    for (int dy = -reach; dy <= reach; ++dy) {
      for (int dx = -reach; dx <= reach; ++dx) {
        const Point at = Here() + Point{dx, dy};
        if (std::abs(dx) + std::abs(dy) >= best || !Game().window.GetSquare(at)) continue;
        for (const int slot : {0, 1}) {
          const SMonster* monster = Game().window.GetMonsterInSlot(at, slot);
          if (monster && !monster->type->IsPerson() && monster->hp > 0 &&
              Game().window.IsMonsterShown(at, *monster) && !outOfReach.contains(monster)) {
            nearest = Foe{at, monster};
            best = std::abs(dx) + std::abs(dy);
          }
        }
      }
    }
    return nearest;
  }

  // Fights whatever creatures are within reach, nearest first, until none is left. One that the
  // player walks after for long without coming to blows, behind bars or across water, is let be.
  void FightAround(int reach) {
    blocked_.clear();
    std::set<const SMonster*> outOfReach;
    const SMonster* chased = nullptr;
    int stepsAfter = 0;
    for (int round = 0; round < kMostSteps; ++round) {
      if (Dead()) return;
      ASSERT_TRUE(IsAt(StateCode::Game)) << Text();
      LookAfterOneself();
      const std::optional<Foe> foe = NearestCreature(reach, outOfReach);
      if (!foe) return;
      std::optional<int> beside;
      for (int direction = North; direction <= West; ++direction) {
        if (Here() + StepOf(direction) == foe->at) beside = direction;
      }
      if (beside) {
        Face(*beside);
        Play(Key::Hit);
        DismissMessages();
        stepsAfter = 0;
        continue;
      }
      if (foe->monster != chased) stepsAfter = 0;
      chased = foe->monster;
      const std::optional<int> direction = FirstStepTowards(foe->at);
      if (!direction || ++stepsAfter > 2 * reach + 4) {
        outOfReach.insert(foe->monster);
        continue;
      }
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

  // A careful player drinks before the fight is lost; one who has died once has learnt to spend
  // what a new level brings, too.
  void LookAfterOneself() {
    if (!careful_) return;
    if (Player().GetHpPercent() < 40) DrinkHealing();
    if (died_ && PointsToSpend() > pointsLeft_) SpendPoints();
  }

  int PointsToSpend() {
    return Player().GetAttributes().GetPoints() + Player().GetSkills().GetPoints();
  }

  // On the character sheet: endurance and strength first, then the skills of the blade and shield.
  void SpendPoints() {
    OpenInventory();
    Tap(kSheetTabId);
    Tap(kMainPageId);
    for (const int plus : kAttributePlusIds) {
      for (int raise = 0; raise < kMostRaises && Control(plus); ++raise) Tap(plus);
    }
    Tap(kSkillsPageId);
    const MajorSkills& major = Player().GetSkills().GetMajorSkills();
    for (const Skill skill : {Skill::LightWeapon, Skill::Block, Skill::LightArmor}) {
      const auto row = std::ranges::find(major, skill);
      if (row == major.end()) continue;
      const int plus = kFirstSkillPlusId + static_cast<int>(row - major.begin());
      for (int raise = 0; raise < kMostRaises && Control(plus) && !Shows("can't improve");
           ++raise) {
        Tap(plus);
      }
      if (Shows("can't improve")) TapText("Ok");
    }
    Tap(kInventoryCloseId);
    ASSERT_TRUE(IsAt(StateCode::Game)) << Text();
    // What is too little for any raise waits for the next level.
    pointsLeft_ = PointsToSpend();
  }

  // Goes after a named monster and fights it to the death, striking down whatever stands between.
  void Hunt(std::string_view name) {
    blocked_.clear();
    for (int round = 0; round < kMostSteps && IsAlive(name); ++round) {
      if (Dead()) return;
      ASSERT_TRUE(IsAt(StateCode::Game)) << Text();
      LookAfterOneself();
      const std::optional<Point> goal = Find(name);
      ASSERT_TRUE(goal) << name;
      if (StrikeInTheWayTo(*goal)) continue;
      const std::optional<int> direction = FirstStepThroughCreaturesTowards(*goal);
      ASSERT_TRUE(direction) << "no way to " << name;
      Step(*direction);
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
  int pointsLeft_ = 0;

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
    pointsLeft_ = 0;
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

  // Goes from the interior to the shop, which shows the merchant's goods first.
  void OpenShop() {
    TapText("Buy/sell");
    ASSERT_TRUE(IsAt(StateCode::Shop)) << Text();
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

  // Captain Barnaby's Puffin, from the end of the pier.
  void SailToLittleMercy() {
    WalkTo("base_at_captain", North);
    Talk();
    Say("Cast off.");
    Leave();
    ASSERT_TRUE(Control(kSailId)) << Text();
    Tap(kSailId);
    DismissMessages();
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
  void FishErrand();
  void MarkAndRecall();
  void Jail();
  void ExitAndComeBack();

  // Where the player's eyes put the nearest living person of that type.
  std::optional<Point> FindPerson(std::string_view type) {
    std::optional<Point> nearest;
    int best = kMostSteps;
    for (int dy = -kPersonReach; dy <= kPersonReach; ++dy) {
      for (int dx = -kPersonReach; dx <= kPersonReach; ++dx) {
        const Point at = Here() + Point{dx, dy};
        if (std::abs(dx) + std::abs(dy) >= best || !Game().window.GetSquare(at)) continue;
        for (const int slot : {0, 1}) {
          const SMonster* monster = Game().window.GetMonsterInSlot(at, slot);
          if (monster && monster->hp > 0 && monster->type->name.EqualsText(type) &&
              Game().window.IsMonsterShown(at, *monster)) {
            nearest = at;
            best = std::abs(dx) + std::abs(dy);
          }
        }
      }
    }
    return nearest;
  }

  // Walks up to the nearest person of that type, who may wander off meanwhile.
  void WalkUpToPerson(std::string_view type) {
    WalkBeside(type, [&] { return FindPerson(type); });
  }

  // A night's rest from the game panel, on whatever food and water the pack holds.
  void RestTheNight() {
    const int minutes = Game().clock.GetMinutes();
    Tap(GamePanel::kRestId);
    // A creature of the wild that has come near is dealt with first.
    for (int attempt = 0; attempt < 3 && Shows("monsters around"); ++attempt) {
      DismissMessages();
      FightAround(8);
      Tap(GamePanel::kRestId);
    }
    if (Shows("Yes")) Answer("Yes");
    for (int hours = 0; hours < 20 && !Control(kRestDoneId); ++hours) Wait(500);
    ASSERT_TRUE(Control(kRestDoneId)) << Text();
    Tap(kRestDoneId);
    DismissMessages();
    EXPECT_GT(Game().clock.GetMinutes(), minutes + 60);
  }

  void DrawWater() {
    Play(Key::Use);
    ASSERT_TRUE(Shows("Draw some water?")) << Text();
    Answer("Yes");
    DismissMessages();
  }

  // Buys that many of whatever food the shop shows, cheapest first.
  void BuyFood(int count) {
    for (int bought = 0; bought < count; ++bought) {
      auto& grid = static_cast<SItemsCtrl&>(*Control(kGridId));
      const SItemSlotInfo* cheapest = nullptr;
      for (const SItemSlotInfo& cell : grid.Cells()) {
        const SItemType& type = cell.Type();
        if (type.Is(ComestibleType::Food) && !type.Has(ItemFlag::Rotten) &&
            (!cheapest || cell.price < cheapest->price)) {
          cheapest = &cell;
        }
      }
      ASSERT_TRUE(cheapest) << "no food in the shop";
      const std::string name = cheapest->Type().name.GetText();
      if (!TapItem(name)) return;
      Tap(kBuyId);
    }
  }

  int FoodInPack() {
    int food = 0;
    for (const SItem& item : Player().GetInventory()) {
      if (item.type->Is(ComestibleType::Food) && !item.type->Has(ItemFlag::Rotten)) ++food;
    }
    return food;
  }

  // The price that the shop's grid shows for an item of that type; zero when it shows none.
  int ShownPrice(std::string_view type) {
    for (const SItemSlotInfo& cell : static_cast<SItemsCtrl&>(*Control(kGridId)).Cells()) {
      if (cell.Type().name.EqualsText(type)) return cell.price;
    }
    return 0;
  }

  std::string MapTitle() { return Game().window.GetMap() ? Game().window.GetMap()->title : ""; }

  void CastFromEnvironmentPage(std::string_view spell) {
    Press(Key::Spell);
    ASSERT_TRUE(Control(SDialogSpellbook::kCast)) << Text();
    Tap(kEnvironmentPageId);
    TapText(spell);
    Tap(SDialogSpellbook::kCast);
    Settle();
  }

 private:
  static constexpr int kPersonReach = 24;

  std::set<std::pair<int, int>> blocked_;
  bool throughCreatures_ = false;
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
  TapText("Rename");
  for (int letter = 0; letter < 12; ++letter) Tap(kRenameBackspaceId);
  for (const char* letter : {"W", "r", "e", "n"}) TapText(letter);
  Tap(kOkId);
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
  // Bram pays for the rat, sells a meal and plays a game of cards.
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

  // The oil goes home to Oswin, who sends the player on to Little Mercy with a letter.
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
  RestTheNight();
}

void WholeGameTest::LittleMercy() {
  // By ship to Little Mercy, for the hermit's key and the sexton who keeps the other one.
  SailToLittleMercy();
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
  TapText("Buy/sell");
  ASSERT_TRUE(IsAt(StateCode::Shop)) << Text();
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
  Talk();
  Say("A way home");
  Say("Please do.");
  Leave();
  DismissMessages();
  ASSERT_EQ(Find("base_isle0505townportal"), Here()) << Text();
}

void WholeGameTest::MarkAndRecall() {
  // Mistress Ilex has the books of Mark and Recall.
  Visit("base_at_enchanter", North);
  TapText("Buy/sell");
  ASSERT_TRUE(IsAt(StateCode::Shop)) << Text();
  const int price = ShownPrice("base_spbookmark") + ShownPrice("base_spbookrecall");
  ASSERT_GT(price, 0) << Text();
  // Short of gold, the newcomer sells the book of a spell already learned, and what else is spare.
  Tap(kSellId);
  for (const char* spare :
       {"base_spbookcurelightwounds", "base_punholysmall", "base_pcuredisease"}) {
    if (Player().GetMoney() >= price) break;
    if (Player().CountItemsNamed(spare) == 0 || !TapItem(spare)) continue;
    Tap(kSellId);
    if (Shows("Do we have a deal?")) TapText("Yes");
  }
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
      UseItem(book);
      const bool threatened = Shows("immediate threat");
      if (!threatened) EXPECT_TRUE(Shows("You learn the")) << Text();
      // The lesson's message, then the book's page.
      for (int page = 0; page < 3 && !Control(kInventoryCloseId); ++page) {
        if (Control(kOkId)) {
          Tap(kOkId);
        } else {
          TapText("Ok");
        }
      }
      Tap(kInventoryCloseId);
      if (!threatened) break;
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
  std::string_view victim = "base_townsman";
  for (const std::string_view type : {"base_townsman", "base_townswoman", "base_fisherman"}) {
    if (FindPerson(type)) {
      victim = type;
      break;
    }
  }
  WalkUpToPerson(victim);
  std::string said;
  for (int blow = 0; blow < 10 && said.find("peaceful people") == std::string::npos; ++blow) {
    Play(Key::Hit);
    said += DismissMessages();
  }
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
  EXPECT_TRUE(died_) << "a careless newcomer dies at least once";
}

}  // namespace
