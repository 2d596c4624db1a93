#pragma once

#include "world/roles/object_actions.h"

class EventQueue;
class GameBoxes;
class Prompts;
class SRandom;
class SpellCasting;
struct GameContext;
struct GameDialogs;
struct PlayerPosition;
struct WorldContext;

[[nodiscard]] bool RollDisarm(int skill, int trapStrength, SRandom& random);

// The question at a door that does not simply open, and what comes of its answers.
class Doors {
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
  void AskDoorQuestion(DoorQuestion question);

 private:
  void OpenInSpiteOfTrap();
  void DisarmTrap();
  void OpenLockpick();
  void SpringTrap();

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
