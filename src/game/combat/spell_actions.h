#pragma once

#include "game/combat/flight.h"
#include "game/combat/spell_casting.h"

class ActionList;
class GamePanel;
class SMap;
class SpellLanding;
class SquareWindow;
struct GameContext;
struct SViewGrid;

// Starts the pictures of a spell, as actions. Each answers false, and starts nothing, for a spell
// that has no such pictures.
class SpellActions {
 public:
  SpellActions(const GameContext& context, SViewGrid& grid, GamePanel& panel,
               const SquareWindow& window, SpellLanding& landing, ActionList& actions)
      : context_(context),
        grid_(grid),
        panel_(panel),
        window_(window),
        landing_(landing),
        actions_(actions) {}

  [[nodiscard]] bool StartPortraitFlash(const SSpell& spell);
  bool StartSquareFlash(const SSpell& spell, AirSpot spot);

  // These land the spell on what they meet.
  [[nodiscard]] bool StartPlayerProjectile(const SpellCast& cast);
  [[nodiscard]] bool StartMonsterProjectile(const SSpell& spell, SMap& map, const SMonster& caster,
                                            Flight flight);

 private:
  const GameContext& context_;
  SViewGrid& grid_;
  GamePanel& panel_;
  const SquareWindow& window_;
  SpellLanding& landing_;
  ActionList& actions_;
};
