/*
 * Plays the game by pressing its keys and tapping its controls, then checks the resulting state.
 * The walking and fighting loops work one round at a time: they find the target anew, search
 * breadth first for the first step of a shortest way, and take that step or strike one blow.
 * Squares that Step could not enter go into blocked_, which LooksPassable reads, so the next
 * search goes around them. The errands on screens each start from the screen they expect. A failed
 * ASSERT leaves only the method it stands in, so callers go on and meet the failure in their own
 * checks.
 */
#include "support/adventurer.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <queue>

#include "data/items/item_type.h"
#include "data/monsters/monster_type.h"
#include "data/player/player.h"
#include "game/dialogs/dialog_potion.h"
#include "game/dialogs/dialog_spellbook.h"
#include "game/dialogs/enchanting/dialog_enchant_item.h"
#include "game/game_components.h"
#include "game/motion/directions.h"
#include "game/motion/player_position.h"
#include "game/panel/game_panel.h"
#include "game/time/game_clock.h"
#include "game/widgets/items_ctrl.h"
#include "game/window/square_window.h"
#include "game/window/terrain.h"
#include "support/duel_play.h"
#include "ui/control_ids.h"
#include "world/database/world_db.h"
#include "world/database/world_db_set.h"
#include "world/map/map_header.h"
#include "world/map/monster.h"
#include "world/map/object_instance.h"
#include "world/objects/map_object_type.h"
#include "world/objects/object_kind.h"

namespace {

// Bounds each walk, hunt and fight, so that a player who gets nowhere fails the test instead of
// hanging it. FindPerson also passes it as a distance that never cuts anything off: its farthest
// square is 24 + 24 = 48 steps away.
constexpr int kMostSteps = 400;
constexpr int kPersonReach = 24;
// A cap only: the raising loops normally end when the plus button is gone.
constexpr int kMostRaises = 20;
constexpr int kNameLength = 12;

}  // namespace

// The control is dereferenced and cast unchecked, so a screen with the item grid must be in front.
SItemsCtrl& Adventurer::Grid() { return static_cast<SItemsCtrl&>(*Control(kGridId)); }

// Looks the name up in the current world and turns the map square into one of the window, which is
// what the walking code counts in. A monster of that name goes before an object. Nothing comes
// back without a world, or when the name or its map is not found.
std::optional<Point> Adventurer::Find(std::string_view name) {
  SWorldDb* world = Game().worlds.GetCurrentWorld();
  if (!world) return std::nullopt;
  const FoundObject found = world->FindObjectByName(name);
  if (found.monster && found.map) {
    return Game().window.LocalSquare(*found.map, found.monster->GetSquare());
  }
  if (!found.instance || !found.map) return std::nullopt;
  return Game().window.LocalSquare(*found.map, {found.instance->x, found.instance->y});
}

std::optional<Point> Adventurer::FindPerson(std::string_view type) {
  const std::optional<Foe> found =
      NearestShown(kPersonReach, kMostSteps,
                   [&](const SMonster& monster) { return monster.type->name.EqualsText(type); });
  return found ? std::optional(found->at) : std::nullopt;
}

// The list must not be empty, since the fallback reads its first entry. The view returned points
// at the caller's own characters.
std::string_view Adventurer::AnyPersonOf(std::initializer_list<std::string_view> types) {
  for (const std::string_view type : types) {
    if (FindPerson(type)) return type;
  }
  return *types.begin();
}

Point Adventurer::Here() { return Game().position.square; }

std::string Adventurer::MapTitle() {
  return Game().window.GetMap() ? Game().window.GetMap()->title : "";
}

// A name that is not found counts as not alive, the same as one with no hit points left. A world
// must be loaded.
bool Adventurer::IsAlive(std::string_view name) {
  const FoundObject found = Game().worlds.GetCurrentWorld()->FindObjectByName(name);
  return found.monster && found.monster->hp > 0;
}

