#pragma once

#include "world/roles/object_actions.h"

class EventQueue;
class GameBoxes;
class Prompts;
class SMapObjectType;
class SRandom;
class SpellCasting;
struct GameContext;
struct GameDialogs;
struct PlayerPosition;
struct SMapSquare;
struct SResourceEx;
struct WorldContext;

[[nodiscard]] bool RollDisarm(int skill, int trapStrength, SRandom& random);

// The question at a door that does not simply open, and what comes of its answers.
class Doors final : public DoorQuestions {
 public:
  Doors(const GameContext& context, WorldContext& world, PlayerPosition& position,
        EventQueue& events, Prompts& prompts, GameBoxes& boxes, GameDialogs& dialogs,
        SpellCasting& casting)
      : context_(context),
        world_(world),
        position_(position),
        events_(events),
        prompts_(prompts),
        boxes_(boxes),
        dialogs_(dialogs),
        casting_(casting) {}

  void Reset() { door_ = {}; }
  void QueueDoorEvent(DoorQuestion question) override;

 private:
  // A door that is gone by now is not asked about.
  void AskDoorQuestion(DoorQuestion question);
  // The door as it is now; no instance or type once it is gone, or no longer on its square. The
  // type is the one the question names, or else the one its square holds it as.
  struct FoundDoor {
    SResourceEx* instance = nullptr;
    const SMapSquare* square = nullptr;
    const SMapObjectType* type = nullptr;
  };

  FoundDoor FindDoor() const;
  void OpenInSpiteOfTrap(const FoundDoor& door);
  void DisarmTrap(const FoundDoor& door);
  void OpenLockpick(const FoundDoor& door);
  void SpringTrap(const FoundDoor& door);

  const GameContext& context_;
  WorldContext& world_;
  PlayerPosition& position_;
  EventQueue& events_;
  Prompts& prompts_;
  GameBoxes& boxes_;
  GameDialogs& dialogs_;
  SpellCasting& casting_;
  DoorQuestion door_;
};
