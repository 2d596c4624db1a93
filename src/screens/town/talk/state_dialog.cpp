/*
 * Runs a conversation as a cycle of topic, page and player's move. Enter only lays out the screen,
 * and the first tick brings the greeting. ShowTopic queues a topic's words and runs its script,
 * which calls back with text, choices and requests. FollowRequests walks on through topics that
 * lead further by themselves, then ShowPage reveals the text and decides between Continue,
 * answers, choices and subjects. The requests are shared by all these steps, so the places where
 * they are cleared matter.
 */
#include "screens/town/talk/state_dialog.h"

#include <optional>
#include <vector>

#include "core/clock/clock.h"
#include "core/layouts/control_ids.h"
#include "core/sound/sound_table.h"
#include "game/game_context.h"
#include "game/roles/screen_roles.h"
#include "graphics/display/display.h"
#include "screens/town/talk/person_portrait.h"
#include "screens/town/talk/plate_button.h"
#include "script/script_engine.h"

namespace {

constexpr int kTranscriptId = ConversationControls::kText;
constexpr int kUprightEdgeId = ConversationControls::kEdge[0];
constexpr int kLevelEdgeId = ConversationControls::kEdge[1];

// From the right end of the last line.
constexpr Point kLargeContinueOffset{-5, -3};
constexpr Point kSmallContinueOffset{-4, -1};

// Under the text and the answers of a page, for the player's words and the reply to begin in.
constexpr int kLinesKeptFree = 2;
constexpr int kTicksBetweenTopics = 20;
// A topic that always goes back to itself would otherwise never end.
constexpr int kMostRestarts = 8;

}  // namespace

SStateDialog::SStateDialog(GameContext& context)
    : SState(context.ui),
      context_(context),
      services_(*this, context),
      column_(*this, {.onService = [this](Service service) { return services_.Open(service); },
                      .onTopic = [this](SNpcTopicRef subject) { RaiseSubject(subject); },
                      .onGoodbye = [this] { return TakeLeave(); }}),
      answers_(*this, transcript_, [this](int number) { GiveAnswer(number); }),
      choices_(*this, transcript_,
               [this](std::string_view id, std::string_view words) { MakeChoice(id, words); }) {
  // Callbacks can therefore arrive between conversations, which is what the tests for
  // Phase::Closed are for.
  context.scripts.ConnectConversation(*this);
}

void SStateDialog::Enter(const StateParams& params) {
  SState::Enter(params);
  services_.Begin(ParamsAs<PersonParams>());
  context_.gameSound.StopAmbientSounds(Music::PlaysOn);
  context_.scripts.SetOutputMode(OutputMode::Conversation);
  context_.scripts.SetAnswer(0);
  services_.Person().CanTalk(context_.player, context_.time.GetTime().IsNight());
  phase_ = Phase::Opening;
  requests_ = {};
  saidGoodbye_ = false;

  BeginFramedLayout(Layout::Conversation, Placement::TopLeft);
  AddFrame(kUprightEdgeId, kOuterFrame, kLeftSide);
  AddFrame(kLevelEdgeId, kSmallFrame, kBottomSide);
  AddPersonPortrait(*this, context_, Person(),
                    Ui().IsTinyScreen() ? kLeftSide | kBottomSide : kBottomSide);
  Place(transcript_, kTranscriptId).Begin();
  column_.Begin(IsIndoors() ? "Back" : "Goodbye");
  On(kContinueId, Click::Select, [this] { ReadOn(); });
  Draw();
}

void SStateDialog::Leave() {
  // Set first, so that script text arriving from here on is dropped.
  phase_ = Phase::Closed;
  talk_ = nullptr;
  topic_ = nullptr;
  column_.Clear();
  answers_.Clear();
  choices_.Close();
  context_.scripts.SetOutputMode(OutputMode::Game);
  SState::Leave();
}

