#pragma once

#include "world/roles/monster_actions.h"

struct GameParts;

// Hands what a monster sets going to the component that carries it out.
class MonsterRequests final : public MonsterActions {
 public:
  explicit MonsterRequests(GameParts& game) : game_(game) {}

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
  GameParts& game_;
};
