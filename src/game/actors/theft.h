#pragma once

#include <string_view>

class EventQueue;
class GameBoxes;
class MonsterByName;
class NearbyMonsters;
class SItemContainer;
class SMap;
class Walkers;
struct GameContext;
struct SMonster;

// The chance in percent, which may be below 0. `people` counts the victim too.
int StealChance(int stealth, int perception, int people);
std::string_view DescribeStealChance(int chance);

// The player's attempts to rob the people near them.
class Theft {
 public:
  Theft(const GameContext& context, EventQueue& events, GameBoxes& boxes,
        const NearbyMonsters& nearby, Walkers& walkers)
      : context_(context), events_(events), boxes_(boxes), nearby_(nearby), walkers_(walkers) {}

  // Queues the question whether to rob a person whose back is turned, and acts on the answer.
  void QueueStealQuestion(SMap& map, const SMonster& person);

 private:
  int ChanceAgainst(const SMonster& person) const;
  void TakeItem(SItemContainer* goods);
  void TrySteal(const SMap& map, const SMonster& person);
  void AskSteal(const MonsterByName& victim);

  const GameContext& context_;
  EventQueue& events_;
  GameBoxes& boxes_;
  const NearbyMonsters& nearby_;
  Walkers& walkers_;
};
