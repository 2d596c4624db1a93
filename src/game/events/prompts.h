#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "game/events/message.h"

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

// The game mode, and whether the dialog that is open over the view covers it. A dialog opens as
// the game screen's sub-dialog, which gets all input until it answers. Then play goes on, the
// screen is repainted, and the handler runs, which may open the next.
class Prompts {
 public:
  using OnAnswer = std::function<void(int answer)>;

  Prompts(const GameContext& context, SState& screen);
  ~Prompts();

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
  // These open a box at once, ahead of the queued events. A box without buttons answers
  // kAnswerOk.
  void ShowMessage(const Message& message, GameMode mode, OnAnswer onAnswer = {});
  void Ask(std::string_view text, MessageButtons buttons, GameMode mode, OnAnswer onAnswer);
  // The handler gets the chosen row's id, which is empty for "Cancel".
  void OfferChoice(const ChoiceList& choices, std::function<void(std::string_view id)> onChosen);

 private:
  void Answered();

  const GameContext& context_;
  SState& screen_;
  GameMode mode_ = GameMode::Playing;
  std::unique_ptr<SDialogListCtrl> choiceRows_;
  std::unique_ptr<SDialog> box_;
  // The box that answered last is still running its command when the handler opens the next.
  std::unique_ptr<SDialogListCtrl> answeredRows_;
  std::unique_ptr<SDialog> answeredBox_;
};
