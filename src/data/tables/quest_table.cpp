/*
 * Reads or writes a quest as tag, name, title and description, whatever the version.
 */
#include "data/tables/quest_table.h"

namespace {

constexpr uint8_t kQuestTag = 9;

}  // namespace

void SQuest::Serialize(SStream& stream, int /*version*/) {
  stream.Tag(kQuestTag);
  stream.Name(name);
  stream.String(title);
  stream.String(description);
}
