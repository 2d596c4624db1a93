#pragma once

#include <memory>
#include <string>

#include "data/roles/spell_services.h"

class SMap;
struct GameContent;
struct GameParts;
struct SMonster;

// What Detect mind of that strength tells about a monster or a person.
std::string DescribeCreature(const GameContent& content, const SMap& map, const SMonster& monster,
                             int magnitude);

// The spell effects that open a dialog, move the player or show a text. Each waits for its turn
// among the game's events.
class SpecialSpells final : public SpellServices {
 public:
  explicit SpecialSpells(GameParts& game);
  ~SpecialSpells() override;

  void Reset() { creatureInfoWaits_ = false; }

  void CastSpellAtSkill(const SSpell& spell, int skill) override;
  void CalmMonstersAround(int distance) override;
  void QueueSpellEvent(SpellEvent event, int skill) override;
  // Only one at a time.
  void QueueCreatureInfo(SMap& map, const SMonster& monster, int magnitude);

 private:
  struct Dialogs;

  void CastMark();
  void CastRecall();
  void CastTownPortal();
  void CastRechargeWand();
  void CastEnchantItem(int magnitude);
  bool MayTeleport();

  GameParts& game_;
  std::unique_ptr<Dialogs> dialogs_;
  bool creatureInfoWaits_ = false;
};