// The main menu counts as death, so the loops that ask this must not run while a menu is open on
// purpose.
bool Adventurer::Dead() { return IsAt(StateCode::Death) || IsAt(StateCode::MainMenu); }

// A square has two monster slots and both are looked at. People never count, which keeps the
// player from striking them as obstacles.
bool Adventurer::HasCreature(Point at) {
  for (const int slot : {0, 1}) {
    const SMonster* monster = Game().window.GetMonsterInSlot(at, slot);
    if (monster && !monster->type->IsPerson() && monster->hp > 0) return true;
  }
  return false;
}

bool Adventurer::LooksPassable(Point at, Point goal) {
  const SquareWindow& window = Game().window;
  const SMapSquare* square = window.GetSquare(at);
  if (!square) return false;
  // The goal comes before the other tests: a door, a wall or a creature may be the very thing
  // walked to, and the search has to be able to end on it. Only a goal outside the window is
  // refused.
  if (at == goal) return true;
  if (blocked_.contains({at.x, at.y})) return false;
  if (!throughCreatures_ && HasCreature(at)) return false;
  // Stepping stones and the like make a square passable, be it wall or water.
  const bool decoration = TestDecorAt(window, at);
  if (!decoration && IsWallSquare(window, at)) return false;
  const SMapObjectType* water = nullptr;
  if (!decoration && IsKind3Square(window, at, false, water)) return false;
  const SResourceEx* instance = window.GetObjectAt(at, square->objectObjectId);
  // Doors and webs pass though they block, because Step opens the one and cuts down the other. An
  // object that is not shown does not block either.
  return !square->objectType || !IsShown(instance) || !square->objectType->IsBlocking(instance) ||
         square->objectType->IsDoor() || square->objectType->kind == ObjectKind::Web;
}

// The first step of a shortest way there, over what looks passable; nothing when none is seen.
std::optional<int> Adventurer::FirstStepTowards(Point goal) {
  // The goal must differ from the player's own square: the start is already marked as seen, so it
  // would never be matched and the search would come back empty. Squares outside the window are
  // not passable, which keeps the search finite.
  const Point start = Here();
  std::map<std::pair<int, int>, int> firstStep;
  std::queue<Point> open;
  open.push(start);
  // The -1 only marks the start as seen; it is never handed on, since the start's neighbours take
  // their own direction.
  firstStep[{start.x, start.y}] = -1;
  while (!open.empty()) {
    const Point at = open.front();
    open.pop();
    for (int direction = North; direction <= West; ++direction) {
      const Point next = at + StepOf(direction);
      if (firstStep.contains({next.x, next.y})) continue;
      if (!LooksPassable(next, goal)) continue;
      // Each square inherits the direction by which the start was left. If the east neighbour was
      // recorded with 1, all squares first reached through it carry 1 too, and the goal returns 1
      // without the path being traced back.
      const int first = at == start ? direction : firstStep[{at.x, at.y}];
      if (next == goal) return first;
      firstStep[{next.x, next.y}] = first;
      open.push(next);
    }
  }
  return std::nullopt;
}

// The flag holds for this one search. Left set, it would make FightAround plan its steps through
// other creatures as well.
std::optional<int> Adventurer::FirstStepThroughCreaturesTowards(Point goal) {
  throughCreatures_ = true;
  const std::optional<int> direction = FirstStepTowards(goal);
  throughCreatures_ = false;
  return direction;
}

// Turns right only when that ends the turning, else left. From North (0) to East (1) is one right
// turn, to West (3) one left, and to South (2) two lefts, by way of West.
void Adventurer::Face(int direction) {
  for (int turn = 0; turn < 4 && Game().position.Direction() != direction; ++turn) {
    const int right = (Game().position.Direction() + 1) % 4;
    Play(right == direction ? Key::TurnRight : Key::TurnLeft);
  }
  ASSERT_EQ(Game().position.Direction(), direction);
}

