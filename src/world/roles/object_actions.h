#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/geometry/geometry.h"
#include "data/script/move_mode.h"

class SMap;
class SMapObjectType;
struct SResourceEx;

// A door that does not simply open, and what the player may try on it. The question waits among
// the events, while the door may go, so it names the door: its map, its instance id, its type and
// its square of the window. They are looked up again when the question opens and when it is
// answered.
struct DoorQuestion {
  std::string text;
  std::string mapName;
  uint8_t instanceId = 0;
  std::string typeName;  // of the world's object types
  // None for a door that a script of a conversation tried.
  std::optional<Point> square;
  bool trapped = false;
  bool pickable = false;
  bool openable = false;
};

// A Quiet knock has a sound of its own, so the messages of a refusal open without their click.
enum class Knock { Plain, Quiet };

// Asks about a door when the game screen comes to it among its events.
class DoorQuestions {
 public:
  virtual ~DoorQuestions() = default;

  virtual void QueueDoorEvent(DoorQuestion question) = 0;
};

// What a map object sets going in the running game.
class ObjectActions {
 public:
  virtual ~ObjectActions() = default;

  virtual void OpenContainer(SMap& map, SResourceEx* instance) = 0;
  // Calls on the person whom the instance's text names. True when the conversation has started.
  virtual bool KnockCityDoor(SMap& map, SResourceEx* instance, const SMapObjectType& type,
                             Knock knock) = 0;
  // The conversation that has just started ends with the sound of a house door closing.
  virtual void MarkEnteredByCityDoor() = 0;
};
