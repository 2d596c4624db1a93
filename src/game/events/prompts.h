#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "core/input/key.h"
#include "game/events/message.h"
#include "ui/pen_event.h"

class SDialog;
class SDialogListCtrl;
class SState;
struct ChoiceList;
struct GameContext;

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

// The game mode, and the one dialog that may be open over the view. That dialog gets all input
// until it answers (SDialog::Answer; it needs no owner). Then play goes on, the screen is
// repainted, and the handler runs, which may open the next.
class Prompts {
 public:
  using OnAnswer = std::function<void(int answer)>;

  Prompts(const GameContext& context, SState& screen);
  ~Prompts();

  // Drops the open dialog unanswered.
  void Reset();

  GameMode GetMode() const { return mode_; }
  // For the mode without a dialog, the transition.
  void SetMode(GameMode mode) { mode_ = mode; }
  // Null for none.
  SDialog* OpenDialog() const { return dialog_; }
  bool IsPlaying() const { return mode_ == GameMode::Playing && !dialog_; }
  // The world then stands still, and only the dialog is drawn.
  bool CoversScreen() const;

  // For a dialog that its component owns, and has just opened.
  void Show(SDialog& dialog, GameMode mode, OnAnswer onAnswer = {});
  // These open a box at once, ahead of the queued events.
  void ShowMessage(const Message& message, GameMode mode, OnAnswer onAnswer = {});
  void Ask(std::string_view text, MessageButtons buttons, GameMode mode, OnAnswer onAnswer);
  // The handler gets the chosen row's id, which is empty for "Cancel".
  void OfferChoice(const ChoiceList& choices, std::function<void(std::string_view id)> onChosen);

  // For the open dialog, if there is one.
  void HandleKey(Key key);
  void HandlePen(const PenEvent& pen);
  void HandleTick();
  void Draw();

 private:
  void CollectAnswer();

  const GameContext& context_;
  SState& screen_;
  GameMode mode_ = GameMode::Playing;
  SDialog* dialog_ = nullptr;
  OnAnswer onAnswer_;
  std::unique_ptr<SDialogListCtrl> choiceRows_;
  std::unique_ptr<SDialog> box_;
};
