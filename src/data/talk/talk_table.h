#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "data/talk/talk.h"

class WorldReader;
class WorldWriter;

// A subject that the player can raise just now, and the topic that it opens with.
struct SNpcTopicRef {
  const STalk* talk = nullptr;
  const STalkTopic* topic = nullptr;
};

// Talk records, in two lists. The content has one table with all records of the loaded worlds, and
// each person a table that shares those it uses.
class STalkTable {
 public:
  using List = std::vector<std::shared_ptr<STalk>>;

  // The first list: what the player can ask about.
  List subjects;
  // The second list: what a person or a creature opens a conversation with.
  List openings;

  // In the openings and in the subjects; null when there is none.
  std::shared_ptr<STalk> FindByName(std::string_view name) const;

  // The subjects that have a topic available, in order.
  std::vector<SNpcTopicRef> CollectTopics(const SNpc& person, TalkJudge& judge) const;
  // The first opening that has one.
  std::optional<SNpcTopicRef> FindTopic(const SNpc& person, TalkJudge& judge) const;

  void Reset();
  // Adds a world's records to those already there.
  [[nodiscard]] bool LoadFromWorld(WorldReader& reader);
  [[nodiscard]] bool WriteToWorld(WorldWriter& writer);

  // A person's lists. Reading appends; `LinkTo` must follow.
  void SerializeList(SStream& stream, int version, TalkForm form);
  // Replaces each record that is `ofWorld` by its namesake in the same list of `world`, if any.
  void LinkTo(const STalkTable& world);
};

// What a person's list stores to refer to the world's record of that name.
std::shared_ptr<STalk> MakeTalkReference(std::string_view name);