// Tries the plain step first, then use and step, then blows and steps, and at last marks the
// square ahead as blocked. Callers need not know which of these worked, for they search again from
// wherever the player stands.
void Adventurer::Step(int direction) {
  Face(direction);
  const Point before = Here();
  Play(Key::Forward);
  DismissMessages();
  // A changed square is success. Another state than the game, such as death or a screen that
  // opened, also ends the step, as further keys would go to the wrong place.
  if (Here() != before || !IsAt(StateCode::Game)) return;
  Play(Key::Use);
  DismissMessages();
  if (!IsAt(StateCode::Game)) return;
  // What was just used gets time to open before the second try.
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

void Adventurer::WalkTo(std::string_view place, int facing) {
  // Marks from an earlier walk are dropped, since what was shut then may be open now.
  blocked_.clear();
  for (int step = 0; step < kMostSteps; ++step) {
    // Death ends the walk without a failure, so a caller to whom it matters has to ask Dead
    // afterwards.
    if (Dead()) return;
    ASSERT_TRUE(IsAt(StateCode::Game)) << "on the way to " << place;
    // Asked anew each round: the name may belong to a monster that moves.
    const std::optional<Point> goal = Find(place);
    // A stair or a ring of light that the goal stands on has carried the player off.
    if (!goal && step > 0) return;
    ASSERT_TRUE(goal) << place;
    if (Here() == *goal) return Face(facing);
    LookAfterOneself();
    // A blow uses up the round, so death, health and the goal are looked at again before the next
    // one.
    if (StrikeInTheWayTo(*goal)) continue;
    std::optional<int> direction = FirstStepThroughCreaturesTowards(*goal);
    if (!direction) {
      // Something stands in the way: it is fought, and what was found shut may be open now.
      FightAround(6);
      if (Dead()) return;
      // FightAround takes steps of its own and may have left new marks, so they are cleared again
      // before the second search.
      blocked_.clear();
      direction = FirstStepThroughCreaturesTowards(*goal);
    }
    ASSERT_TRUE(direction) << "no way to " << place << " from " << Here().x << ' ' << Here().y;
    Step(*direction);
  }
  FAIL() << "never reached " << place;
}

// Strikes the creature that stands on the next square of the shortest way, if one does.
bool Adventurer::StrikeInTheWayTo(Point goal) {
  // The search goes through creatures on purpose. One that avoided them would lead around the
  // creature and never find it on the next square.
  const std::optional<int> direction = FirstStepThroughCreaturesTowards(goal);
  if (!direction || !HasCreature(Here() + StepOf(*direction))) return false;
  Face(*direction);
  Play(Key::Hit);
  DismissMessages();
  return true;
}

// Walks up to whatever stands where `where` says, which may move meanwhile, and faces it.
void Adventurer::WalkBeside(std::string_view what,
                            const std::function<std::optional<Point>()>& where) {
  blocked_.clear();
  for (int step = 0; step < kMostSteps; ++step) {
    const std::optional<Point> goal = where();
    ASSERT_TRUE(goal) << what;
    // Standing beside the goal is tested before striking, so a goal that is itself a creature is
    // faced and not hit. Only the four straight neighbours count, not the diagonal ones.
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

void Adventurer::WalkUpTo(std::string_view name) {
  WalkBeside(name, [&] { return Find(name); });
}

void Adventurer::WalkUpToPerson(std::string_view type) {
  WalkBeside(type, [&] { return FindPerson(type); });
}

// The nearest living monster in sight that `wanted` takes, within `reach` squares each way and
// fewer than `farthest` steps; of two as near, the last one looked at.
std::optional<Adventurer::Foe> Adventurer::NearestShown(
    int reach, int farthest, const std::function<bool(const SMonster&)>& wanted) {
  std::optional<Foe> nearest;
  int best = farthest;
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      const Point at = Here() + Point{dx, dy};
      // Distance is counted in straight steps, without regard to walls. A square as far off as the
      // best so far is skipped, so between squares the first in row order stays; within one square
      // the second slot replaces the first.
      if (std::abs(dx) + std::abs(dy) >= best || !Game().window.GetSquare(at)) continue;
      for (const int slot : {0, 1}) {
        const SMonster* monster = Game().window.GetMonsterInSlot(at, slot);
        if (monster && monster->hp > 0 && wanted(*monster) &&
            Game().window.IsMonsterShown(at, *monster)) {
          nearest = Foe{at, monster};
          best = std::abs(dx) + std::abs(dy);
        }
      }
    }
  }
  return nearest;
}

// The nearest creature in sight, but for those that could not be got at.
std::optional<Adventurer::Foe> Adventurer::NearestCreature(
    int reach, const std::set<const SMonster*>& outOfReach) {
  // Passing reach + 1 as the limit turns the square of the scan into a diamond. With a reach of 6,
  // a creature 3 across and 3 down is taken (6 < 7), one 4 across and 3 down is not.
  return NearestShown(reach, reach + 1, [&](const SMonster& monster) {
    return !monster.type->IsPerson() && !outOfReach.contains(&monster);
  });
}

// One that the player walks after for long without coming to blows, behind bars or across water,
// is let be.
void Adventurer::FightAround(int reach) {
  blocked_.clear();
  // Kept for this call only, so a later fight tries the same creatures again.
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
    // A blow shows that the creature can be got at, so the count of steps after it begins again.
    if (beside) {
      Face(*beside);
      Play(Key::Hit);
      DismissMessages();
      stepsAfter = 0;
      continue;
    }
    // The steps are counted against one creature at a time; a new nearest one starts from zero.
    if (foe->monster != chased) stepsAfter = 0;
    chased = foe->monster;
    const std::optional<int> direction = FirstStepTowards(foe->at);
    // With a reach of 6 the limit is 2 * 6 + 4 = 16: sixteen steps are taken after the same
    // creature, and the seventeenth round gives it up. One to which no way is seen is given up at
    // once.
    if (!direction || ++stepsAfter > 2 * reach + 4) {
      outOfReach.insert(foe->monster);
      continue;
    }
    Step(*direction);
  }
  FAIL() << "the fight never ends";
}

