/*
 * Holds conversations on the real talk screen and reads the transcript and the controls
 * afterwards. Most tests build topics in memory with Say and Reply, give them to the stranger
 * through Raise, and then tap answers by their text. A topic's script decides whether the talk
 * goes on, starts over or ends. The last test leaves the stranger aside and walks through all the
 * people of the content on each screen type, looking for text that does not fit.
 */
#include <string>
#include <vector>

#include "core/layouts/control_ids.h"
#include "core/text/format.h"
#include "pack/script/script_compiler.h"
#include "screens/town/talk/answer_buttons.h"
#include "screens/town/talk/state_dialog.h"
#include "screens/town/talk/talk_choices.h"
#include "screens/town/talk/topic_column.h"
#include "screens/town/town_test.h"

namespace {

using testing::HasSubstr;
using testing::Not;

constexpr int kTranscriptId = ConversationControls::kText;
constexpr int kContinueId = SStateDialog::kContinueId;
constexpr int kFirstTopicId = TopicColumn::kFirstTopicId;
constexpr int kFirstAnswerId = AnswerButtons::kFirstAnswerId;
constexpr int kGoodbyeId = TopicColumn::kGoodbyeId;
constexpr int kPageDownId = TalkChoices::kPageDownId;

// Builds a topic without conditions. A script is compiled on the spot, and an empty one leaves the
// topic without code.
STalkTopic Say(std::string text, std::string_view script = "",
               const std::vector<std::string>& answers = {}) {
  STalkTopic topic{.text = std::move(text)};
  if (!script.empty()) {
    const pack::CompiledScript compiled = pack::CompileScript(script);
    // An ASSERT would return without a value, which a function returning a topic cannot do, so a
    // mistake is recorded and the test goes on.
    EXPECT_FALSE(compiled.mistake) << script;
    topic.code = compiled.code;
  }
  // Answers fill the lines from index 0, and a script sees the index plus one. "Please." at index
  // 1 is therefore answer 2.
  for (size_t i = 0; i < answers.size(); ++i) topic.lines[i] = STalkLine{.text = answers[i]};
  return topic;
}

// Makes a topic that is spoken just after the given answer. It takes the first condition slot and
// replaces what was there.
STalkTopic Reply(int16_t answer, STalkTopic topic) {
  topic.conditions[0] = STalkCondition{.value = answer, .kind = TalkTest::Answer};
  return topic;
}

// Each verse ends its own line, so the count sets the height of the text and with it the number of
// pages.
std::string Lines(int count) {
  std::string text;
  for (int line = 1; line <= count; ++line) text += FormatText("Verse %u.\r", line);
  return text;
}

class ConversationTest : public TownTest {
 protected:
  // Adds a subject to the stranger, starts the conversation and opens that subject, so a test
  // continues with the first fitting topic already spoken.
  void Raise(std::vector<STalkTopic> topics) {
    stranger.talk->subjects.push_back(std::make_shared<STalk>(
        STalk{.caption = "News", .question = "Any news?", .topics = std::move(topics)}));
    MeetStranger();
    TapText("News");
  }

  std::string Said() { return TextOf(kTranscriptId); }
  // A missing button and a disabled one both count as not being allowed to leave.
  bool MayLeave() { return Control(kGoodbyeId) && Control(kGoodbyeId)->IsEnabled(); }

