/*
 * Turns requests into a first-in, first-out list of boxes and deferred handlers, and runs them one
 * at a time through ProcessEvent. Boxes stay plain data so that later lines can still be added to
 * them, while everything else is a closure. A question or a choice carries the asking script's
 * stored context from queueing to answer, which then restores that context, sets the result and
 * runs the script again.
 */
#include "game/events/event_queue.h"

#include <algorithm>
#include <utility>

#include "data/content.h"
#include "game/events/game_boxes.h"
#include "game/game_context.h"
#include "script/script_engine.h"

void EventQueue::Queue(Handler handler, GameEventKind kind) {
  events_.emplace_back(Deferred{std::move(handler), kind});
}

void EventQueue::QueueMessage(std::string_view text, std::string_view soundName) {
  events_.emplace_back(Box{Message{{{std::string(text)}}, kAnswerOk, std::string(soundName)}});
}

void EventQueue::AddMessageLine(std::string_view text, MessageStyle style) {
  // Only the newest event can be extended. On an empty queue, or after a deferred event, a fresh
  // box begins with the default button and sound, so three calls in a row make one box with three
  // paragraphs.
  if (events_.empty() || !std::holds_alternative<Box>(events_.back())) {
    events_.emplace_back(Box{});
  }
  std::get<Box>(events_.back()).message.paragraphs.push_back({std::string(text), style});
}

void EventQueue::QueueQuestion(std::string_view text, QuestionButtons buttons) {
  const bool yesNo = buttons == QuestionButtons::YesNo;
  const Message question{{{std::string(text)}}, yesNo ? kAnswerYesNo : kAnswerOk | kAnswerCancel};
  events_.emplace_back(Box{question, context_.scripts.StoreContext()});
}

void EventQueue::QueueChoice(std::shared_ptr<const ChoiceList> list) {
  // The context is stored now, not when the list opens, as another script may have run by then.
  Queue([this, list = std::move(list), asker = context_.scripts.StoreContext()] {
    boxes_.OfferChoice(*list, [this, asker](std::string_view id) {
      context_.scripts.ReturnToContext(asker);
      context_.scripts.SetChoiceResult(id);
      context_.scripts.RunScriptByName();
    });
  });
}

void EventQueue::QueueTalk(std::string_view personName) {
  const SNpc* person = context_.content.people.FindByName(personName);
  if (!person || !person->talk) {
    QueueMessage(OtherScreens::kNoAnswer);
    return;
  }
  Queue([this, name = std::string(personName)] { screens_.StartConversationByName(name); });
}

void EventQueue::QueueScene(std::string_view sceneName) {
  Queue([this, name = std::string(sceneName)] { StartScene(name); });
}

bool EventQueue::HasMessageQueued() const {
  return std::ranges::any_of(
      events_, [](const SGameEvent& event) { return std::holds_alternative<Box>(event); });
}

bool EventQueue::HasEventOfKind(GameEventKind kind) const {
  return std::ranges::any_of(events_, [kind](const SGameEvent& event) {
    const Deferred* deferred = std::get_if<Deferred>(&event);
    return deferred && deferred->kind == kind;
  });
}

void EventQueue::ProcessEvent() {
  if (events_.empty()) return;
  // Out of the queue before it runs, so a handler may queue more events or clear the queue without
  // destroying itself.
  const SGameEvent event = std::move(events_.front());
  events_.pop_front();
  if (const Box* box = std::get_if<Box>(&event)) {
    OpenMessage(*box);
  } else {
    std::get<Deferred>(event).handler();
  }
}

// A script that asks runs again with the answer.
void EventQueue::OpenMessage(const Box& box) {
  if (!box.asker) {
    boxes_.ShowMessage(box.message, GameMode::Message);
    return;
  }
  // The box dies when ProcessEvent returns, before the answer comes, so the context is copied into
  // the handler.
  boxes_.ShowMessage(box.message, GameMode::Message, [this, asker = *box.asker](int answer) {
    context_.scripts.ReturnToContext(asker);
    const bool agreed = answer == kAnswerYes || answer == kAnswerOk;
    context_.scripts.SetAnswer(agreed ? RunContext::kAnswerYes : RunContext::kAnswerNo);
    context_.scripts.RunScriptByName();
  });
}

void EventQueue::StartScene(std::string_view sceneName) {
  if (const SPicture* scene = context_.content.pictures.FindByName(sceneName)) {
    screens_.SwitchTo(StateCode::Scene, SceneParams{SceneParams::Kind::InGame, scene});
  }
}