// The quarry needs no case of its own. Once it stands on the next square of the way,
// StrikeInTheWayTo hits it like any other creature.
void Adventurer::Hunt(std::string_view name) {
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
  // Reached when the quarry is dead or the rounds have run out; the second case fails here. The
  // player's own death is left to the caller.
  if (!Dead()) EXPECT_FALSE(IsAlive(name));
}

// Running out of blows is no failure here: the caller gets what was said and has to look for the
// words itself.
std::string Adventurer::StrikeUntilTold(std::string_view told, int blows) {
  std::string said;
  for (int blow = 0; blow < blows && said.find(told) == std::string::npos; ++blow) {
    Play(Key::Hit);
    said += DismissMessages();
  }
  return said;
}

// Called from the game screen before each move, since both remedies open dialogs from there.
void Adventurer::LookAfterOneself() {
  if (!careful_) return;
  if (Player().GetHpPercent() < 40) DrinkHealing();
  // Compared with what the last spending left over. Otherwise a remainder too small for any raise
  // would open the character sheet again on every step.
  if (died_ && PointsToSpend() > pointsLeft_) SpendPoints();
}

// Drinks one potion of the first kind that the pack holds, and does nothing when it holds none.
void Adventurer::DrinkHealing() {
  for (const auto& [name, shown] : {std::pair{"base_pheal", "Healing"},
                                    {"base_phealsmall", "Small healing"},
                                    {"base_pbrewheal", "healing"}}) {
    const int count = Player().CountItemsNamed(name);
    if (count == 0) continue;
    Tap(GamePanel::kPotionsId);
    // The list shows a count only for more than one: three of the first kind read "Healing (3)", a
    // single one just "Healing".
    TapText(count > 1 ? std::string(shown) + " (" + std::to_string(count) + ")"
                      : std::string(shown));
    Tap(SDialogPotion::kDrink);
    Settle();
    return;
  }
}

int Adventurer::PointsToSpend() {
  return Player().GetAttributes().GetPoints() + Player().GetSkills().GetPoints();
}

