#pragma once

#include "game/combat/flight.h"
#include "game/combat/spell_casting.h"

class SMap;

// The pictures of a spell, as actions. Each answers false, and starts nothing, for a spell that has
// no such pictures.

[[nodiscard]] bool StartPortraitFlash(ActionContext& game, const SSpell& spell);
bool StartSquareFlash(ActionContext& game, const SSpell& spell, AirSpot spot);

// These land the spell on what they meet.
[[nodiscard]] bool StartPlayerProjectile(ActionContext& game, const SpellCast& cast);
[[nodiscard]] bool StartMonsterProjectile(ActionContext& game, const SSpell& spell, SMap& map,
                                          const SMonster& caster, Flight flight);
