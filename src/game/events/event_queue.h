#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "data/roles/message_box_queue.h"
#include "game/events/message.h"
#include "game/roles/other_screens.h"
#include "game/roles/screen_roles.h"
#include "script/roles/script_outputs.h"
#include "script/run_context.h"

class GameBoxes;
struct GameContext;

// Marks the events that must not wait in the queue twice.
enum class GameEventKind { Other, CreatureInfo, StealQuestion };

// What is to happen to the player waits here, and the screen takes one event in each idle frame.
class EventQueue final : public MessageBoxQueue, public GameOutput, public GameMessages {
 public:
  // What waits here keeps no pointer or reference into the worlds, their maps or the window, for
  // by the time it runs the player may have moved on or loaded a game: it keeps names and ids,
  // and looks them up again. A handler may hold the component that queued it, since the game's
  // components live as long as their queue.
  using Handler = std::function<void()>;

  EventQueue(const GameContext& context, GameBoxes& boxes, OtherScreens& screens)
      : context_(context), boxes_(boxes), screens_(screens) {}

  void Reset() { events_.clear(); }

  void Queue(Handler handler, GameEventKind kind = GameEventKind::Other);
  void QueueMessage(std::string_view text) override { QueueMessage(text, kUsualSound); }
  void QueueMessage(std::string_view text, std::string_view soundName) override;

  void AddMessageLine(std::string_view text, MessageStyle style) override;
  void QueueQuestion(std::string_view text, QuestionButtons buttons) override;
  void QueueChoice(std::shared_ptr<const ChoiceList> list) override;
  void QueueTalk(std::string_view personName) override;
  void QueueScene(std::string_view sceneName) override;

  bool IsEmpty() const { return events_.empty(); }
  bool HasMessageQueued() const override;
  bool HasEventOfKind(GameEventKind kind) const;

  // Takes the oldest event out, and then handles it. That may switch to another screen.
  void ProcessEvent();

 private:
  struct Deferred {
    Handler handler;
    GameEventKind kind = GameEventKind::Other;
  };
  struct Box {
    Message message;
    // Of the script whose question it is. Other scripts may run before the answer comes.
    std::optional<StoredContext> asker;
  };
  using SGameEvent = std::variant<Box, Deferred>;

  void OpenMessage(const Box& box);
  void StartScene(std::string_view sceneName);

  const GameContext& context_;
  GameBoxes& boxes_;
  OtherScreens& screens_;
  std::deque<SGameEvent> events_;
};
