/*
 * Opens the standard dialogs with sample content, as named cases whose functions stop once the
 * dialog is open and leave the drawing and checking to the screen test.
 */
#include "support/screen_cases.h"
#include "ui/dialogs/dialog_list.h"
#include "ui/dialogs/dialog_loading.h"
#include "ui/dialogs/dialog_message.h"
#include "ui/dialogs/dialog_text_edit.h"

namespace {

void ShowLongMessage(GameDriver& game) {
  std::string text;
  // Twelve sentences of 42 characters make a text of 504, which has to find room even on the
  // smallest screen.
  for (int i = 0; i < 12; ++i) text += "The ferryman waits where the river bends. ";
  game.Show<SDialogMessage>().Open(text, kAnswerOk, Placement::CentreOfScreen);
}

void AskAboutDoor(GameDriver& game) {
  game.Show<SDialogMessage>().Open("The door is locked and trapped.",
                                   kAnswerCancel | kAnswerOpen | kAnswerDisarm | kAnswerPick,
                                   Placement::CentreOfView);
}

struct ChoiceDialog : SDialogList {
  explicit ChoiceDialog(UiContext& ui) : SDialogList(ui) {
    // The base class is built before the member list, so the list is filled and handed to Open
    // here in the body, when both exist.
    list.Attach(*this);
    list.Setup(kMessageText).SetBare();
    for (int i = 0; i < 10; ++i) list.AddRow({.text = "Pull the left lever, then the right one"});
    list.FitToRows(kWidestList, kRowsPerPage);
    Open(list, "What do you want?");
  }

  SDialogListCtrl list;
};

void Load(GameDriver& game) {
  auto& loading = game.Show<SDialogLoading>();
  loading.Open();
  loading.SetText("Loading...");
  loading.SetProgressTotal(3);
  // One step of three, so that the progress is seen partway.
  loading.Step();
}

}  // namespace

SCREEN_CASES(StandardDialogs, {"long_message", ShowLongMessage}, {"door_question", AskAboutDoor},
             {"choice", [](GameDriver& game) { game.Show<ChoiceDialog>(); }},
             {"loading", Load, {13, 14}}, {"text_entry", [](GameDriver& game) {
                                             game.Show<SDialogTextEdit>().Open("Ysolde ");
                                           }});
