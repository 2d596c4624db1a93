#pragma once

#include <string>
#include <string_view>

#include "game/roles/screen_roles.h"
#include "game/travel/transition.h"
#include "script/roles/player_moves.h"
#include "world/roles/object_moves.h"

class Ambience;
class Arrival;
class EventQueue;
class GameBoxes;
class GameClock;
class MapEntry;
class PlayerSteps;
class Prison;
class Prompts;
class Sky;
class SquareWindow;
class Weather;
struct GameContext;
struct GameDialogs;
struct PlayerPosition;

// Takes the player to other places than the next square: by name, by position, by ship. A `target`
// names a map object of the current world.
class Travel final : public PlayerMoves, public PlayerTravel, public ObjectMoves {
 public:
  Travel(const GameContext& context, PlayerPosition& position, PlayerSteps& motion,
         GameClock& clock, Weather& weather, EventQueue& events, Prompts& prompts, GameBoxes& boxes,
         GameDialogs& dialogs, Prison& jail, Ambience& ambience, SquareWindow& window, Sky& sky,
         MapEntry& mapEntry, Arrival& arrival, Transition& transition)
      : context_(context),
        position_(position),
        motion_(motion),
        clock_(clock),
        weather_(weather),
        events_(events),
        prompts_(prompts),
        boxes_(boxes),
        dialogs_(dialogs),
        jail_(jail),
        ambience_(ambience),
        window_(window),
        sky_(sky),
        mapEntry_(mapEntry),
        arrival_(arrival),
        transition_(transition) {}

  // With MoveMode::None these move at once; any other mode queues its transition. A target that
  // the world lacks is ignored.
  void TeleportTo(std::string_view target, MoveMode mode) override;
  void MoveToPosition(const WorldPlace& place, MoveMode mode) override;
  // Starts the transition now, ahead of the queued events.
  void BeginTransition(std::string_view target, MoveMode mode);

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
  void OpenShipTravel(std::string_view target, std::string_view text);

  const GameContext& context_;
  PlayerPosition& position_;
  PlayerSteps& motion_;
  GameClock& clock_;
  Weather& weather_;
  EventQueue& events_;
  Prompts& prompts_;
  GameBoxes& boxes_;
  GameDialogs& dialogs_;
  Prison& jail_;
  Ambience& ambience_;
  SquareWindow& window_;
  Sky& sky_;
  MapEntry& mapEntry_;
  Arrival& arrival_;
  Transition& transition_;
};
