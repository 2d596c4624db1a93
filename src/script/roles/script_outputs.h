#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/roles/message_sink.h"

// The screen on which a script's words appear. Messages arrive with their macros expanded.
enum class OutputMode { None, Game, Conversation, Scene };

enum class QuestionButtons { YesNo, OkCancel };

// A list that a script offers on the map. The id of the chosen row goes to SetChoiceResult.
struct ChoiceList {
  struct Row {
    std::string id;
    std::string title;
  };

  std::string title;
  std::vector<Row> rows;
};

// The game screen. All of these only queue an event. When the player has answered a question or a
// list, the screen returns to the context that asked, tells the engine (SetAnswer, SetChoiceResult)
// and calls RunScriptByName.
class GameOutput {
 public:
  virtual ~GameOutput() = default;

  virtual void AddMessageLine(std::string_view text, MessageStyle style) = 0;
  virtual void QueueQuestion(std::string_view text, QuestionButtons buttons) = 0;
  // The script may still add rows until it ends.
  virtual void QueueChoice(std::shared_ptr<const ChoiceList> list) = 0;
  virtual void QueueTalk(std::string_view personName) = 0;
  virtual void QueueScene(std::string_view sceneName) = 0;
};

// The conversation screen.
class ConversationOutput {
 public:
  virtual ~ConversationOutput() = default;

  virtual void AppendText(std::string_view text) = 0;
  virtual void OpenChoice(std::string_view title) = 0;
  virtual void AddChoice(std::string_view id, std::string_view title) = 0;
  virtual void Goodbye() = 0;
  virtual void GoNext() = 0;
  virtual void GoFirst() = 0;
};

// The scene screen.
class SceneOutput {
 public:
  virtual ~SceneOutput() = default;

  virtual void ShowText(std::string_view text) = 0;
};

// The screens connected to the engine; null for one that is not.
struct ScriptOutputs {
  GameOutput* game = nullptr;
  ConversationOutput* conversation = nullptr;
  SceneOutput* scene = nullptr;
};
