#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "data/script/trigger.h"
#include "script/roles/script_outputs.h"
#include "script/square_update.h"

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

 private:
  const SMonster* monster_ = nullptr;  // only ever compared: it may be gone
  uint8_t monsterId_ = 0;
};
