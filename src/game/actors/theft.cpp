#include "game/actors/theft.h"

#include <memory>
#include <string>
#include <utility>

#include "core/random/random.h"
#include "data/monsters/monster_type.h"
#include "data/player/item_count.h"
#include "data/player/player.h"
#include "game/actors/actor_context.h"
#include "game/actors/nearby_monsters.h"
#include "game/actors/walkers.h"
#include "game/events/event_queue.h"
#include "game/events/game_boxes.h"
#include "world/database/map_by_name.h"
#include "world/map/map.h"

namespace {

constexpr int kWitnessReach = 2;
constexpr int kCrimeWhenCaught = 2;
constexpr int kFameWhenCaught = -2;

int ChanceAgainst(const ActorContext& game, const SMonster& person) {
  return StealChance(game.player.GetSkill(Skill::Stealth), person.type->perception,
                     game.nearby.CountPeopleAround(kWitnessReach));
}

void TakeItem(ActorContext& game, SItemContainer* goods) {
  if (goods == nullptr || goods->IsEmpty()) {
    return game.events.QueueMessage("There's nothing to steal!");
  }
  std::unique_ptr<SItem> item =
      goods->RemoveItem(goods->GetAt(game.random.Next(goods->GetCount())));
  const std::string text = "You have stolen " + DescribeItemCount(*item->type, 1) + ".";
  game.player.AddFoundItems(std::move(item));
  game.events.QueueMessage(text);
}

void TrySteal(ActorContext& game, const SMap& map, const SMonster& person) {
  const int chance = ChanceAgainst(game, person);
  game.player.CountSkillUse(Skill::Stealth);
  if (game.random.Next(100) < chance) {
    return TakeItem(game, map.FindContainerById(person.containerId));
  }
  game.events.QueueMessage("You failed!");
  game.player.AddCrime(kCrimeWhenCaught, Report::Yes);
  game.player.ChangeFame(kFameWhenCaught, Report::Yes);
  game.walkers.StopWalker(person);
}

// The person may have gone by the time the question opens, and again by the answer.
void AskSteal(ActorContext& game, const MonsterByName& victim) {
  const SMonster* person = victim.Find(game.worlds).monster;
  if (person == nullptr) return;
  std::string text;
  if (game.nearby.CountPeopleAround(kWitnessReach) > 1) text = "There are people around.\r";
  text += "Do you try to steal (chance: ";
  text += DescribeStealChance(ChanceAgainst(game, *person));
  text += ")?";
  game.boxes.Ask(text, kAnswerYesNo, GameMode::StealQuestion, [&game, victim](int answer) {
    const auto [map, found] = victim.Find(game.worlds);
    if (found == nullptr) return;
    if (answer == kAnswerYes) return TrySteal(game, *map, *found);
    game.walkers.StopWalker(*found);
  });
}

}  // namespace

int StealChance(int stealth, int perception, int people) {
  constexpr int kWhenOutmatched = 60;
  constexpr int kLostPerPerson = 5;
  return (stealth < perception ? kWhenOutmatched : 100) - kLostPerPerson * people;
}

std::string_view DescribeStealChance(int chance) {
  constexpr struct {
    int above;
    std::string_view word;
  } kWords[] = {{90, "very good"}, {70, "good"}, {40, "average"}};
  for (const auto& [above, word] : kWords) {
    if (chance > above) return word;
  }
  return "slight";
}

void QueueStealQuestion(ActorContext& game, SMap& map, const SMonster& person) {
  if (game.walkers.FindWalker(person) == nullptr) return;
  game.events.Queue(
      [&game, victim = MonsterByName(game.worlds, map, person)] { AskSteal(game, victim); },
      GameEventKind::StealQuestion);
}
