#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/content.h"
#include "data/player/player.h"
#include "game/actors/monster_handle.h"
#include "game/game_components.h"
#include "game/motion/player_position.h"
#include "support/game_driver.h"
#include "world/objects/object_kind.h"

// A running game on open ground, with a player who carries and knows nothing and faces north. The
// test makes its own weapons, spells and monsters, so it does not depend on the story's numbers.
// Places count from the player's first square: Ahead(2) is two squares north of it.
class TrainingGround {
 public:
  static constexpr int kMonsterHp = 1000;
  static constexpr int kMonsterXp = 7;
  static constexpr int kSpellCost = 3;

  explicit TrainingGround(GameDriver& driver);

  static constexpr Point Ahead(int squares, int toTheRight = 0) {
    return kCentre + Point{toTheRight, -squares};
  }

  // `look` is the name of an item look without its prefix.
  SItemType& DefineItem(std::string_view name, ItemCategory category, int subtype,
                        std::string_view look);
  SItem& Give(const SItemType& type) { return *game_.player.AddItems(type, 1); }
  SItem& Wield(WeaponType weapon, std::string_view look, Hand hand = Hand::First);
  SItem& WearShield();
  SItem& GiveMagicItem(MagicType kind, const SSpell& spell, int charges = 1);
  SItemType& DefinePotion(std::string_view name, const SEffect& effect);

  // An attack spell that the player knows, which looks like fire.
  SSpell& Learn(std::string_view name, SpellDelivery delivery, const SEffect& effect);
  // Through the spellbook; it returns as the book closes.
  void Cast(std::string_view row, SpellSchool page = SpellSchool::Attack);

  // `creature` is the name of a base type without its prefix. It is hostile and has no armour.
  SMonsterType& DefineMonster(std::string_view creature, AttackKind attack, int damage = 0);
  MonsterHandle Summon(const SMonsterType& type, Point at);
  // One that stays where it is and does nothing.
  MonsterHandle SummonDummy(Point at, int hp = kMonsterHp);
  void Remove(const MonsterHandle& monster);
  // The first object type of that kind.
  SMapSquare& Build(ObjectKind kind, Point at);

  // Runs frames until the player may act or is asked something.
  void Watch(const std::function<void()>& eachFrame);
  // The hit points that it loses meanwhile, wound by wound.
  std::vector<int> WatchWounds(const MonsterHandle& monster);

 private:
  static constexpr Point kCentre{17, 17};

  void ClearTheGround();
  void StripThePlayer();

  GameDriver& driver_;
  GameComponents& game_;
};

constexpr EffectKind kPlainDamage = EffectKind::DamageAll;

inline SEffect SpellEffect(EffectKind kind, int16_t magnitude = 0, uint8_t radius = 0) {
  return {.kind = kind, .magnitude = magnitude, .radius = radius, .useClass = UseClass::Once};
}