StateCode SStateDialog::HandleTick() {
  if (phase_ == Phase::Opening) {
    Greet();
  } else if (phase_ == Phase::Subjects && !SubDialog() && transcript_.HasPendingLines()) {
    // A service has left a message.
    column_.Disable();
    ReadOn();
  }
  return SState::HandleTick();
}

// Scripts have the conversation's output mode in an interior too, where nobody may be talking yet.
void SStateDialog::AppendText(std::string_view text) {
  if (phase_ != Phase::Closed) transcript_.Add(text, Speaker::Script, /*marked=*/false);
}

void SStateDialog::OpenChoice(std::string_view /*title*/) {
  if (phase_ != Phase::Closed) choices_.Open();
}

void SStateDialog::AddChoice(std::string_view id, std::string_view title) {
  choices_.Add(id, title);
}

void SStateDialog::Goodbye() {
  if (phase_ == Phase::Closed) return;
  saidGoodbye_ = true;
  // Nothing more is offered from here on. The flag makes ShowSubjects repeat this after the
  // remaining text has been read.
  column_.Show({}, {});
}

void SStateDialog::Greet() {
  const std::optional<SNpcTopicRef> greeting = Person().FindTopic(context_.scripts);
  talk_ = greeting ? greeting->talk : nullptr;
  if (!greeting) AddText("(silence)", Speaker::Person);
  transcript_.SetMarkBelow(true);
  ShowTopic(greeting ? greeting->topic : nullptr);
  FollowRequests();
  transcript_.SetMarkBelow(false);
}

void SStateDialog::RaiseSubject(const SNpcTopicRef& subject) {
  talk_ = subject.talk;
  if (!talk_->question.empty()) AddText(talk_->question, Speaker::Player);
  ShowTopic(subject.topic);
  FollowRequests();
}

void SStateDialog::GiveAnswer(int number) {
  // Has to precede MoveOn, which picks the next topic with the help of the scripts.
  context_.scripts.SetAnswer(number);
  AddText(topic_->GetLineText(number), Speaker::Player);
  // ShowPage cleared the request for the next topic but kept this one, so a script's wish to start
  // over takes effect after the answer. Otherwise the search goes on from the current topic.
  MoveOn(requests_.first);
  FollowRequests();
}

void SStateDialog::MakeChoice(std::string_view id, std::string_view words) {
  AddText(words, Speaker::Player);
  context_.scripts.SetChoiceResult(id);
  MoveOn(/*fromFirst=*/false);
  FollowRequests();
}

void SStateDialog::ReadOn() {
  RemoveCtrl(continue_);
  transcript_.SetReservedLines(transcript_.HasPendingLines() ? 1 : 0);
  ShowPage(Ui().IsTinyScreen() ? 0 : kLinesKeptFree);
}

// The interior answers for the door of its house.
StateCode SStateDialog::TakeLeave() {
  // Indoors the mark is not even asked for, so it is still there when the player leaves the
  // interior.
  if (!IsIndoors() && context_.visits.TakeCityDoorMark()) {
    context_.sounds.PlaySound("bsnd_cdoorclose");
  } else if (!context_.messages.HasMessageQueued()) {
    PlayClick(Click::Confirm);
  }
  return StateCode::Back;
}

void SStateDialog::AddText(std::string_view text, Speaker speaker) {
  transcript_.Add(context_.scripts.ExpandTextMacros(text), speaker, !requests_.Any());
}

void SStateDialog::MoveOn(bool fromFirst) {
  // Null in place of the current topic starts the search at the beginning. The result may be null
  // too.
  const STalkTopic* next =
      talk_->NextAvailableTopic(Person(), fromFirst ? nullptr : topic_, context_.scripts);
  // Brings the screen up to date before the pause, because a chain of topics is followed within a
  // single call.
  Draw();
  Ui().display.Present();
  Ui().clock.TaskDelay(kTicksBetweenTopics);
  ShowTopic(next);
}

