#include "game/events/event_queue.h"

#include <algorithm>
#include <utility>

#include "data/content.h"
#include "game/events/prompts.h"
#include "game/game_parts.h"
#include "game/interaction/interaction.h"
#include "script/script_engine.h"

void EventQueue::Queue(Handler handler, GameEventKind kind) {
  events_.emplace_back(Deferred{std::move(handler), kind});
}

void EventQueue::QueueMessage(std::string_view text, std::string_view soundName) {
  events_.emplace_back(Message{{{std::string(text)}}, kAnswerOk, std::string(soundName)});
}

void EventQueue::AddMessageLine(std::string_view text, MessageStyle style) {
  if (events_.empty() || !std::holds_alternative<Message>(events_.back())) {
    events_.emplace_back(Message{});
  }
  std::get<Message>(events_.back()).paragraphs.push_back({std::string(text), style});
}

void EventQueue::QueueQuestion(std::string_view text, QuestionButtons buttons) {
  const bool yesNo = buttons == QuestionButtons::YesNo;
  events_.emplace_back(
      Message{{{std::string(text)}}, yesNo ? kAnswerYesNo : kAnswerOk | kAnswerCancel});
}

void EventQueue::QueueChoice(std::shared_ptr<const ChoiceList> list) {
  Queue([this, list = std::move(list)] {
    game_.prompts.OfferChoice(*list, [this](std::string_view id) {
      game_.scripts.SetChoiceResult(id);
      game_.scripts.RunScriptByName();
    });
  });
}

void EventQueue::QueueTalk(std::string_view personName) {
  const SNpc* person = game_.content.people.FindByName(personName);
  if (!person || !person->talk) {
    QueueMessage(Interaction::kNoAnswer);
    return;
  }
  Queue(
      [this, name = std::string(personName)] { game_.interaction.StartConversationByName(name); });
}

void EventQueue::QueueScene(std::string_view sceneName) {
  Queue([this, name = std::string(sceneName)] { StartScene(name); });
}

bool EventQueue::HasMessageQueued() const {
  return std::ranges::any_of(
      events_, [](const SGameEvent& event) { return std::holds_alternative<Message>(event); });
}

bool EventQueue::HasEventOfKind(GameEventKind kind) const {
  return std::ranges::any_of(events_, [kind](const SGameEvent& event) {
    const Deferred* deferred = std::get_if<Deferred>(&event);
    return deferred && deferred->kind == kind;
  });
}

void EventQueue::ProcessEvent() {
  if (events_.empty()) return;
  const SGameEvent event = std::move(events_.front());
  events_.pop_front();
  if (const Message* message = std::get_if<Message>(&event)) {
    OpenMessage(*message);
  } else {
    std::get<Deferred>(event).handler();
  }
}

// Only a script queues a box with a choice of buttons, and it runs again with the answer.
void EventQueue::OpenMessage(const Message& message) {
  if (message.buttons == kAnswerOk) {
    game_.prompts.ShowMessage(message, GameMode::Message);
    return;
  }
  game_.prompts.ShowMessage(message, GameMode::Message, [this](int answer) {
    const bool agreed = answer == kAnswerYes || answer == kAnswerOk;
    game_.scripts.SetAnswer(agreed ? RunContext::kAnswerYes : RunContext::kAnswerNo);
    game_.scripts.RunScriptByName();
  });
}

void EventQueue::StartScene(std::string_view sceneName) {
  if (const SPicture* scene = game_.content.pictures.FindByName(sceneName)) {
    game_.interaction.SwitchTo(StateCode::Scene, SceneParams{SceneParams::Kind::InGame, scene});
  }
}
