#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/names/name.h"
#include "data/talk/talk_condition.h"

// Something that the player can answer.
struct STalkLine {
  OptionalTalkCondition condition;
  std::string text;

  void Serialize(SStream& stream);
};

// One thing that a person says, with the script that then runs and the answers to it.
struct STalkTopic {
  static constexpr size_t kMaxConditions = 5;
  static constexpr size_t kMaxLines = 4;

  // A line keeps its slot, for the slot's number from 1 is the answer that scripts see.
  using AvailableLines = std::array<const STalkLine*, kMaxLines>;

  std::array<OptionalTalkCondition, kMaxConditions> conditions;
  std::array<std::optional<STalkLine>, kMaxLines> lines;
  std::string text;
  std::vector<uint8_t> code;

  // All conditions must hold. While an answer is pending, one of them must also test the answer.
  bool CheckConditions(const SNpc& person, TalkJudge& judge) const;

  // Null in each slot whose line is missing or whose condition fails.
  AvailableLines CollectLines(const SNpc& person, TalkJudge& judge) const;
  // `answer` counts from 1. Empty when there is no such line.
  std::string_view GetLineText(int answer) const;

  void Serialize(SStream& stream);
};

// In a saved game, a record of the world is stored by its name alone.
enum class TalkForm { World, SavedGame };

// One subject of conversation: a caption for its button, and the topics that it can lead to.
struct STalk {
  SName name;
  std::string caption;
  std::string question;             // what the player says on raising it, if anything
  OptionalTalkCondition condition;  // tested only when the subject is taken up
  std::vector<STalkTopic> topics;
  // In a person's list, such a record only stands for the world's record of the same name.
  bool ofWorld = false;

  // The first topic after `previous` whose conditions hold, or null. Without a previous topic the
  // search begins at the first, and only if the record's own condition holds.
  const STalkTopic* NextAvailableTopic(const SNpc& person, const STalkTopic* previous,
                                       TalkJudge& judge) const;

  void Serialize(SStream& stream, int version, TalkForm form);
};