// On the character sheet: endurance and strength first, then the skills of the blade and shield.
void Adventurer::SpendPoints() {
  OpenInventory();
  Tap(kSheetTabId);
  Tap(kMainPageId);
  for (const int plus : kAttributePlusIds) {
    // The plus button is looked for before each tap, as it goes away when nothing more can be
    // raised.
    for (int raise = 0; raise < kMostRaises && Control(plus); ++raise) Tap(plus);
  }
  Tap(kSkillsPageId);
  const MajorSkills& major = Player().GetSkills().GetMajorSkills();
  for (const Skill skill : {Skill::LightWeapon, Skill::Block, Skill::LightArmor}) {
    const auto row = std::ranges::find(major, skill);
    if (row == major.end()) continue;
    // The buttons follow the order of the major skills, so a skill at index 2 has the id
    // kFirstSkillPlusId + 2. A skill that is not among them was passed over above.
    const int plus = kFirstSkillPlusId + static_cast<int>(row - major.begin());
    for (int raise = 0; raise < kMostRaises && Control(plus) && !Shows("can't improve"); ++raise) {
      Tap(plus);
    }
    // The refusal has to be closed before the next skill's button or the close button can be
    // tapped.
    if (Shows("can't improve")) TapText("Ok");
  }
  Tap(kInventoryCloseId);
  ASSERT_TRUE(IsAt(StateCode::Game)) << Text();
  // What is too little for any raise waits for the next level.
  pointsLeft_ = PointsToSpend();
}

void Adventurer::LoadAfterDeath() {
  // Nothing clears this again: from the first death on, LookAfterOneself also spends points.
  died_ = true;
  if (IsAt(StateCode::Death)) Tap(kOkId);
  Reload();
}

void Adventurer::CarelesslyFirst(const std::function<void()>& deed,
                                 const std::function<void()>& getReady) {
  // The save comes first, so that a death in the deed leads back to just before it.
  Save();
  careful_ = false;
  deed();
  // Set back before death is looked at, so that getting ready and the second try are played with
  // care. It ends up true whatever it was before.
  careful_ = true;
  if (!Dead()) return;
  LoadAfterDeath();
  getReady();
  deed();
  // The deed gets two tries in all; a second death fails the test.
  ASSERT_FALSE(Dead());
}

// The frames let the conversation come up before its button is looked for.
void Adventurer::ReadOn() {
  Frames(2);
  for (int page = 0; page < 10 && Control(kContinueId); ++page) Tap(kContinueId);
}

void Adventurer::Say(std::string_view line) {
  TapText(line);
  ReadOn();
}

void Adventurer::Talk() {
  Play(Key::Use);
  Frames(2);
  // Some people are met inside, where talking is one choice among several; with others the
  // conversation opens directly.
  if (IsAt(StateCode::Interior)) TapText("Talk");
  ReadOn();
}

void Adventurer::Leave() {
  for (int i = 0; i < 3 && !IsAt(StateCode::Game); ++i) Press(Key::Back);
  DismissMessages();
}

void Adventurer::Converse(std::initializer_list<std::string_view> lines) {
  Talk();
  for (const std::string_view line : lines) Say(line);
  Leave();
}

void Adventurer::Visit(std::string_view place, int facing) {
  WalkTo(place, facing);
  Play(Key::Use);
  Frames(2);
  // A walk that ended in death or failed comes this far too, and shows here as not being inside.
  ASSERT_TRUE(IsAt(StateCode::Interior)) << place << ": " << Text();
}

void Adventurer::TurnScenePages() {
  for (int page = 0; page < 10 && IsAt(StateCode::Scene); ++page) {
    Wait(500);
    Press(Key::Use);
    Frames(2);
  }
}

void Adventurer::DismissDialogMessages() {
  // Where the buy button is present nothing is tapped, even if "Ok" can be read.
  for (int i = 0; i < 5 && Shows("Ok") && !Control(kBuyId); ++i) TapText("Ok");
}

