#pragma once

#include <optional>

#include "core/geometry/geometry.h"
#include "game/roles/move_under_way.h"
#include "game/roles/player_steps.h"
#include "world/roles/window_view.h"

class HandBob;
class PanelCompass;
class SStream;
class SectionCrossing;
class SquareAhead;
class SquareWindow;
class StepEnd;
class StepStart;
class ViewBuilder;
struct GameContext;
struct PlayerPosition;

enum class TurnSide { Left, Right };

// Glides the player through turns, steps and the bumps of refused steps, a little each frame, and
// runs what happens when they end. The maps see the player's place and step through it.
class Motion final : public PlayerSteps, public PlayerInWindow, public MoveUnderWay {
 public:
  Motion(const GameContext& context, PlayerPosition& position, SquareAhead& ahead,
         PanelCompass& compass, SquareWindow& window, ViewBuilder& builder, HandBob& hands,
         StepStart& stepStart, SectionCrossing& crossing, StepEnd& stepEnd)
      : context_(context),
        position_(position),
        ahead_(ahead),
        compass_(compass),
        window_(window),
        builder_(builder),
        hands_(hands),
        stepStart_(stepStart),
        crossing_(crossing),
        stepEnd_(stepEnd) {}

  // Also puts the player on square (0, 0), facing north.
  void Reset();
  void Serialize(SStream& stream);

  // A slow device takes fewer, larger strides in every animation.
  bool HasFastMoves() const { return fastMoves_; }
  void SetFastMoves(bool fast) { fastMoves_ = fast; }

  bool IsTurning() const { return turn_.has_value(); }
  // A bump is a step too.
  bool IsStepping() const override { return step_.has_value(); }
  bool IsMoving() const override { return IsTurning() || IsStepping(); }

  Point GetPlayerSquare() const override;
  int GetPlayerAngle() const override;
  int DistanceVolume(Point at) const override;

  void Turn(TurnSide side);
  void TurnTo(int facing) override;
  // Steps, bumps, or uses what is walked into.
  void StepTo(int direction);
  // The same for a step of the player's own, which also redraws a doorway that is being left.
  void Walk(int direction);
  void StepBack() override;
  // Ends a turn at its goal and a step in the middle of the present square.
  void Halt() override;

  // Once a frame. Advance answers whether a turn or a step has ended.
  void TickFootstepEcho();
  [[nodiscard]] bool Advance();

 private:
  struct Turning {
    int targetAngle = 0;
    int degreesPerTick = 0;
  };
  struct Stepping {
    int direction = 0;
    int unitsPerTick = 0;
    // A bump goes out, rests, and comes back to the middle of the square.
    bool isBump = false;
    int ticksOut = 0;
    int ticksAtRest = 0;
  };

  void StartStep(int direction);
  void StartBump(int direction);
  // Each answers whether its move is over.
  bool AdvanceTurn();
  bool AdvanceBump();
  bool AdvanceStep();
  void CrossEdge(Point toward);

  const GameContext& context_;
  PlayerPosition& position_;
  SquareAhead& ahead_;
  PanelCompass& compass_;
  SquareWindow& window_;
  ViewBuilder& builder_;
  HandBob& hands_;
  StepStart& stepStart_;
  SectionCrossing& crossing_;
  StepEnd& stepEnd_;
  bool fastMoves_ = false;
  std::optional<Turning> turn_;
  std::optional<Stepping> step_;
  Point previous_;  // the square last left
  int lastStepDir_ = 0;
  int footstepDelay_ = 0;
};
