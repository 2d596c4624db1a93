/*
 * Picks what a person can say and what the player can answer, and stores both.
 * STalk::NextAvailableTopic goes through the topics in order and asks CheckConditions about each;
 * CollectLines and GetLineText then give the answers of a chosen topic. Conditions go to the
 * TalkJudge, which may draw random numbers, so the number and order of the calls matter.
 */
#include "data/talk/talk.h"

#include <algorithm>

#include "data/talk/talk_streams.h"

namespace {

constexpr int kVersionWithCondition = 37;
constexpr int kVersionWithCaption = 38;
constexpr int kVersionWithQuestion = 60;

// A missing condition holds, and the judge is not asked.
bool Allows(const OptionalTalkCondition& condition, const SNpc& person, TalkJudge& judge) {
  return !condition || judge.Evaluate(*condition, person);
}

}  // namespace

void STalkLine::Serialize(SStream& stream) {
  stream.Tag(TalkTag::Line);
  SerializeIfPresent(stream, condition);
  stream.String(text);
}

bool STalkTopic::CheckConditions(const SNpc& person, TalkJudge& judge) const {
  bool testsAnswer = false;
  for (const OptionalTalkCondition& condition : conditions) {
    if (!Allows(condition, person, judge)) return false;
    if (condition && condition->kind == TalkTest::Answer) testsAnswer = true;
  }
  // While an answer is pending, topics that do not test it are held back, so that only a follow-up
  // to it can be found.
  return testsAnswer || !judge.IsAnswerPending();
}

STalkTopic::AvailableLines STalkTopic::CollectLines(const SNpc& person, TalkJudge& judge) const {
  AvailableLines available{};
  for (size_t slot = 0; slot < kMaxLines; ++slot) {
    const std::optional<STalkLine>& line = lines[slot];
    // Points into this topic, so the result must not outlive it.
    if (line && Allows(line->condition, person, judge)) available[slot] = &*line;
  }
  return available;
}

std::string_view STalkTopic::GetLineText(int answer) const {
  if (answer < 1 || answer > std::ssize(lines)) return "";
  const std::optional<STalkLine>& line = lines[answer - 1];
  return line ? std::string_view(line->text) : "";
}

void STalkTopic::Serialize(SStream& stream) {
  stream.Tag(TalkTag::Topic);
  // Each slot is stored, an empty one as a presence byte alone. No count is written, so the sizes
  // of both arrays are part of the format.
  for (OptionalTalkCondition& condition : conditions) SerializeIfPresent(stream, condition);
  stream.String(text);
  for (std::optional<STalkLine>& line : lines) SerializeIfPresent(stream, line);
  stream.SizedBlock(code);
}

const STalkTopic* STalk::NextAvailableTopic(const SNpc& person, const STalkTopic* previous,
                                            TalkJudge& judge) const {
  if (!previous && !Allows(condition, person, judge)) return nullptr;
  // Topics are told apart by address, so `previous` must point into this list. Null matches none,
  // and the search starts at the first topic; after the last topic nothing is left and the result
  // is null.
  const auto place =
      std::ranges::find_if(topics, [&](const STalkTopic& topic) { return &topic == previous; });
  const auto first = place == topics.end() ? topics.begin() : place + 1;
  const auto found = std::find_if(first, topics.end(), [&](const STalkTopic& topic) {
    return topic.CheckConditions(person, judge);
  });
  return found == topics.end() ? nullptr : &*found;
}

void STalk::Serialize(SStream& stream, int version, TalkForm form) {
  stream.Tag(TalkTag::Talk);
  stream.Value32(ofWorld);
  stream.Name(name);
  // When reading, this goes by the flag just read, so flag and name must come first. Such a record
  // has no topics until STalkTable::LinkTo replaces it.
  if (form == TalkForm::SavedGame && ofWorld) return;
  if (version >= kVersionWithCaption) stream.String(caption);
  if (version >= kVersionWithCondition) SerializeIfPresent(stream, condition);
  if (version >= kVersionWithQuestion) stream.String(question);
  stream.List16(topics, [&](STalkTopic& topic) { topic.Serialize(stream); });
}
