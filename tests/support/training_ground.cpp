/*
 * Starts a game through the driver, strips it to an empty field with a bare player, and lets a
 * test add its own items, spells, monsters and objects. New types go straight into the game's
 * content tables, and things are placed by writing to the live maps and squares. The view and the
 * hands therefore have to be told: methods that place something rebuild the squares, and those
 * that change what is worn or wielded refresh the hands. The Watch methods then run frames and
 * sample the state between them.
 */
#include "support/training_ground.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "core/layouts/control_ids.h"
#include "game/actors/monster_rounds.h"
#include "game/combat/hands.h"
#include "game/dialogs/dialog_spellbook.h"
#include "game/events/prompts.h"
#include "game/panel/target_boxes.h"
#include "game/time/weather.h"
#include "game/window/map_entry.h"
#include "game/window/placement.h"
#include "game/window/square_window.h"
#include "game/window/view_builder.h"
#include "game/window/window_area.h"
#include "world/objects/map_object_type_table.h"

TrainingGround::TrainingGround(GameDriver& driver) : driver_(driver), game_(driver.Game()) {
  // Has to come first: the steps after it work on the window and the player of the running game.
  driver.StartGame();
  ClearTheGround();
  StripThePlayer();
  driver.DismissMessages();
}

void TrainingGround::ClearTheGround() {
  SquareWindow& window = game_.window;
  for (const WindowSection& section : window.Sections()) {
    // Removing shortens the list, so the first monster is taken until none is left. This precedes
    // the reset of the squares, because Remove takes each monster off its square.
    while (section.map != nullptr && !section.map->Monsters().IsEmpty()) {
      Remove({*section.map, *section.map->Monsters().At(0)});
    }
  }
  for (const Point at : WindowArea::Whole()) {
    // Squares of the area for which the window has no data are passed over.
    if (window.GetSquare(at) == nullptr) continue;
    *window.GetSquare(at) = {};
    window.GetSquareExtra(at)->Reset();
  }
  // Keeps the Surface flag if the map has it and drops the rest; a map without it does not gain
  // it.
  window.GetMap()->flags &= static_cast<uint16_t>(MapFlag::Surface);
  game_.position.square = kCentre;
  game_.position.angle = 0;
  game_.weather.ClearRain();
  game_.builder.RebuildAllSquares();
}

void TrainingGround::StripThePlayer() {
  SPlayer& player = game_.player;
  while (const SItem* item = player.GetInventoryItem(0)) player.RemoveFromInventory(*item);
  // Goes through all spells of the content, whether the player knows them or not.
  for (const SSpell& spell : game_.content.spells) player.ForgetSpell(spell.name);
  game_.hands.RefreshHands();
}

SItemType& TrainingGround::DefineItem(std::string_view name, ItemCategory category, int subtype,
                                      std::string_view look) {
  SItemType type;
  type.name.Assign(name);
  type.displayName = name;
  type.lookName = "bres_look_" + std::string(look);
  type.category = category;
  type.subtype = static_cast<uint8_t>(subtype);
  // The result refers to the entry in the table, so a caller can go on filling it in, as Wield
  // does with the damage.
  return game_.content.itemTypes.types.Insert(std::move(type));
}

SItem& TrainingGround::Wield(WeaponType weapon, std::string_view look, Hand hand) {
  SItemType& type = DefineItem(look, ItemCategory::Weapon, static_cast<int>(weapon), look);
  // Both ends of the range are equal, so the weapon's own damage does not vary between blows.
  type.minDamage = type.maxDamage = 20;
  SItem& item = Give(type);
  game_.player.SetEquipmentSlot(item, hand);
  game_.hands.RefreshHands();
  return item;
}

SItem& TrainingGround::WearShield() {
  SItem& shield = Give(DefineItem("shield", ItemCategory::HeavyArmor,
                                  static_cast<int>(ArmorType::Shield), "shield_kite"));
  game_.player.SetEquipmentSlot(shield);
  game_.hands.RefreshHands();
  return shield;
}

SItem& TrainingGround::GiveMagicItem(MagicType kind, const SSpell& spell, int charges) {
  SItemType& type =
      DefineItem(spell.displayName, ItemCategory::Magic, static_cast<int>(kind), "wand");
  // A new type has no effects until emplace makes them. The number of charges travels in the
  // magnitude, and the spell is named by its `name`, while the item is called by the spell's
  // displayName.
  type.effects.emplace().effects.push_back({.kind = EffectKind::CastSpell,
                                            .magnitude = static_cast<int16_t>(charges),
                                            .magnitudePerLevel = 40,
                                            .useClass = UseClass::OnUse,
                                            .text = spell.name.GetText()});
  return Give(type);
}

SItemType& TrainingGround::DefinePotion(std::string_view name, const SEffect& effect) {
  SItemType& type = DefineItem(name, ItemCategory::Potion, kOnlySubtype, {});
  type.effects.emplace().effects.push_back(effect);
  return type;
}

SSpell& TrainingGround::Learn(std::string_view name, SpellDelivery delivery,
                              const SEffect& effect) {
  SSpell spell;
  spell.name.Assign(name);
  spell.displayName = name;
  spell.delivery = delivery;
  spell.cost = kSpellCost;
  spell.effects = {effect};
  spell.flightEffect = "bres_fxfire";
  spell.hitEffect = delivery == SpellDelivery::Self ? "bres_fxfireself" : "bres_fxfire";
  // The spell enters the content before the player learns it, since LearnSpell is given nothing
  // but the name.
  SSpell& learnt = game_.content.spells.Insert(std::move(spell));
  game_.player.LearnSpell(name);
  return learnt;
}

