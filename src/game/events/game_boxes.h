#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "game/events/message.h"
#include "game/events/prompts.h"

class SDialog;
class SDialogListCtrl;
struct ChoiceList;
struct GameContext;

// The game's own boxes over the view: the message or question box, centred in the view with its
// paragraphs and its sound, and the list of choices that a script offers. Each opens at once, ahead
// of the queued events, as the game screen's sub-dialog.
class GameBoxes {
 public:
  using OnAnswer = Prompts::OnAnswer;

  GameBoxes(const GameContext& context, Prompts& prompts);
  ~GameBoxes();

  // After the dialog over the view has been closed.
  void Reset();

  // A box without buttons answers kAnswerOk.
  void ShowMessage(const Message& message, GameMode mode, OnAnswer onAnswer = {});
  void Ask(std::string_view text, MessageButtons buttons, GameMode mode, OnAnswer onAnswer);
  // The handler gets the chosen row's id, which is empty for "Cancel".
  void OfferChoice(const ChoiceList& choices, std::function<void(std::string_view id)> onChosen);

 private:
  struct Box {
    std::unique_ptr<SDialogListCtrl> rows;
    std::unique_ptr<SDialog> dialog;
  };

  void Open(Box box, GameMode mode, OnAnswer onAnswer);

  const GameContext& context_;
  Prompts& prompts_;
  Box open_;
  // The box that answered last lives on while its handler runs, and until the next one answers:
  // its own command may still be on its way back when the handler opens the next.
  Box answered_;
};