// Queues the topic's words, runs its script and collects its answers. Null ends the talk.
void SStateDialog::ShowTopic(const STalkTopic* topic) {
  topic_ = topic;
  transcript_.SetReservedLines(phase_ == Phase::Opening || transcript_.HasPendingLines() ? 1 : 0);
  phase_ = Phase::InTopic;
  if (topic) AddText(topic->text, Speaker::Person);
  // Cleared after the words are queued, since AddText marks them by the request that led here, and
  // before the script runs, since that may make new ones.
  requests_ = {};
  column_.Disable();
  // With no requests left, FollowRequests goes straight to ShowPage, which ends at the subjects
  // once the text is read.
  if (!topic) return;

  SScriptEngine& scripts = context_.scripts;
  if (!topic->code.empty()) scripts.RunCode(topic->code);
  int number = 0;
  for (const STalkLine* line : topic->CollectLines(Person(), scripts)) {
    // Null lines get no button but still count: for a line, a null and a line, the buttons are 1
    // and 3. GiveAnswer needs these numbers to find the text again.
    ++number;
    if (line) answers_.Add(number, scripts.ExpandTextMacros(line->text));
  }
}

// Topics that lead on by themselves are all queued before any of them is typed, so a page that
// ends among them cannot lose the way.
void SStateDialog::FollowRequests() {
  int restarts = 0;
  while (requests_.Any() && answers_.IsEmpty() && !choices_.IsOpen() && !saidGoodbye_) {
    // If a script has asked for both, the next topic wins.
    const bool fromFirst = !requests_.next;
    // Eight jumps back are made and the ninth ends the loop. Steps forward are not counted.
    if (fromFirst && ++restarts > kMostRestarts) break;
    // Answers are numbered from 1, so 0 keeps an earlier answer from counting in a topic reached
    // without one.
    context_.scripts.SetAnswer(0);
    MoveOn(fromFirst);
  }
  ShowPage(kLinesKeptFree);
}

// Answers wait for the next page if they would push unread text out of this one.
void SStateDialog::ShowPage(int linesKeptFree) {
  phase_ = Phase::InTopic;
  // Counted before Reveal changes what is pending. With 12 visible lines and 2 kept free, 3 answer
  // lines and 8 unread ones make 11 > 10, so the answers wait. With none kept free, 11 > 12 is
  // false and they need not.
  const bool crowded = !answers_.IsEmpty() && transcript_.HasPendingLines() &&
                       answers_.LineCount() + transcript_.PendingLineCount() >
                           transcript_.VisibleLineCount() - linesKeptFree;
  Draw();
  // Reveal stands first so that the text is revealed even when the answers are crowded out.
  if (!transcript_.Reveal() || crowded) {
    ShowContinue();
  } else if (!answers_.IsEmpty()) {
    // An answer leads on to the next topic anyway; only the request for the first one has to last
    // until GiveAnswer reads it.
    requests_.next = false;
    answers_.Show();
  } else if (choices_.IsOpen()) {
    requests_ = {};
    choices_.Show();
  } else {
    ShowSubjects();
  }
  Invalidate();
}

void SStateDialog::ShowContinue() {
  // The width is read after the setup, so the button starts with an empty rectangle and is then
  // moved to the last visible line.
  PlaceAt(continue_, kContinueId, {})
      .SetupPictureText(kPlateButton, "Continue", kButtonCaption, Key::Use);
  const Point corner{transcript_.GetRect().Right() - continue_.GetRect().width,
                     transcript_.TopOfLine(transcript_.VisibleLineCount() - 1)};
  continue_.SetPos(corner + (Ui().IsSmallScreen() ? kSmallContinueOffset : kLargeContinueOffset));
}

void SStateDialog::ShowSubjects() {
  phase_ = Phase::Subjects;
  requests_ = {};
  context_.scripts.SetAnswer(0);
  if (saidGoodbye_) return column_.Show({}, {});
  // Indoors the interior has its own buttons for the services, so only topics are listed.
  column_.Show(IsIndoors() ? std::vector<ServiceOffer>() : ListServices(Person()),
               Person().CollectTopics(context_.scripts));
}
