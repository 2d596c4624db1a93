#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/content.h"
#include "data/player/player.h"
#include "game/arena.h"
#include "game/window/view_builder.h"
#include "script/script_engine.h"

using Texts = std::vector<std::string>;

// The token code of a script that must have no mistake.
std::vector<uint8_t> Compiled(std::string_view script);
void GiveScript(GameContent& content, SResourceEx& instance, std::string_view script);

// Stands in for the conversation and the scene screen, and writes down what they are told.
class RecordingScreens final : public ConversationOutput, public SceneOutput {
 public:
  // What has come since the last time.
  Texts Take() { return std::exchange(calls_, {}); }

 private:
  void AppendText(std::string_view text) override { Note("say ", text); }
  void OpenChoice(std::string_view title) override { Note("open ", title); }
  void AddChoice(std::string_view id, std::string_view title) override {
    Note("choice " + std::string(id) + "=", title);
  }
  void Goodbye() override { Note("goodbye"); }
  void GoNext() override { Note("next"); }
  void GoFirst() override { Note("first"); }
  void ShowText(std::string_view text) override { Note("scene ", text); }

  void Note(const std::string& call, std::string_view text = "") {
    calls_.push_back(call + std::string(text));
  }

  Texts calls_;
};

// Runs scripts in the game, in the arena's cellar. There are the objects "lever" and "wall", the
// peaceful rat "guard", and "ghost", whose monster is gone; "hatch" lies on another map. The world
// has the globals "count" and "word", the item type "club" and the monster type "rat".
class ScriptFixture : public ArenaTest {
 protected:
  static constexpr Point kLeverSquare{17, 16};
  static constexpr Point kWallSquare{5, 5};
  static constexpr Point kGuardSquare{30, 30};
  static constexpr Point kHatchSquare{4, 6};
  static constexpr int kRatHp = 20;

  void SetUp() override;

  SScriptEngine& Engine() { return Game().scripts; }
  GameContent& Content() { return Game().content; }
  SResourceEx& Object(std::string_view name);
  SMonster& Guard() { return *Map(kCellar).FindMonsterOfObject(Object("guard")); }

  // These set the run context, as an event would.
  void Meet(std::string_view objectName, Trigger trigger = Trigger::Use);
  void MeetGuard(Trigger trigger);

  bool Run(std::string_view script) { return Engine().RunCode(Compiled(script)); }
  // The expression's value as a text. It passes through the global "value".
  std::string Value(const std::string& expression);
  void SetMinutes(int minutes);
  // The places queued for drawing anew since the last call, which are then dropped undrawn.
  std::vector<SSquareUpdate> TakeSquareUpdates() {
    std::vector<SSquareUpdate> pending = Game().builder.PendingSquareUpdates();
    Game().builder.Reset();
    return pending;
  }

  RecordingScreens screens;

 private:
  SResourceEx& AddNamed(SMap& map, std::string_view name, InstanceFlag kind, Point at);
  void PutObject(std::string_view name, ObjectKind kind, Point at);

  uint8_t nextInstanceId_ = 10;
};
