/*
 * Finds, offers, stores and links talk records, which tables share through shared pointers.
 * LoadFromWorld fills the content's table and marks its records as `ofWorld`. A saved game keeps
 * such records in a person's table by name alone; after SerializeList has read them back, LinkTo
 * puts the world's records in their place, so the world's table must be loaded before that.
 */
#include "data/talk/talk_table.h"

#include <algorithm>
#include <utility>

#include "core/stream/stream.h"
#include "data/tables/world_reader.h"

namespace {

using List = STalkTable::List;

std::shared_ptr<STalk> FindIn(const List& list, std::string_view name) {
  const uint16_t hash = StrHash(name);
  const auto found =
      std::ranges::find_if(list, [&](const auto& talk) { return talk->name.Equals(name, hash); });
  return found == list.end() ? nullptr : *found;
}

void SerializeRecords(List& list, SStream& stream, int version, TalkForm form) {
  const size_t count = stream.Count16(list.size());
  for (size_t i = 0; i < count && stream.Ok(); ++i) {
    // Reading appends the record before filling it, so a failed read leaves a partly filled one at
    // the end.
    STalk& talk = stream.IsReading() ? *list.emplace_back(std::make_shared<STalk>()) : *list[i];
    talk.Serialize(stream, version, form);
  }
}

void LinkRecords(List& list, const List& world) {
  for (std::shared_ptr<STalk>& talk : list) {
    if (!talk->ofWorld) continue;
    // Without a namesake the record stays as it was read, which from a saved game means without
    // topics.
    if (auto namesake = FindIn(world, talk->name)) talk = std::move(namesake);
  }
}

}  // namespace

std::shared_ptr<STalk> STalkTable::FindByName(std::string_view name) const {
  return FindIn(openings, name);
}

std::vector<SNpcTopicRef> STalkTable::CollectTopics(const SNpc& person, TalkJudge& judge) const {
  std::vector<SNpcTopicRef> available;
  for (const auto& talk : subjects) {
    // With no previous topic, the subject's own condition is tested as well.
    const STalkTopic* topic = talk->NextAvailableTopic(person, nullptr, judge);
    if (topic) available.push_back({talk.get(), topic});
  }
  return available;
}

std::optional<SNpcTopicRef> STalkTable::FindTopic(const SNpc& person, TalkJudge& judge) const {
  for (const auto& talk : openings) {
    const STalkTopic* topic = talk->NextAvailableTopic(person, nullptr, judge);
    // Stops at the first match, so the judge is not asked about later openings.
    if (topic) return SNpcTopicRef{talk.get(), topic};
  }
  return std::nullopt;
}

void STalkTable::Reset() {
  // Gives up this table's shares only; a record lives on while another table holds it.
  subjects.clear();
  openings.clear();
}

bool STalkTable::LoadFromWorld(WorldReader& reader) {
  const bool loaded = reader.ReadRecord(
      [&](SStream& stream) { SerializeList(stream, reader.Version(), TalkForm::World); });
  // Set whatever flag the record was stored with, so that saved games refer to it by name.
  for (const auto& talk : subjects) talk->ofWorld = true;
  for (const auto& talk : openings) talk->ofWorld = true;
  return loaded;
}

bool STalkTable::WriteToWorld(WorldWriter& writer) {
  return writer.WriteRecord(
      [&](SStream& stream) { SerializeList(stream, writer.Version(), TalkForm::World); });
}

void STalkTable::SerializeList(SStream& stream, int version, TalkForm form) {
  stream.Tag(SectionTag::Talks);
  SerializeRecords(subjects, stream, version, form);
  SerializeRecords(openings, stream, version, form);
}

void STalkTable::LinkTo(const STalkTable& world) {
  LinkRecords(subjects, world.subjects);
  LinkRecords(openings, world.openings);
}

// The new record has no topics; LinkTo swaps it for the world's.
std::shared_ptr<STalk> MakeTalkReference(std::string_view name) {
  return std::make_shared<STalk>(STalk{.name = SName(name), .ofWorld = true});
}
