/*
 * Lets the player rob a person near them, in three stages: a queued event, a question that gives
 * the odds in words, and after a yes a roll against the odds. The person is carried from stage to
 * stage by name and looked up again in each. The odds are worked out anew for the roll, so they
 * may differ from those in the question.
 */
#include "game/actors/theft.h"

#include <memory>
#include <string>
#include <utility>

#include "core/random/random.h"
#include "data/monsters/monster_type.h"
#include "data/player/item_count.h"
#include "data/player/player.h"
#include "game/actors/nearby_monsters.h"
#include "game/actors/walkers.h"
#include "game/events/event_queue.h"
#include "game/events/game_boxes.h"
#include "game/game_context.h"
#include "world/database/map_by_name.h"
#include "world/map/map.h"

namespace {

constexpr int kWitnessReach = 2;
constexpr int kCrimeWhenCaught = 2;
constexpr int kFameWhenCaught = -2;

}  // namespace

int Theft::ChanceAgainst(const SMonster& person) const {
  return StealChance(context_.player.GetSkill(Skill::Stealth), person.type->perception,
                     nearby_.CountPeopleAround(kWitnessReach));
}

void Theft::TakeItem(SItemContainer* goods) {
  if (goods == nullptr || goods->IsEmpty()) {
    return events_.QueueMessage("There's nothing to steal!");
  }
  std::unique_ptr<SItem> item =
      goods->RemoveItem(goods->GetAt(context_.random.Next(goods->GetCount())));
  // Described before the item is moved away, which leaves `item` null.
  const std::string text = "You have stolen " + DescribeItemCount(*item->type, 1) + ".";
  context_.player.AddFoundItems(std::move(item));
  events_.QueueMessage(text);
}

// The chance is taken before the use of the skill is counted, so the count can't sway this roll.
// The roll is 0..99, so a chance of 0 or less always fails.
void Theft::TrySteal(const SMap& map, const SMonster& person) {
  const int chance = ChanceAgainst(person);
  context_.player.CountSkillUse(Skill::Stealth);
  if (context_.random.Next(100) < chance) {
    return TakeItem(map.FindContainerById(person.containerId));
  }
  events_.QueueMessage("You failed!");
  context_.player.AddCrime(kCrimeWhenCaught, Report::Yes);
  context_.player.ChangeFame(kFameWhenCaught, Report::Yes);
  walkers_.StopWalker(person);
}

// The person may have gone by the time the question opens, and again by the answer.
void Theft::AskSteal(const MonsterByName& victim) {
  const SMonster* person = victim.Find(context_.worlds).monster;
  if (person == nullptr) return;
  std::string text;
  // The victim is counted too, so a count of 1 means that nobody else is near.
  if (nearby_.CountPeopleAround(kWitnessReach) > 1) text = "There are people around.\r";
  text += "Do you try to steal (chance: ";
  text += DescribeStealChance(ChanceAgainst(*person));
  text += ")?";
  // The answer comes later, so the callback holds its own copy of `victim`, which is only a
  // reference here.
  boxes_.Ask(text, kAnswerYesNo, GameMode::StealQuestion, [this, victim](int answer) {
    const auto [map, found] = victim.Find(context_.worlds);
    if (found == nullptr) return;
    if (answer == kAnswerYes) return TrySteal(*map, *found);
    walkers_.StopWalker(*found);
  });
}

// Stealth that equals perception is enough for the full 100. Stealth 40 against perception 50 with
// two people gives 60 - 10 = 50, which DescribeStealChance calls average.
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

void Theft::QueueStealQuestion(SMap& map, const SMonster& person) {
  if (walkers_.FindWalker(person) == nullptr) return;
  events_.Queue([this, victim = MonsterByName(context_.worlds, map, person)] { AskSteal(victim); },
                GameEventKind::StealQuestion);
}