void Adventurer::OpenInventory() {
  Tap(GamePanel::kPortraitId);
  ASSERT_TRUE(IsAt(StateCode::Inventory));
}

void Adventurer::OpenMainMenu() {
  OpenInventory();
  Tap(kInventoryMainMenuId);
  ASSERT_TRUE(IsAt(StateCode::MainMenu));
}

void Adventurer::BackToGame() {
  TapText("Continue game");
  Settle();
  DismissMessages();
  ASSERT_TRUE(IsAt(StateCode::Game)) << Text();
}

void Adventurer::Save() {
  OpenInventory();
  Tap(kInventoryMainMenuId);
  ASSERT_TRUE(IsAt(StateCode::MainMenu));
  TapText("Save Game");
  ASSERT_TRUE(IsAt(StateCode::LoadSave));
  TapAt(Control(kFirstSaveFrameId)->GetRect().Centre());
  Tap(kSaveSlotActionId);
  // The question is answered only if the game asks it.
  if (Shows("Yes")) TapText("Yes");
  Frames(5);
  ASSERT_TRUE(Shows("Game saved.")) << Text();
  TapText("Ok");
  // Closing the message may leave either screen in front, so each way back is taken only if it is
  // needed.
  if (IsAt(StateCode::LoadSave)) Tap(kCancelId);
  if (IsAt(StateCode::MainMenu)) TapText("Continue game");
  Settle();
  ASSERT_TRUE(IsAt(StateCode::Game));
}

