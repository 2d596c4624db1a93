#pragma once

#include <functional>

class SDialog;
class SState;

// What the game screen is doing. Saved games store the number.
enum class GameMode {
  Playing = 1,
  Message,
  MoveQuestion,
  Transition,
  Choice,
  Spellbook,
  Map,
  Potions,
  DoorQuestion,
  LockPicking,
  RestQuestion,
  Resting,
  StealQuestion,
  MarkRecall,
  Enchanting,
  ShipTravel,
};

// The game mode, and whether the dialog that is open over the view covers it. A dialog opens as
// the game screen's sub-dialog, which gets all input until it answers. Then play goes on, the
// screen is repainted, and the handler runs, which may open the next.
class Prompts {
 public:
  using OnAnswer = std::function<void(int answer)>;

  explicit Prompts(SState& screen) : screen_(screen) {}

  // Closes the open dialog unanswered.
  void Reset();

  GameMode GetMode() const { return mode_; }
  // For the mode without a dialog, the transition.
  void SetMode(GameMode mode) { mode_ = mode; }
  bool IsPlaying() const;
  // The world then stands still, and only the dialog is drawn.
  bool CoversScreen() const;

  // For a dialog that its component owns, and has just opened.
  void Show(SDialog& dialog, GameMode mode, OnAnswer onAnswer = {});

 private:
  SState& screen_;
  GameMode mode_ = GameMode::Playing;
};
