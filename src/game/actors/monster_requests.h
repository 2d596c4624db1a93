/*
 * Gives the world's monster code one interface through which it reaches the rounds, the missiles,
 * the spells, the theft question and the view. It keeps references alone and no state of its own,
 * so a call has its effect in those components.
 */
#pragma once

#include "world/roles/monster_actions.h"

class Missiles;
class MonsterRounds;
class SpellCasting;
class TargetBoxes;
class Theft;
class ViewChange;

// Carries out what a monster sets going where more than one component takes a hand.
class MonsterRequests final : public MonsterActions {
 public:
  // All six components have to outlive this object.
  MonsterRequests(ViewChange& viewChange, TargetBoxes& targets, MonsterRounds& rounds,
                  SpellCasting& casting, Missiles& missiles, Theft& theft)
      : viewChange_(viewChange),
        targets_(targets),
        rounds_(rounds),
        casting_(casting),
        missiles_(missiles),
        theft_(theft) {}

  void QueueMonsterMissile(SMap& map, SMonster& monster, Point from, int direction,
                           const SItemType& missile, std::string_view paletteName) override;
  void CastMonsterSpell(SMap& map, SMonster& monster, Point from, int direction,
                        const SSpell& spell, int power) override;
  // Leads to the question about stealing from that person; the instance plays no part in it.
  void QueueWalkerEvent(SMap& map, SMonster& person, SResourceEx* instance) override;
  void MarkViewChanged() override;

 private:
  ViewChange& viewChange_;
  TargetBoxes& targets_;
  MonsterRounds& rounds_;
  SpellCasting& casting_;
  Missiles& missiles_;
  Theft& theft_;
};
