#pragma once

#include "world/roles/monster_actions.h"

class Interaction;
class MonsterRounds;
class SpecialSpells;
class SpellCasting;
class TargetBoxes;
class ViewChange;
class Walkers;
struct ActionContext;
struct ActorContext;

// Hands what a monster sets going to the component that carries it out.
class MonsterRequests final : public MonsterActions {
 public:
  MonsterRequests(ViewChange& viewChange, Interaction& interaction, TargetBoxes& targets,
                  Walkers& walkers, MonsterRounds& rounds, SpellCasting& casting,
                  SpecialSpells& specialSpells, ActionContext& actionContext,
                  ActorContext& actorContext)
      : viewChange_(viewChange),
        interaction_(interaction),
        targets_(targets),
        walkers_(walkers),
        rounds_(rounds),
        casting_(casting),
        specialSpells_(specialSpells),
        actionContext_(actionContext),
        actorContext_(actorContext) {}

  std::optional<MonsterStance> FindActiveMonster(const SMonster& monster) const override;
  int RemoveActiveMonster(const SMonster& monster) override;
  void QueueMonsterMissile(SMap& map, SMonster& monster, Point from, int direction,
                           const SItemType& missile, std::string_view paletteName) override;
  void CastMonsterSpell(SMap& map, SMonster& monster, Point from, int direction,
                        const SSpell& spell, int power) override;
  bool IsPlayerCast() const override;
  void QueueCreatureInfo(SMap& map, SMonster& monster, int level) override;
  void TalkToPerson(SMap& map, SResourceEx* instance, SMonster& monster) override;
  void StopWalker(SMonster& person) override;
  void QueueWalkerEvent(SMap& map, SMonster& person, SResourceEx* instance) override;
  void MarkViewChanged() override;

 private:
  ViewChange& viewChange_;
  Interaction& interaction_;
  TargetBoxes& targets_;
  Walkers& walkers_;
  MonsterRounds& rounds_;
  SpellCasting& casting_;
  SpecialSpells& specialSpells_;
  ActionContext& actionContext_;
  ActorContext& actorContext_;
};