void Adventurer::Reload() {
  // The loaded player has the points of the save. With the old remainder kept, points up to that
  // number would go unspent.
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

void Adventurer::TapCell(int index) { TapAt(Grid().CellRect(index).Centre()); }

// Finds the cell by type, then turns pages until a tap really selects it. A miss is recorded as a
// failure that does not stop the test, so the callers go by the result.
bool Adventurer::TapItem(std::string_view type) {
  SItemsCtrl& grid = Grid();
  for (int index = 0; index < grid.CellCount(); ++index) {
    if (!grid.Cells()[static_cast<size_t>(index)].Type().name.EqualsText(type)) continue;
    for (int page = 0; page < 6; ++page) {
      TapAt(grid.CellRect(index).Centre());
      // The selection is the proof that the cell was on the page shown; a tap that did not select
      // it means another page.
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

int Adventurer::ShownPrice(std::string_view type) {
  for (const SItemSlotInfo& cell : Grid().Cells()) {
    if (cell.Type().name.EqualsText(type)) return cell.price;
  }
  return 0;
}

// Compares the name as the player reads it, not the name of the type that TapItem goes by.
bool Adventurer::HasItemCalled(std::string_view name) {
  for (const SItem& item : Player().GetInventory()) {
    if (item.GetName(Game().content) == name) return true;
  }
  return false;
}

// Counts the entries of the inventory that are food and not rotten.
int Adventurer::FoodInPack() {
  int food = 0;
  for (const SItem& item : Player().GetInventory()) {
    if (item.type->Is(ComestibleType::Food) && !item.type->Has(ItemFlag::Rotten)) ++food;
  }
  return food;
}

// Whatever the use opens is left open, so the caller has to close it and the inventory.
void Adventurer::UseItem(std::string_view type) {
  OpenInventory();
  ASSERT_TRUE(TapItem(type));
  Tap(kUseItemId);
}

void Adventurer::ReadFromPack(std::string_view type) {
  UseItem(type);
  ASSERT_TRUE(Control(kOkId)) << Text();
  Tap(kOkId);
  Tap(kInventoryCloseId);
}

bool Adventurer::LearnFromBook(std::string_view type) {
  UseItem(type);
  // Read before any box is closed, because the text goes with it.
  const bool threatened = Shows("immediate threat");
  if (!threatened) EXPECT_TRUE(Shows("You learn the")) << Text();
  // The lesson's message, then the book's page.
  for (int page = 0; page < 3 && !Control(kInventoryCloseId); ++page) {
    // The two kinds of box close differently, one by its control and the other by its text. The
    // loop ends when the inventory's own close button can be reached.
    if (Control(kOkId)) {
      Tap(kOkId);
    } else {
      TapText("Ok");
    }
  }
  Tap(kInventoryCloseId);
  return !threatened;
}

bool Adventurer::TakeFromAhead(int items) {
  Play(Key::Use);
  const bool opened = IsAt(StateCode::Inventory);
  if (opened) {
    // The taps are not checked one by one, so true means that the container opened, not that so
    // many items were taken.
    for (int item = 0; item < items; ++item) Tap(kTakeId);
    Tap(kInventoryCloseId);
  }
  DismissMessages();
  return opened;
}

void Adventurer::OpenShop() {
  TapText("Buy/sell");
  ASSERT_TRUE(IsAt(StateCode::Shop)) << Text();
}

void Adventurer::Buy(std::string_view type, int count) {
  for (int i = 0; i < count; ++i) {
    // Selected afresh for each purchase, since buying may change the grid.
    if (!TapItem(type)) return;
    Tap(kBuyId);
  }
}

// The first tap of the sell button turns the shop to the player's goods; after that the same
// button sells the selected one. Each entry of the list gets one sale, and the purse is looked at
// before each. It may still end below `money`, which is not reported.
void Adventurer::SellUntilThereIs(int money, std::initializer_list<std::string_view> spares) {
  Tap(kSellId);
  for (const std::string_view spare : spares) {
    if (Player().GetMoney() >= money) break;
    if (Player().CountItemsNamed(spare) == 0 || !TapItem(spare)) continue;
    Tap(kSellId);
    if (Shows("Do we have a deal?")) TapText("Yes");
  }
}

void Adventurer::BuyFood(int count) {
  for (int bought = 0; bought < count; ++bought) {
    const SItemSlotInfo* cheapest = nullptr;
    for (const SItemSlotInfo& cell : Grid().Cells()) {
      const SItemType& type = cell.Type();
      if (type.Is(ComestibleType::Food) && !type.Has(ItemFlag::Rotten) &&
          (!cheapest || cell.price < cheapest->price)) {
        cheapest = &cell;
      }
    }
    ASSERT_TRUE(cheapest) << "no food in the shop";
    // The name is copied before the grid is tapped, so that it does not hang on a cell that may
    // change.
    const std::string name = cheapest->Type().name.GetText();
    if (!TapItem(name)) return;
    Tap(kBuyId);
  }
}

bool Adventurer::Train() {
  TapText("Training");
  // Noted before the tap, as the lesson may take the button away.
  const bool offered = Control(kTrainId) != nullptr;
  if (offered) Tap(kTrainId);
  DismissDialogMessages();
  Tap(kTrainingCloseId);
  return offered;
}

void Adventurer::Enchant(std::string_view item, std::string_view spell) {
  TapText("Enchant");
  TapText(item);
  Tap(kOkId);
  TapText("Add");
  TapText(spell);
  Tap(kOkId);
  Tap(kOkId);
  if (Shows("Yes")) TapText("Yes");
  DismissDialogMessages();
  // The dialog may have closed by itself, so it is closed only while its control is there.
  if (Control(SDialogEnchantItem::kClose)) Tap(SDialogEnchantItem::kClose);
}

void Adventurer::PlayCards() {
  TapText("Cards");
  Tap(kOkId);
  WaitForTurn(*this);
  ASSERT_TRUE(IsAt(StateCode::Duel)) << Text();
  // Ends when the duel is over, or after a hundred turns, which the expectation below then
  // reports.
  for (int turn = 0; turn < 100 && !DuelScreen(*this).GetDuel().IsOver(); ++turn) {
    PlayFirstCard(*this);
  }
  EXPECT_TRUE(DuelScreen(*this).GetDuel().IsOver());
  // The end of the duel may take a while to show, so up to five pauses are made and any message is
  // closed.
  for (int i = 0; i < 5 && IsAt(StateCode::Duel); ++i) {
    Wait(1000);
    if (Shows("Ok")) TapText("Ok");
  }
}

// Stops when the try button is gone or after ten tries. Whether the lock gave is not returned.
void Adventurer::PickLock() {
  Play(Key::Use);
  TapText("Pick");
  for (int attempt = 0; attempt < 10 && Control(kTryPickId); ++attempt) {
    Tap(kTryPickId);
    Wait(1200);
  }
  DismissMessages();
}

bool Adventurer::Mix(std::string_view mortar, std::string_view first, std::string_view second,
                     std::string_view potion) {
  UseItem(mortar);
  // Turns the ingredient one at a time until its text contains the wanted name, twelve turns at
  // most. Part of the name is enough.
  for (int step = 0; step < 12 && TextOf(kFirstIngredientTextId).find(first) == std::string::npos;
       ++step) {
    Tap(kFirstIngredientNextId);
  }
  for (int step = 0; step < 12 && TextOf(kSecondIngredientTextId).find(second) == std::string::npos;
       ++step) {
    Tap(kSecondIngredientNextId);
  }
  TapText(potion);
  Tap(kOkId);
  if (Shows("Yes")) TapText("Yes");
  // Has to be read while the message is still up; the next tap closes it.
  const bool made = Shows("potion");
  TapText("Ok");
  Tap(kCancelId);
  Tap(kInventoryCloseId);
  return made;
}

void Adventurer::RepairWith(std::string_view tool) {
  UseItem(tool);
  ASSERT_TRUE(Control(kOkId)) << Text();
  Tap(kOkId);
  DismissDialogMessages();
  if (Control(kCancelId)) Tap(kCancelId);
  Tap(kInventoryCloseId);
}

void Adventurer::RestTheNight() {
  const int minutes = Game().clock.GetMinutes();
  Tap(GamePanel::kRestId);
  // A creature of the wild that has come near is dealt with first.
  for (int attempt = 0; attempt < 3 && Shows("monsters around"); ++attempt) {
    DismissMessages();
    // The rest was refused because of creatures, so those within 8 steps are fought before it is
    // asked for again, three times at most.
    FightAround(8);
    Tap(GamePanel::kRestId);
  }
  if (Shows("Yes")) Answer("Yes");
  for (int hours = 0; hours < 20 && !Control(kRestDoneId); ++hours) Wait(500);
  ASSERT_TRUE(Control(kRestDoneId)) << Text();
  Tap(kRestDoneId);
  DismissMessages();
  // More than an hour must have passed: a rest begun at minute 600 has to end at 661 or later.
  EXPECT_GT(Game().clock.GetMinutes(), minutes + 60);
}

void Adventurer::DrawWater() {
  Play(Key::Use);
  ASSERT_TRUE(Shows("Draw some water?")) << Text();
  Answer("Yes");
  DismissMessages();
}

void Adventurer::CastFirstSpell() {
  Press(Key::Spell);
  ASSERT_TRUE(Control(SDialogSpellbook::kCast)) << Text();
  Tap(SDialogSpellbook::kCast);
  Settle();
  DismissMessages();
}

// The page is turned before the spell is tapped, as its name shows only there. Messages are left
// open for the caller, which CastFirstSpell does not do.
void Adventurer::CastFromEnvironmentPage(std::string_view spell) {
  Press(Key::Spell);
  ASSERT_TRUE(Control(SDialogSpellbook::kCast)) << Text();
  Tap(kEnvironmentPageId);
  TapText(spell);
  Tap(SDialogSpellbook::kCast);
  Settle();
}

// Deletes with a fixed number of backspaces, then taps the new name letter by letter, each key
// being found by its one-letter text.
void Adventurer::Rename(std::string_view name) {
  TapText("Rename");
  for (int letter = 0; letter < kNameLength; ++letter) Tap(kRenameBackspaceId);
  for (const char letter : name) TapText({&letter, 1});
  Tap(kOkId);
}
