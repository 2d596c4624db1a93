#pragma once

#include "core/geometry/geometry.h"
#include "world/monsters/monster_in_play.h"

struct GameContent;
struct SMonsterType;
struct SSpell;

// A monster's blows, missiles and spells.
class MonsterAttack : MonsterInPlay {
 public:
  explicit MonsterAttack(const MonsterInPlay& subject) : MonsterInPlay(subject) {}

  // Strikes, shoots or casts, as its type does.
  void ResolveAttack();
  int RollDamage();
  // Its missile has reached the player, on that side.
  void HitPlayerWithMissile(int side);
  // The spell that it likes best when it stands on that window square; null for none. Out of line
  // (`indirect`), only an area spell will do.
  const SSpell* ChooseSpell(Point at, bool indirect);

 private:
  void HitPlayer(int damage, int side, bool missile);
  void Strike();
  void ShootMissile();
  void CastSpell();
};

// Whether a monster of that type can reach the player from out of line.
bool HasAreaSpell(const SMonsterType& type, const GameContent& content);
