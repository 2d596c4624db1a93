#pragma once

#include "core/geometry/geometry.h"
#include "game/roles/spell_landing.h"
#include "world/roles/monster_actions.h"

class NearbyMonsters;
class SMap;
class SpellActions;
class SquareEvents;
class SquareWindow;
class TargetBoxes;
class Victim;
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
class SpellCasting final : public SpellOrigin, public SpellLanding {
 public:
  SpellCasting(const GameContext& context, PlayerPosition& position, SquareWindow& window,
               TargetBoxes& targets, const NearbyMonsters& nearby, SquareEvents& squareEvents,
               SpellActions& spellActions)
      : context_(context),
        position_(position),
        window_(window),
        targets_(targets),
        nearby_(nearby),
        squareEvents_(squareEvents),
        spellActions_(spellActions) {}

  void Reset() { playerCast_ = false; }

  // On the player, on the square ahead or along the line of sight, as the spell demands.
  void CastPlayerSpell(const SpellCast& cast);
  void LandPlayerSpell(const SpellCast& cast, Point at, int side) override;

  void CastMonsterSpell(const SpellCast& cast, SMap& map, const SMonster& caster, Point from,
                        int direction);
  void LandMonsterSpell(const SpellCast& cast, Point at, int direction) override;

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
  TargetBoxes& targets_;
  const NearbyMonsters& nearby_;
  SquareEvents& squareEvents_;
  SpellActions& spellActions_;
  bool playerCast_ = false;
};
