#pragma once

#include "core/geometry/geometry.h"
#include "data/roles/spell_services.h"

class SMap;
struct GameParts;
struct SMonster;

// The spell effects that open a dialog, move the player or show a text. Each waits for its turn
// among the game's events.
class SpecialSpells final : public SpellServices {
 public:
  explicit SpecialSpells(GameParts& game) : game_(game) {}

  void CastSpellAtSkill(const SSpell& spell, int skill) override;
  void CalmMonstersAround(int distance) override;
  void QueueSpellEvent(SpellEvent event, int skill) override;
  // Only one at a time.
  void QueueCreatureInfo(SMap& map, const SMonster& monster, int magnitude);

 private:
  void CastMark();
  void CastRecall();
  void CastTownPortal();
  void CastRechargeWand();
  void CastEnchantItem(int magnitude);
  void ShowEnchanting();
  bool MayTeleport();
  bool TeleportToTownPortal(Point section);

  GameParts& game_;
};
