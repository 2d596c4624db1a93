#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/script_table.h"
#include "data/talk/talk_condition.h"
#include "script/language/script_interpreter.h"
#include "script/script_scope.h"
#include "world/roles/script_services.h"

struct GameContent;

// The bridge between scripts and the game. A screen sets the run context and runs a script; the
// engine hands each command to its handler. Its output mode names the screen that messages go to,
// and it judges the conditions of conversations.
class SScriptEngine final : public CommandRunner, public ScriptServices, public TalkJudge {
 public:
  explicit SScriptEngine(GameContent& content) : content_(content) {}

  // The screens need the engine themselves, so they come later. Until the game is connected,
  // nothing may be run or evaluated.
  void ConnectGame(const ScriptLinks& links) { links_.emplace(links); }
  void ConnectConversation(ConversationOutput& conversation) { conversation_ = &conversation; }
  void ConnectScene(SceneOutput& scene) { scene_ = &scene; }
  // Lets go of everything that points into the worlds. Call it before they are reset.
  void Reset();

  // The run context. Each of these starts without an answer and without a choice list.

  // For a map object. `object` is null for one without an instance.
  void SetContext(Trigger trigger, SResourceEx* object, SMap& map, SMapSquare* square,
                  const SMapObjectType* type, WindowPlace place, OutputMode mode);
  // For a monster. The person is the one whom the instance names, or in the second form `person`.
  void SetContextFromObject(Trigger trigger, SResourceEx* object, SMap& map, SMonster& monster,
                            OutputMode mode);
  void SetContextEx(Trigger trigger, SResourceEx* object, SMap& map, SMonster& monster,
                    const SNpc* person, OutputMode mode);
  void SetContextFromPlayer(Trigger trigger, OutputMode mode);
  // Without an object. These two also clear the damage.
  void ResetContext(Trigger trigger, SMap* map, const SNpc* person, OutputMode mode);
  void ClearContext(OutputMode mode) { ResetContext(Trigger::None, nullptr, nullptr, mode); }

  const RunContext& GetContext() const { return state_.context; }
  // The context as it waits for the player's answer to its question or its choice list.
  StoredContext StoreContext() const;
  // Back to the context that asked, if another event has replaced it in the meantime. Where its
  // map, object, type, person or monster can no longer be found, that part is empty.
  void ReturnToContext(const StoredContext& earlier);
  // Where the output modes lead.
  ScriptOutputs Outputs() const;
  void SetOutputMode(OutputMode mode) { state_.context.mode = mode; }
  void SetAnswer(int answer) { state_.context.answer = answer; }
  // The id of the chosen row; empty for "Cancel".
  void SetChoiceResult(std::string_view id) { state_.choiceResult = id; }
  // The portrait for a person of the context who has no face of their own.
  std::string_view NpcPortraitName() const;

  // Running. A script that fails queues the box "Script error!". Any script may delete monsters.

  // False when it failed.
  bool RunCode(std::span<const uint8_t> code);
  ScriptOutcome RunByName(std::string_view scriptName);
  // Runs the script of the context's object, if it has one, and has its square updates applied.
  void RunScriptByName();
  // How the last run ended.
  const RunOutcome& GetLastOutcome() const { return lastOutcome_; }
  ScriptError ExecCommand(std::string_view target, CommandCall& call) override;

  // Lets time pass until the next "2am" or "1130pm".
  void PassTimeTo(std::string_view timeOfDay);

  // The blow or the spell of the next event.

  void SetDamage(int damage) { state_.hit.damage = damage; }
  void SetSpell(std::string_view name, int value);
  // Items of the player's inventory; either may be null.
  void SetNames(const SItem* weapon, const SItem* missile);
  int GetDamage() const override { return state_.hit.damage; }
  std::string_view GetSpellName() const override { return state_.hit.spellName; }
  int GetSpellValue() const override { return state_.hit.spellValue; }
  const SItem* GetWeaponItem() const override { return IfStillCarried(state_.hit.weapon); }
  const SItem* GetMissileItem() const override { return IfStillCarried(state_.hit.missile); }

  // Texts and conversations.

  std::string ExpandTextMacros(std::string_view text) const override;
  bool Evaluate(const STalkCondition& condition, const SNpc& person) override;
  bool IsAnswerPending() const override { return state_.context.answer != 0; }

 private:
  ScriptScope Scope();
  RunContext& BeginContext(Trigger trigger, SMap* map, OutputMode mode);
  RunContext Restore(const StoredContext& stored);
  const SNpc* PersonNamedBy(const SResourceEx* object) const;
  const SItem* IfStillCarried(const SItem* item) const;

  GameContent& content_;
  std::optional<ScriptLinks> links_;
  ConversationOutput* conversation_ = nullptr;
  SceneOutput* scene_ = nullptr;

  SScriptInterpreter interpreter_;
  ScriptState state_;
  RunOutcome lastOutcome_;
  uint32_t contextsBegun_ = 0;
  // Set during a run for a conversation that goes on after that run.
  std::optional<RunContext> nextContext_;
};
