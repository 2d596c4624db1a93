#pragma once

#include <string>
#include <string_view>

#include "data/script/move_mode.h"

class SMap;
class SMapObjectType;
struct SMapSquare;
struct SResourceEx;

// A door that does not simply open, and what the player may try on it.
struct DoorQuestion {
  std::string text;
  SMap* map = nullptr;
  SResourceEx* instance = nullptr;
  const SMapSquare* square = nullptr;
  const SMapObjectType* type = nullptr;
  bool trapped = false;
  bool pickable = false;
  bool openable = false;
};

// A Quiet knock has a sound of its own, so the messages of a refusal open without their click.
enum class Knock { Plain, Quiet };

// What a map object sets going in the running game.
class ObjectActions {
 public:
  virtual ~ObjectActions() = default;

  virtual void QueueDoorEvent(DoorQuestion question) = 0;
  virtual void OpenContainer(SMap& map, SResourceEx* instance) = 0;
  // Calls on the person whom the instance's text names. True when the conversation has started.
  virtual bool KnockCityDoor(SMap& map, SResourceEx* instance, const SMapObjectType& type,
                             Knock knock) = 0;
  // The conversation that has just started ends with the sound of a house door closing.
  virtual void MarkEnteredByCityDoor() = 0;
};
