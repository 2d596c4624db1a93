#pragma once

#include "world/roles/object_actions.h"

struct GameParts;

// The question at a door that does not simply open, and what comes of its answers.
class Doors {
 public:
  explicit Doors(GameParts& game) : game_(game) {}

  void Reset() { door_ = {}; }
  void AskDoorQuestion(DoorQuestion question);

 private:
  void OpenInSpiteOfTrap();
  void DisarmTrap();
  void OpenLockpick();
  void SpringTrap();

  GameParts& game_;
  DoorQuestion door_;
};