void TrainingGround::Cast(std::string_view row, SpellSchool page) {
  constexpr int kFirstSchoolId = SpellbookControls::kSchool[0];
  driver_.Press(Key::Spell);
  // A page of value 1 is the first tab, hence the subtraction. This relies on the ids of the tabs
  // following one another in the order of SpellSchool.
  driver_.Tap(kFirstSchoolId + static_cast<int>(page) - 1);
  // An empty `row` taps nothing and leaves the choice as the page shows it.
  if (!row.empty()) driver_.TapText(row);
  driver_.Press(Key::Spell);
}

SMonsterType& TrainingGround::DefineMonster(std::string_view creature, AttackKind attack,
                                            int damage) {
  SMonsterTypeTable& table = game_.content.monsterTypes;
  SMonsterType type;
  // The base type is copied in first, so that the values below replace its own. `creature` must
  // name an existing base type, as the result of the search is used at once.
  type.InitFromBaseType(*table.FindBaseType("bres_" + std::string(creature)));
  type.name.Assign(creature);
  type.displayName = creature;
  type.attackKind = attack;
  type.minDamage = type.maxDamage = static_cast<uint16_t>(damage);
  type.armourClass = 0;
  type.maxHp = kMonsterHp;
  type.xp = kMonsterXp;
  return table.monsterTypes.Insert(std::move(type));
}

MonsterHandle TrainingGround::Summon(const SMonsterType& type, Point at) {
  // `at` counts in the window, which is put together from sections of maps. Both the map under
  // that square and the place on that map are needed from here on.
  SMap& map = *game_.window.GetMapOfSquare(at);
  const Point onMap = game_.window.MapSquare(at);
  SMonster& monster = *map.SummonMonster(type, onMap);
  monster.SetAggressive();
  // The monster must already belong to the map, as SummonMonster sees to, before it is placed on a
  // square.
  EXPECT_TRUE(game_.placement.PlaceSectionMonster(map, monster, onMap));
  monster.viewSlot = game_.placement.NextMonsterSlot();
  // The type may have been defined after the map was entered, so it is loaded here, before the
  // squares are rebuilt and a frame runs.
  game_.mapEntry.LoadMonsterType(type);
  game_.builder.RebuildAllSquares();
  game_.viewChange.Mark();
  driver_.Frames(1);
  return {map, monster};
}

MonsterHandle TrainingGround::SummonDummy(Point at, int hp) {
  const MonsterHandle dummy = Summon(DefineMonster("goblin", AttackKind::Melee), at);
  dummy.Find()->SetHp(hp);
  // The paralysis is kept in the map's effects under the monster's id, so other goblins of the
  // same type are not held by it.
  dummy.Map().effects.RaiseEffect(dummy.Find()->id, {.kind = EffectKind::Paralyze, .value = 1});
  return dummy;
}

void TrainingGround::Remove(const MonsterHandle& monster) {
  // The square is cleared while the monster can still be found; once its entry is gone, there is
  // nothing left to look up.
  game_.placement.RemoveMonsterFromSquare(monster.Map(), *monster.Find());
  monster.Map().RemoveEntry(monster.Find()->id);
}

SMapSquare& TrainingGround::Build(ObjectKind kind, Point at) {
  SMapSquare& square = *game_.window.GetSquare(at);
  // Null also means "not found yet" in the loop, so the first match stays and later ones are
  // ignored. If no type has this kind, the check below fails.
  square.objectType = nullptr;
  for (const SMapObjectType& type : game_.objectTypes) {
    if (square.objectType == nullptr && type.kind == kind) square.objectType = &type;
  }
  EXPECT_NE(square.objectType, nullptr);
  game_.builder.RebuildAllSquares();
  return square;
}

void TrainingGround::Watch(const std::function<void()>& eachFrame) {
  constexpr int kMostFrames = 500;
  for (int frame = 0; frame < kMostFrames; ++frame) {
    // Called before the first test and again after each frame, so it also sees the state in which
    // the watch ends. After 500 frames that still leave the game busy, the test is marked as
    // failed but runs on.
    eachFrame();
    if (!driver_.IsAt(StateCode::Game) || game_.screen.SubDialog() || !game_.commands.IsBusy())
      return;
    driver_.Frames(1);
  }
  ADD_FAILURE() << "The game screen stays busy.";
}

std::vector<int> TrainingGround::WatchWounds(const MonsterHandle& monster) {
  std::vector<int> wounds;
  // The monster must still exist when the watch starts; only the later lookups allow for its
  // death.
  int hp = monster.Find()->hp;
  Watch([&] {
    // A monster that is gone counts as 0 hit points, so the killing blow is listed with what was
    // left.
    const int now = monster.Find() != nullptr ? monster.Find()->hp : 0;
    // Going from 1000 to 980 adds 20, as exchange returns the old value and stores the new one.
    // Wounds within one frame appear as a single sum, and healing as a negative number.
    if (now != hp) wounds.push_back(std::exchange(hp, now) - now);
  });
  return wounds;
}
