#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/names/name.h"

class SQuestTable;
class SStream;

enum class QuestOutcome : uint8_t { Solved = 0x01, Failed = 0x02 };

// A quest that the player has been given.
struct SPlayerQuest {
  SName name;
  uint8_t flags = 0;  // QuestOutcome bits; none while it is open.

  bool IsSolved() const { return (flags & static_cast<uint8_t>(QuestOutcome::Solved)) != 0; }
  bool IsFailed() const { return (flags & static_cast<uint8_t>(QuestOutcome::Failed)) != 0; }
};

// The player's quests, in the order in which they were given.
class QuestJournal {
 public:
  std::span<const SPlayerQuest> GetAll() const { return quests_; }
  const SPlayerQuest* Find(std::string_view name) const;

  // Each answers false when it does not apply: Add to a quest held, the others to one not held.
  bool Add(std::string_view name);
  bool SetOutcome(std::string_view name, QuestOutcome outcome);
  bool Remove(std::string_view name);

  // Reading drops the quests that `table` lacks.
  void Serialize(SStream& stream, const SQuestTable& table);

 private:
  std::vector<SPlayerQuest> quests_;
};
