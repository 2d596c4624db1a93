#pragma once

#include <string>
#include <string_view>

#include "game/running_game.h"
#include "game/travel/transition.h"
#include "script/roles/player_moves.h"

struct GameParts;

// Takes the player to other places than the next square: by name, by position, by ship. A `target`
// names a map object of the current world.
class Travel final : public PlayerMoves {
 public:
  explicit Travel(GameParts& game) : game_(game), transition_(game) {}

  void Reset() { transition_.Reset(); }

  // With MoveMode::None these move at once; any other mode queues its transition. A target that
  // the world lacks is ignored.
  void TeleportTo(std::string_view target, MoveMode mode);
  void MoveToPosition(const WorldPlace& place, MoveMode mode);
  // Starts the transition now, ahead of the queued events.
  void BeginTransition(std::string_view target, MoveMode mode);
  Transition& GetTransition() { return transition_; }

  // Tells the world where on its surface the player is, and when.
  void NoteSurfacePosition();

  int GetPlayerX() const override;
  int GetPlayerY() const override;
  void QueueMove(std::string_view target, MoveMode mode) override;
  void QueueMoveQuestion(std::string_view target, std::string_view question, MoveMode mode,
                         bool stepBackOnNo) override;
  void QueueMoveToPos(int x, int y) override;
  void QueueMoveBack() override;
  void QueueTurn(int facing) override;
  void QueueShipTravel(std::string_view target, std::string_view text) override;
  void QueueJail(std::string_view jail) override;
  bool IsJailed() const override;
  void ClearJailed() override;

 private:
  bool IsOfCurrentWorld(std::string_view target) const;
  void AskMoveQuestion(const std::string& target, std::string_view question, MoveMode mode,
                       bool stepBackOnNo);
  bool MoveToObject(std::string_view target);
  void SetPositionEvent(Point onMap);
  bool MoveToPlace(const WorldPlace& place);
  void EnterAt(SWorldDb& world, SMap& map, Point square);
  void TakeArrivalFacing();
  void SettleIn(bool mapChanged);
  void RunArriveEvents();
  void EndParalysis();
  void OpenShipTravel(std::string_view target, std::string_view text);

  GameParts& game_;
  Transition transition_;
};
