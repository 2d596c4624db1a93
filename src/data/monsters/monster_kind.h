#pragma once

#include <cstdint>

enum class MonsterKind : uint8_t { None, Humanoid, Creature, Undead, Person };

enum class AttackKind : uint8_t {
  None = 1,
  Melee,
  Missile,
  Spell,
  MeleeOrSpell,  // Melee from the four squares next to the player, a spell from further away.
};
