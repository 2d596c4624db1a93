#pragma once

#include <string>
#include <string_view>

#include "script/roles/player_moves.h"
#include "world/roles/object_moves.h"

class EventQueue;
class GameBoxes;
class PlayerSteps;
class ShipPassage;
class SquareWindow;
class Travel;
struct GameContext;
struct PlayerPosition;

// The moves that scripts and map objects ask for. They wait among the game's events, and are made
// in their turn.
class QueuedMoves final : public PlayerMoves, public ObjectMoves {
 public:
  QueuedMoves(const GameContext& context, const PlayerPosition& position,
              const SquareWindow& window, EventQueue& events, GameBoxes& boxes, PlayerSteps& motion,
              Travel& travel, ShipPassage& ship)
      : context_(context),
        position_(position),
        window_(window),
        events_(events),
        boxes_(boxes),
        motion_(motion),
        travel_(travel),
        ship_(ship) {}

  int GetPlayerX() const override;
  int GetPlayerY() const override;
  // A map object's move is made as Travel::TeleportTo makes it: at once, or after its transition.
  void TeleportTo(std::string_view target, MoveMode mode) override;
  // These ignore a target of another world.
  void QueueMove(std::string_view target, MoveMode mode) override;
  void QueueMoveQuestion(std::string_view target, std::string_view question, MoveMode mode,
                         bool stepBackOnNo) override;
  void QueueMoveToPos(int x, int y) override;
  void QueueMoveBack() override;
  void QueueTurn(int facing) override;
  void QueueShipTravel(std::string_view target, std::string_view text) override;

 private:
  bool IsOfCurrentWorld(std::string_view target) const;
  void AskMoveQuestion(const std::string& target, std::string_view question, MoveMode mode,
                       bool stepBackOnNo);

  const GameContext& context_;
  const PlayerPosition& position_;
  const SquareWindow& window_;
  EventQueue& events_;
  GameBoxes& boxes_;
  PlayerSteps& motion_;
  Travel& travel_;
  ShipPassage& ship_;
};
