#pragma once

#include <cstdint>
#include <optional>

class Motion;
struct GameServices;
struct PlayerPosition;
struct SFpsItem;
struct SItem;

// What every action works with: the clock and the player among the services, whether the player
// moves fast, and the position whose jolt leans the view.
struct ActionStage {
  const GameServices& services;
  const Motion& motion;
  PlayerPosition& position;
};

// A shield on its way up.
struct RaisedGuard {
  int side = 0;
  const SFpsItem* picture = nullptr;  // It has the sound of a blow on the shield.
};

// Something that takes several frames, during which the player cannot act: a swing, a missile in
// flight, a spell's flash.
class SGameAction {
 public:
  explicit SGameAction(const ActionStage& stage) : stage_(stage) {}
  virtual ~SGameAction() = default;

  // Once a frame. True when the action is over.
  virtual bool Step() = 0;
  virtual std::optional<RaisedGuard> AsGuard() const { return std::nullopt; }

 protected:
  // How far the view lunges in each frame of a blow, in 65536ths of a square.
  static constexpr int kLungePerFrame = 2000;

  uint32_t Now() const;
  bool IsFast() const;
  // Moves the view so far in that direction from where the player stands.
  void LeanTowards(int direction, int distance);
  void StandStraight();
  // A script may take an item away while an action is using it.
  bool IsStillCarried(const SItem* item) const;

  ActionStage stage_;
};

// Keeps the steps of an action from coming too fast. The first is due at once.
class StepTimer {
 public:
  static constexpr int kUsualGap = 20;

  bool HasStarted() const { return last_.has_value(); }
  // The time may lie ahead.
  void Stamp(uint32_t time) { last_ = time; }
  // Takes the step if it is due.
  bool TakeStep(uint32_t now, int gap = kUsualGap) {
    if (last_ && static_cast<int32_t>(now - *last_) < gap) return false;
    Stamp(now);
    return true;
  }

 private:
  std::optional<uint32_t> last_;
};
