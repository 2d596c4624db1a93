/*
 * Builds message and list dialogs, shows them through Prompts and owns them until after they have
 * answered. ShowMessage and OfferChoice both end in Open, which keeps the box in open_ while it
 * waits and moves it to answered_ just before the handler runs. Ask is a ShowMessage with one
 * paragraph.
 */
#include "game/events/game_boxes.h"

#include <string>
#include <utility>

#include "core/sound/sound_table.h"
#include "game/game_context.h"
#include "script/roles/script_outputs.h"
#include "ui/dialogs/dialog_list.h"
#include "ui/dialogs/dialog_message.h"

GameBoxes::GameBoxes(const GameContext& context, Prompts& prompts)
    : context_(context), prompts_(prompts) {}

GameBoxes::~GameBoxes() = default;

void GameBoxes::Reset() {
  open_ = {};
  answered_ = {};
}

void GameBoxes::Open(Box box, GameMode mode, OnAnswer onAnswer) {
  open_ = std::move(box);
  prompts_.Show(*open_.dialog, mode, [this, then = std::move(onAnswer)](int answer) {
    // This frees the box that answered before. open_ must be vacant when the handler runs, as the
    // handler may open another box into it.
    answered_ = std::move(open_);
    open_ = {};
    then(answer);
  });
}

void GameBoxes::ShowMessage(const Message& message, GameMode mode, OnAnswer onAnswer) {
  auto box = std::make_unique<SDialogMessage>(context_.ui);
  auto text = SDialogMessage::MakeText(*box);
  for (const Message::Paragraph& paragraph : message.paragraphs) {
    text->WrapParagraph(paragraph.text, paragraph.style == MessageStyle::Emphasised ? 1 : 0);
  }
  box->Open(std::move(text), message.buttons, Placement::CentreOfView);
  Open({.dialog = std::move(box)}, mode, [then = std::move(onAnswer)](int answer) {
    // An answer of 0 is passed on as kAnswerOk, and a box without a handler just closes.
    if (then) then(answer == 0 ? kAnswerOk : answer);
  });
  if (!message.soundName.empty()) context_.sounds.PlaySound(message.soundName);
}

void GameBoxes::Ask(std::string_view text, MessageButtons buttons, GameMode mode,
                    OnAnswer onAnswer) {
  ShowMessage({{{std::string(text)}}, buttons}, mode, std::move(onAnswer));
}

void GameBoxes::OfferChoice(const ChoiceList& choices,
                            std::function<void(std::string_view id)> onChosen) {
  auto box = std::make_unique<SDialogList>(context_.ui);
  auto rows = std::make_unique<SDialogListCtrl>();
  rows->Attach(*box);
  rows->Setup(kMessageText);
  for (const ChoiceList::Row& row : choices.rows) rows->AddRow({.text = row.title, .key = row.id});
  rows->FitToRows(SDialogList::kWidestList, SDialogList::kRowsPerPage);
  box->Open(*rows, "What do you want?");

  // Moving the unique_ptr leaves the dialog itself in place, so this reference holds while the box
  // goes through open_ to answered_, and the handler can still read the result.
  const SDialogList& list = *box;
  Open({std::move(rows), std::move(box)}, GameMode::Choice,
       [&list, then = std::move(onChosen)](int /*answer*/) { then(list.Result()); });
}
