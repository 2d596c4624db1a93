/*
 * Keeps the player's quests in a vector that is searched by name. Add refuses a name already held,
 * while SetOutcome and Remove refuse one that is not. Loading ends by dropping the entries that
 * the quest table lacks.
 */
#include "data/player/quest_journal.h"

#include <algorithm>

#include "data/player/player_format.h"
#include "data/tables/quest_table.h"

namespace {

auto IsNamed(std::string_view name) {
  return [name](const SPlayerQuest& quest) { return quest.name.EqualsText(name); };
}

}  // namespace

// The pointer goes into the vector, so Add, Remove or a load may invalidate it.
const SPlayerQuest* QuestJournal::Find(std::string_view name) const {
  const auto quest = std::ranges::find_if(quests_, IsNamed(name));
  return quest == quests_.end() ? nullptr : &*quest;
}

bool QuestJournal::Add(std::string_view name) {
  if (Find(name)) return false;
  quests_.push_back({.name = SName(name)});
  return true;
}

bool QuestJournal::SetOutcome(std::string_view name, QuestOutcome outcome) {
  const auto quest = std::ranges::find_if(quests_, IsNamed(name));
  if (quest == quests_.end()) return false;
  // Replaces the flags instead of adding a bit, so a failed quest set to Solved no longer counts
  // as failed.
  quest->flags = static_cast<uint8_t>(outcome);
  return true;
}

bool QuestJournal::Remove(std::string_view name) {
  return std::erase_if(quests_, IsNamed(name)) != 0;
}

void QuestJournal::Serialize(SStream& stream, const SQuestTable& table) {
  stream.Tag(PlayerTag::Quests);
  stream.List16(quests_, [&](SPlayerQuest& quest) {
    stream.Name(quest.name);
    stream.Value8(quest.flags);
  });
  if (stream.IsReading()) {
    std::erase_if(quests_,
                  [&](const SPlayerQuest& quest) { return !table.FindByName(quest.name); });
  }
}
