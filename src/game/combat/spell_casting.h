#pragma once

#include "core/geometry/geometry.h"
#include "world/roles/monster_actions.h"

class SMap;
class SquareEvents;
class SquareWindow;
class Victim;
struct ActionContext;
struct GameContext;
struct PlayerPosition;
struct SMonster;
struct SSpell;

// A spell with the skill that it is cast at.
struct SpellCast {
  const SSpell& spell;
  int power = 0;
};

// Sends spells on their way, and lets them take effect on what they reach.
class SpellCasting final : public SpellOrigin {
 public:
  SpellCasting(const GameContext& context, PlayerPosition& position, SquareWindow& window,
               SquareEvents& squareEvents, ActionContext& actionContext)
      : context_(context),
        position_(position),
        window_(window),
        squareEvents_(squareEvents),
        actionContext_(actionContext) {}

  void Reset() { playerCast_ = false; }

  // On the player, on the square ahead or along the line of sight, as the spell demands.
  void CastPlayerSpell(const SpellCast& cast);
  // The player's spell has reached that square, and that side of it if it is a wall.
  void LandPlayerSpell(const SpellCast& cast, Point at, int side);

  void CastMonsterSpell(const SpellCast& cast, SMap& map, const SMonster& caster, Point from,
                        int direction);
  // A monster's spell that came in that direction has reached the square.
  void LandMonsterSpell(const SpellCast& cast, Point at, int direction);

  // A trap's.
  void SpellHitPlayerSquare(const SpellCast& cast);
  // Only the look and the sound of the spell, over the portrait.
  void ShowOnPortrait(const SSpell& spell);

  // Whether the spell that took effect last was the player's.
  bool IsPlayerCast() const override { return playerCast_; }

 private:
  void CastOnPlayer(const SpellCast& cast);
  void StrikeWithPlayerSpell(const SpellCast& cast, Point at, int side);
  void CastOnOwnSquare(const SpellCast& cast, const SMonster& caster, Point at, int direction);
  // `source` is the direction that the player takes it to come from.
  void ApplySpellToSquare(const SpellCast& cast, Point at, int side, int source);
  void ApplySpellAround(const SpellCast& cast, Point centre, int source);
  void StrikeMonsters(const SpellCast& cast, Point at);
  void StrikeMonster(const SpellCast& cast, const Victim& victim);
  void AnnounceToScripts(const SpellCast& cast, int damage);

  const GameContext& context_;
  PlayerPosition& position_;
  SquareWindow& window_;
  SquareEvents& squareEvents_;
  ActionContext& actionContext_;
  bool playerCast_ = false;
};
