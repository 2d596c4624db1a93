/*
 * Carries out a monster's attack on the player by its type's attack kind. ResolveAttack chooses
 * between a blow, a missile and a spell. A blow hurts the player at once, while a missile or spell
 * is handed to the monster actions, and HitPlayerWithMissile deals a missile's damage. Missiles
 * and spells need the monster's stance among the active monsters and come to nothing without it.
 */
#include "world/monsters/monster_attack.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "core/random/random.h"
#include "data/content.h"
#include "data/player/player.h"
#include "world/map/map.h"
#include "world/monsters/monster_stats.h"
#include "world/monsters/spell_appeal.h"
#include "world/roles/monster_actions.h"
#include "world/roles/window_view.h"
#include "world/world_context.h"

namespace {

bool IsInLine(Point a, Point b) { return a.x == b.x || a.y == b.y; }
// True for the four direct neighbours only: neither a diagonal square nor the same square counts.
bool IsAdjacent(Point a, Point b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1; }

// Null for an effect that is no spell, or a spell that the worlds lack.
const SSpell* KnownSpell(const SEffect& effect, const GameContent& content) {
  return effect.useClass == UseClass::OnUse ? content.spells.FindByName(effect.text) : nullptr;
}

// A touch spell needs an adjacent target, and a projectile one in the same row or column unless
// the attack is indirect; other deliveries reach anywhere. Indirect attacks admit area spells
// only. From (3, 3) to (5, 4) a direct projectile fails, but an indirect one with an area spell
// reaches.
bool Reaches(const SSpell& spell, Point from, Point to, bool indirect) {
  if (indirect && !spell.IsAreaSpell()) return false;
  if (spell.delivery == SpellDelivery::Touch) return IsAdjacent(from, to);
  return spell.delivery != SpellDelivery::Projectile || indirect || IsInLine(from, to);
}

}  // namespace

bool HasAreaSpell(const SMonsterType& type, const GameContent& content) {
  return std::ranges::any_of(type.effects, [&](const SEffect& effect) {
    const SSpell* spell = KnownSpell(effect, content);
    return spell != nullptr && spell->IsAreaSpell();
  });
}

void MonsterAttack::ResolveAttack() {
  switch (monster.type->attackKind) {
    case AttackKind::Melee: return Strike();
    case AttackKind::Missile: return ShootMissile();
    case AttackKind::Spell: return CastSpell();
    case AttackKind::MeleeOrSpell: {
      const std::optional<MonsterStance> stance = world.activeMonsters.FindActiveMonster(monster);
      // Without a stance this is false and CastSpell is called, which then finds no stance either
      // and does nothing.
      const bool adjacent =
          stance && IsAdjacent(stance->square, world.playerInWindow.GetPlayerSquare());
      return adjacent ? Strike() : CastSpell();
    }
    case AttackKind::None: return;
  }
}

int MonsterAttack::RollDamage() {
  int least = monster.type->minDamage;
  int most = monster.type->maxDamage;
  for (const SEffect& effect : monster.type->effects) {
    if (effect.kind != EffectKind::FortifyMelee) continue;
    // The helper reduces, so the offset is negated to make it add. Several such effects build on
    // each other, each working on the result of the one before.
    least = ReduceByPercent(least, -PercentOffset(effect.magnitude));
    most = ReduceByPercent(most, -PercentOffset(effect.magnitude));
  }
  // A curse halves the spread and leaves the least damage alone: 4 to 10 becomes 4 to 7. The roll
  // below then asks for one of 7 - 4 + 1 = 4 values.
  if (map.effects.IsCursed(monster.id)) most = least + (most - least) / 2;
  return least + world.random.Next(most - least + 1);
}

void MonsterAttack::HitPlayer(int damage, int side, bool missile) {
  // The player's answer to the hit is added to the attacker's own hit points, and AddHp keeps them
  // within their limits.
  monster.AddHp(world.player.OnHitByAttack({damage, side, missile, monster.type->effects}));
}

void MonsterAttack::Strike() {
  // Rolled first: the monster's leaving the round may draw squares anew, and they roll too.
  const int damage = RollDamage();
  // Removing the monster from the round also yields the side from which the blow lands.
  HitPlayer(damage, world.activeMonsters.RemoveActiveMonster(monster), false);
}

// The damage is rolled here and not in ShootMissile, so a curse counts if it holds at this moment.
void MonsterAttack::HitPlayerWithMissile(int side) { HitPlayer(RollDamage(), side, true); }

void MonsterAttack::ShootMissile() {
  const std::optional<MonsterStance> stance = world.activeMonsters.FindActiveMonster(monster);
  const SMonsterBaseType* base = monster.type->baseType;
  if (!stance || base == nullptr) return;
  // A name that matches no item type means no shot. The side is turned round for the flight, so 1
  // becomes 3.
  if (const SItemType* missile = world.content.itemTypes.FindType(base->missileItemName)) {
    world.monsterActions.QueueMonsterMissile(map, monster, stance->square,
                                             OppositeSide(stance->side), *missile,
                                             monster.type->missilePicture);
  }
}

void MonsterAttack::CastSpell() {
  const std::optional<MonsterStance> stance = world.activeMonsters.FindActiveMonster(monster);
  if (!stance) return;
  // No spell may be in reach or appealing enough, and then the attack passes without effect.
  if (const SSpell* spell = ChooseSpell(stance->square, stance->sideAttack)) {
    const int power = MonsterStats(world.content, map, monster).GetIntelligencePercent();
    world.monsterActions.CastMonsterSpell(map, monster, stance->square, OppositeSide(stance->side),
                                          *spell, power);
  }
}

// Every known spell within reach makes one roll and the highest wins. Only a higher roll replaces
// the best, so the earlier spell wins a tie, and a roll of 0 is never chosen: rolls of 0, 40 and
// 40 pick the second spell. The result is null if none qualifies.
const SSpell* MonsterAttack::ChooseSpell(Point at, bool indirect) {
  const SSpell* best = nullptr;
  int bestAppeal = 0;
  for (const SEffect& effect : monster.type->effects) {
    const SSpell* spell = KnownSpell(effect, world.content);
    if (spell == nullptr || !Reaches(*spell, at, world.playerInWindow.GetPlayerSquare(), indirect))
      continue;
    const int appeal = RollSpellAppeal({world, map, monster}, *spell);
    if (appeal > bestAppeal) {
      best = spell;
      bestAppeal = appeal;
    }
  }
  return best;
}
