#pragma once

#include "world/monsters/monster_in_play.h"

struct SSpell;

// How much the monster would like to cast the spell just now: the best of a roll for each of its
// effects. 0 for a spell that is of no use.
int RollSpellAppeal(const MonsterInPlay& caster, const SSpell& spell);