  // Answers all the pages, one after the other.
  std::string ReadToTheEnd() {
    std::string pages = Said();
    // The limit of 10 pages turns a talk that never ends into a failure below instead of a hanging
    // test.
    for (int page = 0; page < 10 && Control(kContinueId); ++page) {
      Press(Key::Use);
      pages += ' ' + Said();
    }
    EXPECT_FALSE(Control(kContinueId));
    return pages;
  }
};

TEST_F(ConversationTest, AnAnswerLeadsToItsReplyAndNothingElseCanBeDoneMeanwhile) {
  STalkTopic question = Say("Tea, %PCName%?", "", {"Never offered.", "Please.", "No."});
  // The hidden answer keeps its number, so "Please." is still 2 and not 1.
  question.lines[0]->condition = STalkCondition{.kind = TalkTest::Never};
  Raise({question, Say("Unrelated."), Reply(3, Say("Suit yourself.")),
         Reply(2, Say("Here.", R"(message("Answer " + answer());)"))});
  EXPECT_THAT(Said(), HasSubstr("(silence) Any news? Tea, " + std::string(Player().GetName())));
  EXPECT_FALSE(Shows("Never offered."));
  // Neither key nor topic may get past an open question, so the conversation must still be there
  // afterwards.
  Press(Key::Back);
  TapText("News");
  ASSERT_TRUE(IsAt(StateCode::Conversation));

  TapText("Please.");
  // "Unrelated." stands between the question and the reply but is not spoken, and the reply to
  // answer 3 is passed over too.
  EXPECT_THAT(Said(), testing::EndsWith("? Please. Here. Answer 2"));
  EXPECT_FALSE(Shows("No."));
  EXPECT_TRUE(Control(kFirstTopicId));
  Press(Key::Back);
  EXPECT_TRUE(IsAt(StateCode::Game));
  // Leaving must also turn script output back to the game, or later messages would go to a closed
  // conversation.
  EXPECT_EQ(Game().scripts.GetContext().mode, OutputMode::Game);
}

TEST_F(ConversationTest, GoFirstSendsTheAnswerBackToTheFirstTopic) {
  // Two topics fit answer 1, one before the question and one after it. gofirst() must make the
  // earlier one win. At the start there is no answer yet, so the talk opens with the question.
  Raise({Reply(1, Say("From the top.")), Say("Again?", "gofirst();", {"Yes."}),
         Reply(1, Say("Onwards."))});
  TapText("Yes.");
  EXPECT_THAT(Said(), testing::EndsWith("Yes. From the top."));
}

TEST_F(ConversationTest, ALongSpeechIsPagedAndStillLeadsOn) {
  // Thirty lines do not fit on one page. The script's gonext() has to wait until the last page is
  // read, and leaving is barred until then.
  Raise({Say(Lines(30), "gonext();"), Say("And so to bed.", "", {"Good night."})});
  EXPECT_TRUE(Control(kContinueId));
  EXPECT_FALSE(MayLeave());
  const std::string pages = ReadToTheEnd();
  // The full stop in the searched text keeps "Verse 1." from being found in "Verse 11.".
  for (int line = 1; line <= 30; ++line)
    EXPECT_THAT(pages, HasSubstr(FormatText("Verse %u.", line)));
  EXPECT_THAT(Said(), HasSubstr("And so to bed."));
  TapText("Good night.");
  EXPECT_TRUE(MayLeave());
}

TEST_F(ConversationTest, AnswersThatFillThePageComeAfterOneContinue) {
  // Three answers of four lines each leave no room beside the question, so all the buttons wait
  // behind a single continue and then appear together.
  Raise({Say("Pick one.", "", {Lines(4), Lines(4), Lines(4), "The last."})});
  EXPECT_FALSE(Control(kFirstAnswerId));
  Tap(kContinueId);
  EXPECT_FALSE(Control(kContinueId));
  TapText("The last.");
  EXPECT_TRUE(MayLeave());
}

TEST_F(ConversationTest, ATopicWhoseAnswersAllFailJustEnds) {
  // With no answer left to offer there is nothing to wait for, and the question must not lock the
  // player in.
  STalkTopic topic = Say("Well?", "", {"Never offered."});
  topic.lines[0]->condition = STalkCondition{.kind = TalkTest::Never};
  Raise({topic});
  EXPECT_TRUE(MayLeave());
}

TEST_F(ConversationTest, ATopicThatAlwaysGoesFirstComesToAnEnd) {
  // The topic leads back to itself without any condition, so the conversation has to break the
  // circle on its own.
  Raise({Say("As I was saying.", "gofirst();")});
  ReadToTheEnd();
  EXPECT_TRUE(MayLeave());
}

TEST_F(ConversationTest, AfterTheScriptsGoodbyeOnlyLeavingIsLeftUntilNextTime) {
  // The shop service is there to show that the script's goodbye takes away its button as well as
  // the topics. The long text checks that goodbye() and gonext() hold back until the pages are
  // read, and that gonext() then leads nowhere.
  stranger.services = static_cast<uint8_t>(Service::Shop);
  Raise({Say(Lines(20), "goodbye(); gonext();"), Say("Never said.")});
  EXPECT_THAT(ReadToTheEnd(), Not(HasSubstr("Never said.")));
  EXPECT_FALSE(Shows("Buy/sell"));
  EXPECT_FALSE(Control(kFirstTopicId));
  TapText("Goodbye");
  // The goodbye belongs to one conversation and is not kept with the person, so services return at
  // the next meeting. Without an opening the transcript is just the silence.
  MeetStranger();
  EXPECT_TRUE(Shows("Buy/sell"));
  EXPECT_EQ(Said(), "(silence)");
}

TEST_F(ConversationTest, AChoiceListIsPagedAndGivesItsRowToTheNextTopic) {
  Visit("base_at_watchman");
  TapText("Directions");
  Tap(kPageDownId);
  TapText("Ok");
  // The chosen row is first written down as the player's own words, "Barrow Deep", and the topic
  // after it then replies to that row.
  EXPECT_THAT(Said(), HasSubstr("Where to? Barrow Deep Ah. North gate"));

  TapText("Directions");
  TapText("Cancel");
  // Cancelling is written down as "..." and no reply follows.
  EXPECT_THAT(Said(), testing::EndsWith("Where to? ..."));
  EXPECT_TRUE(MayLeave());
}

TEST_F(ConversationTest, AnEmptyChoiceListCanOnlyBeCancelled) {
  Raise({Say("Which?", R"(createobjectlist("");)")});
  EXPECT_FALSE(Control(kPageDownId));
  // Ok has no row to hand over, so it must leave the list open.
  TapText("Ok");
  EXPECT_FALSE(MayLeave());
  TapText("Cancel");
  EXPECT_TRUE(MayLeave());
}

TEST_F(ConversationTest, ScriptsAreHeardInEveryConversationOfAVisit) {
  stranger.interiorName = "bres_inside_inn";
  stranger.services = static_cast<uint8_t>(Service::Shop);
  stranger.talk->openings.push_back(
      std::make_shared<STalk>(STalk{.topics = {Say("Hello.", R"(message("A nod.");)")}}));
  MeetStranger();
  // This message comes before the talk. The exact comparison below fails if it slips into the
  // transcript.
  Game().messageRouter.ShowMessage("Before anyone talks.", MessageStyle::Plain);
  // The second round shows that script messages find the transcript again after the first
  // conversation has been closed.
  for (int time = 0; time < 2; ++time) {
    TapText("Talk");
    Frames(1);
    EXPECT_EQ(Said(), "Hello. A nod.");
    // Inside an interior the services are buttons of the room, so the conversation does not repeat
    // them.
    EXPECT_FALSE(Shows("Buy/sell"));
    TapText("Back");
    ASSERT_TRUE(IsAt(StateCode::Interior));
  }
}

TEST_F(ConversationTest, TheTalkIsAsItWasAfterAVisitToTheShop) {
  Visit("base_at_quill");
  // The whole screen text is compared, so transcript, subjects and services must all be rebuilt
  // after the shop.
  const std::string before = Text();
  EXPECT_THAT(before,
              HasSubstr("Buy/sell | Training | Repair | Enchant | Cards | The rules | Goodbye"));
  TapText("Buy/sell");
  ASSERT_TRUE(IsAt(StateCode::Shop));
  Press(Key::Cancel);
  EXPECT_EQ(Text(), before);
}

// Takes the screen type as its parameter and owns a GameDriver, as the type has to be known when
// the game is created.
class TownspeopleTest : public testing::TestWithParam<ScreenType> {};

// The column does not scroll, and names and welcomes are not paged.
TEST_P(TownspeopleTest, EveryoneFits) {
  constexpr int kColumnId = ConversationControls::kTopics;
  GameDriver game(GetParam());
  game.StartGame();
  // Hidden controls are left out, since their text may be cut without anyone seeing it.
  const auto expectNothingCut = [&game] {
    for (const SCtrl* ctrl : game.Front().Ctrls()) {
      EXPECT_FALSE(ctrl->IsShown() && ctrl->IsTextCut()) << ctrl->ShownText();
    }
  };
  for (SNpc& person : game.Game().content.people) {
    SCOPED_TRACE(person.displayName);
    if (!person.interiorName.empty()) {
      game.Game().interaction.SwitchTo(StateCode::Interior, PersonParams{&person});
      // SwitchTo only requests the state. Taking the request and passing it on here makes the
      // change at once.
      game.Ui().states.SwitchState(game.Game().presence.TakeSwitch());
      expectNothingCut();
      game.Press(Key::Back);
    }
    // Without a greeting, and with every subject open.
    if (person.talk) {
      person.talk->openings.clear();
      // The topics get no conditions, so each subject is open and the column is as long as it can
      // become. This changes the content of this game alone.
      for (const auto& subject : person.talk->subjects) subject->topics = {Say("Yes.")};
    }
    game.Game().interaction.SwitchTo(StateCode::Conversation, PersonParams{&person});
    game.Ui().states.SwitchState(game.Game().presence.TakeSwitch());
    game.Frames(1);
    expectNothingCut();
    const int bottom = game.Screen().LayoutRectOf(kColumnId)->Bottom();
    // Topic ids are consecutive, and the first id without a control ends the loop.
    for (int id = kFirstTopicId; const SCtrl* topic = game.Control(id); ++id) {
      EXPECT_LE(topic->GetRect().Bottom(), bottom);
      EXPECT_TRUE(topic->GetRect().Intersection(game.Control(kGoodbyeId)->GetRect()).IsEmpty());
    }
    game.Press(Key::Back);
    // The next person is met from the game state, so going on from anywhere else would make the
    // later results meaningless.
    ASSERT_TRUE(game.IsAt(StateCode::Game));
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, TownspeopleTest, testing::ValuesIn(kAllScreenTypes),
                         [](const auto& instance) { return ScreenName(instance.param); });

}  // namespace
