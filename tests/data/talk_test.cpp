/*
 * Checks how talk records choose topics and lines, how they and the global variables are stored,
 * and how a person's list is joined to the records of the world. The selection tests use a stub
 * judge whose answer they set by hand. In the format tests one serializing method serves both
 * directions, depending on whether the stream was opened for reading or writing, so most of them
 * write, read back and compare.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/stream/stream.h"
#include "data/people/npc.h"
#include "data/script/global_table.h"
#include "data/talk/talk_table.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Written(const SStream& stream) {
  return {stream.GetBuffer().begin(), stream.GetBuffer().end()};
}

// Knows only the answer and the two fixed results.
class AnswerJudge : public TalkJudge {
 public:
  // Kinds other than Answer and Always fail, so Never needs no case of its own.
  bool Evaluate(const STalkCondition& condition, const SNpc&) override {
    return condition.kind == TalkTest::Answer ? condition.Compare(answer)
                                              : condition.kind == TalkTest::Always;
  }
  // Zero stands for no pending answer, so tests number their answers from 1.
  bool IsAnswerPending() const override { return answer != 0; }

  int answer = 0;
};

STalkCondition Never() { return {.kind = TalkTest::Never}; }

// Uses the fourth slot and leaves the three before it empty, so a search that stopped at the first
// empty slot would miss the condition.
STalkTopic TopicIf(const STalkCondition& condition) {
  STalkTopic topic;
  topic.conditions[3] = condition;
  return topic;
}

class TalkRecordTest : public testing::Test {
 protected:
  SNpc person;
  AnswerJudge judge;
};

TEST_F(TalkRecordTest, WhileAnAnswerIsPendingOnlyTopicsThatTestItAreAvailable) {
  STalk talk;
  talk.topics = {TopicIf(Never()), STalkTopic{}, TopicIf({.value = 1, .kind = TalkTest::Answer}),
                 STalkTopic{}, TopicIf({.value = 2, .kind = TalkTest::Answer})};
  // A null topic starts the search at the top; otherwise it goes on after the topic given. The
  // first is barred by Never, so the second is found.
  const STalkTopic* question = talk.NextAvailableTopic(person, nullptr, judge);
  EXPECT_EQ(question, &talk.topics[1]);
  EXPECT_EQ(talk.NextAvailableTopic(person, question, judge), &talk.topics[3]);
  judge.answer = 2;
  // The unconditional topic at index 3 is passed over now, because it does not test the answer.
  // With 3 as the answer nothing matches, and the result is null.
  EXPECT_EQ(talk.NextAvailableTopic(person, question, judge), &talk.topics[4]);
  judge.answer = 3;
  EXPECT_EQ(talk.NextAvailableTopic(person, question, judge), nullptr);
}

TEST_F(TalkRecordTest, ARecordsOwnConditionOnlyGuardsItsBeginning) {
  const auto closed = std::make_shared<STalk>(STalk{.condition = Never(), .topics = {{}, {}}});
  const auto open = std::make_shared<STalk>(STalk{.topics = {TopicIf(Never()), {}}});
  // The search starts from a topic inside the record, so the record's own Never is not asked.
  EXPECT_EQ(closed->NextAvailableTopic(person, &closed->topics[0], judge), &closed->topics[1]);

  const STalkTable table{.subjects = {open, closed, open}, .openings = {closed, open}};
  // The record that is listed twice counts twice, and the closed one adds nothing.
  EXPECT_EQ(table.CollectTopics(person, judge).size(), 2u);
  EXPECT_EQ(table.FindTopic(person, judge)->topic, &open->topics[1]);
}

TEST_F(TalkRecordTest, LinesKeepTheirSlots) {
  STalkTopic topic;
  topic.lines[0] = {Never(), "No"};
  topic.lines[2] = {std::nullopt, "Yes"};
  const STalkTopic::AvailableLines expected = {nullptr, nullptr, &*topic.lines[2], nullptr};
  EXPECT_EQ(topic.CollectLines(person, judge), expected);
  EXPECT_EQ(topic.GetLineText(3), "Yes");
  // Answers count from 1, so 3 above is slot 2. Here 0 lies before the first slot, 2 names an
  // empty one and 5 lies past the last; each gives an empty text.
  for (const int answer : {0, 2, 5}) EXPECT_EQ(topic.GetLineText(answer), "");
}

TEST(TalkFormatTest, AListIsStoredByteForByte) {
  const Bytes bytes = {36,  0,  1,   0,                         // one subject
                       35,  0,  0,   0, 0,    0,    0,   0,     // not of the world
                       'n', 0,  'c', 0,                         // name and caption
                       1,   32, 'g', 0, 0xFE, 0xFF, 39,  5, 7,  // global g < -2, parameter 7
                       0,   1,  0,                              // no second text, one topic
                       34,  0,  0,   0, 0,    0,    't', 0,     // no conditions, its text
                       0,   1,  33,  0, 'a',  0,    0,   0,     // only the second line
                       2,   0,  9,   8,                         // the code
                       0,   0};                                 // no openings
  STalkTable table;
  SStream reader = SStream::OpenRead(bytes);
  table.SerializeList(reader, kWorldVersion, TalkForm::World);
  ASSERT_TRUE(reader.Ok());
  const STalk& talk = *table.subjects.at(0);
  EXPECT_EQ(talk.condition->kind, TalkTest::Global);
  EXPECT_TRUE(talk.condition->Compare(-3));
  // The comparison is strict: -3 is below -2, but -2 itself fails.
  EXPECT_FALSE(talk.condition->Compare(-2));
  EXPECT_EQ(talk.topics.at(0).GetLineText(2), "a");
  EXPECT_EQ(talk.topics.at(0).code, (Bytes{9, 8}));

  SStream writer = SStream::OpenWrite();
  table.SerializeList(writer, kWorldVersion, TalkForm::World);
  // Comparing whole buffers also catches a field that is read correctly but written back
  // differently.
  EXPECT_EQ(Written(writer), bytes);
}

// A reference carries just a name. SerializeList is not given the world, so LinkTo has to follow
// it to put the shared record in the reference's place. A full record of the same name stays the
// person's own.
TEST(TalkFormatTest, APersonsListSharesTheRecordsOfTheWorld) {
  const auto rumours = std::make_shared<STalk>(STalk{SName("rumours"), "Rumours"});
  const STalkTable world{.subjects = {rumours}};
  for (const TalkForm form : {TalkForm::World, TalkForm::SavedGame}) {
    const auto own = std::make_shared<STalk>(STalk{SName("rumours"), "My own"});
    STalkTable stored{.subjects = {MakeTalkReference("rumours"), own},
                      .openings = {MakeTalkReference("rumours")}};
    SStream writer = SStream::OpenWrite();
    stored.SerializeList(writer, kWorldVersion, form);

    STalkTable list;
    SStream reader = SStream::OpenRead(writer.GetBuffer());
    list.SerializeList(reader, kWorldVersion, form);
    list.LinkTo(world);
    // This compares pointers, so an equal copy of the record would not pass.
    EXPECT_EQ(list.subjects.at(0), rumours);
    EXPECT_EQ(list.subjects.at(1)->caption, "My own");
    // The search by name passes over the linked record, although it comes first and has the same
    // name.
    EXPECT_NE(list.FindByName("rumours"), rumours);
  }
}

TEST(GlobalTableTest, AnOldWorldsStoredValueIsPassedOver) {
  const Bytes bytes = {17, 'g', 0, 0, 5, 0, 0, 0};
  SGlobal global;
  SStream reader = SStream::OpenRead(bytes);
  global.Serialize(reader, 67);
  // The stored value must be consumed even though it is not kept, or whatever follows in the
  // stream would be read from the wrong place.
  EXPECT_EQ(reader.Remaining(), 0u);
  EXPECT_EQ(global.value.GetNumber(), 0);
}

TEST(GlobalTableTest, ASavedGameKeepsEachKindAndDropsUnknownNames) {
  SGlobalTable saved;
  saved.Insert({SName("count"), SVariant(-4)});
  saved.Insert({SName("gone"), SVariant("lost")});
  // A text that looks like a number must come back as text, so the kind has to be stored along
  // with the value.
  saved.Insert({SName("word"), SVariant("12")});
  SStream writer = SStream::OpenWrite();
  saved.Save(writer);

  SGlobalTable loaded;
  // The order differs from that of the saved table, so values must be matched by name. The name
  // new has no saved value and keeps its number 0, which reads as "0".
  for (const char* name : {"word", "count", "new"}) loaded.Insert({SName(name)});
  SStream reader = SStream::OpenRead(writer.GetBuffer());
  loaded.LoadState(reader);
  EXPECT_TRUE(reader.Ok());
  EXPECT_EQ(loaded.GetNumber("count"), -4);
  EXPECT_FALSE(loaded.Find("count")->value.IsText());
  EXPECT_TRUE(loaded.Find("word")->value.IsText());
  EXPECT_EQ(loaded.GetText("new"), "0");
  EXPECT_EQ(loaded.Find("gone"), nullptr);
}

}  // namespace
