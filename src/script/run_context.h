#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/script/trigger.h"
#include "script/roles/script_outputs.h"
#include "script/square_update.h"
#include "world/database/map_by_name.h"

class SMap;
class SMapObjectType;
struct SMapSquare;
struct SMonster;
struct SNpc;
struct SResourceEx;

// What a script runs for. It stays after the run, so that the script can run again with the
// player's answer.
struct RunContext {
  uint32_t serial = 0;  // Tells one event's context from the next.
  Trigger trigger = Trigger::None;
  OutputMode mode = OutputMode::Game;

  // What scripts call "(this)": an instance, the player, or nothing.
  SResourceEx* object = nullptr;
  bool thisIsPlayer = false;

  SMap* map = nullptr;
  SMapSquare* square = nullptr;
  std::optional<WindowPlace> place;
  const SMapObjectType* type = nullptr;
  const SNpc* person = nullptr;

  // 0 for none yet, kAnswerYes or kAnswerNo, or the chosen line of a conversation from 1.
  int answer = 0;
  std::shared_ptr<ChoiceList> choiceList;  // the one being built on the map

  static constexpr int kAnswerYes = 1;  // also "Ok"
  static constexpr int kAnswerNo = 2;   // also "Cancel"

  void SetMonster(const SMonster* monster);
  // Null for none, and once the monster has died or left the map.
  SMonster* FindMonster() const;
  // 0 for none.
  uint8_t MonsterId() const { return monster_ ? monsterId_ : 0; }

 private:
  const SMonster* monster_ = nullptr;  // only ever compared: it may be gone
  uint8_t monsterId_ = 0;
};

// A run context that waits for the player's answer, in a queued question or choice list. Other
// scripts, a move to another map or a load may come first, so it keeps no pointer: it names what
// the context held, and SScriptEngine::ReturnToContext looks each of them up again. What cannot be
// found any more stays empty, and with its map gone so does all that was on it.
struct StoredContext {
  uint32_t serial = 0;
  Trigger trigger = Trigger::None;
  OutputMode mode = OutputMode::Game;

  MapByName map;
  uint8_t objectId = 0;  // on that map; 0 for none
  bool thisIsPlayer = false;
  std::optional<Point> square;  // of the window
  std::optional<WindowPlace> place;
  std::string typeName;  // of the world's object types; empty for none
  // For a type that is not among them: the one at `place` of `square`.
  bool typeOnSquare = false;
  std::string personName;  // of the people; empty for none
  uint8_t monsterId = 0;   // on that map; 0 for none

  int answer = 0;
  std::shared_ptr<ChoiceList> choiceList;
};
