#pragma once

#include "world/roles/object_actions.h"

class SRandom;
struct GameParts;

[[nodiscard]] bool RollDisarm(int skill, int trapStrength, SRandom& random);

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
