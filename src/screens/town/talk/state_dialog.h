#pragma once

#include <string_view>

#include "screens/town/talk/answer_buttons.h"
#include "screens/town/talk/person_services.h"
#include "screens/town/talk/talk_choices.h"
#include "screens/town/talk/topic_column.h"
#include "screens/town/talk/transcript.h"
#include "script/roles/script_outputs.h"
#include "ui/state.h"

struct GameContext;

// The conversation with one person. The player raises a subject; the person says one of its topics,
// whose script runs; then come answers, a list to choose from, the next topic, or the subjects
// again.
class SStateDialog final : public SState, public ConversationOutput {
 public:
  // The button that reads on when a text fills more than the page, at the end of its last line.
  static constexpr int kContinueId = 0x4000;

  explicit SStateDialog(GameContext& context);

  // Takes PersonParams.
  void Enter(const StateParams& params) override;
  void Leave() override;
  StateCode HandleTick() override;

  void AppendText(std::string_view text) override;
  void OpenChoice(std::string_view title) override;
  void AddChoice(std::string_view id, std::string_view title) override;
  void Goodbye() override;
  void GoNext() override { requests_.next = true; }
  void GoFirst() override { requests_.first = true; }

 private:
  enum class Phase {
    Closed,
    Opening,   // until the first tick, which brings the greeting
    InTopic,   // the player has to read on, answer or choose
    Subjects,  // the column is the player's
  };

  // Where the script of the topic has asked the talk to go on.
  struct Requests {
    bool next = false;
    bool first = false;

    bool Any() const { return next || first; }
  };

  // What the player does.
  void Greet();
  void RaiseSubject(const SNpcTopicRef& subject);
  void GiveAnswer(int number);
  void MakeChoice(std::string_view id, std::string_view words);
  void ReadOn();
  StateCode TakeLeave();

  // The course of a talk.
  void AddText(std::string_view text, Speaker speaker);
  void MoveOn(bool fromFirst);
  void ShowTopic(const STalkTopic* topic);
  void FollowRequests();
  void ShowPage(int linesKeptFree);
  void ShowContinue();
  void ShowSubjects();

  const SNpc& Person() const { return services_.Person(); }
  bool IsIndoors() const { return !Person().interiorName.empty(); }

  GameContext& context_;
  PersonServices services_;
  Transcript transcript_;
  TopicColumn column_;
  AnswerButtons answers_;
  TalkChoices choices_;
  SButtonCtrl continue_;

  Phase phase_ = Phase::Closed;
  const STalk* talk_ = nullptr;
  const STalkTopic* topic_ = nullptr;
  Requests requests_;
  bool saidGoodbye_ = false;  // the person has ended the talk
};
