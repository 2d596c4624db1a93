#include "game/events/prompts.h"

#include <string>
#include <utility>

#include "core/sound/sound_table.h"
#include "game/game_context.h"
#include "script/roles/script_outputs.h"
#include "ui/dialogs/dialog_list.h"
#include "ui/dialogs/dialog_message.h"
#include "ui/state.h"

Prompts::Prompts(const GameContext& context, SState& screen) : context_(context), screen_(screen) {}

Prompts::~Prompts() = default;

void Prompts::Reset() {
  mode_ = GameMode::Playing;
  if (screen_.SubDialog()) screen_.CloseSubDialog();
  box_.reset();
  choiceRows_.reset();
  answeredBox_.reset();
  answeredRows_.reset();
}

bool Prompts::IsPlaying() const { return mode_ == GameMode::Playing && !screen_.SubDialog(); }

bool Prompts::CoversScreen() const {
  return mode_ == GameMode::Map || mode_ == GameMode::Enchanting || mode_ == GameMode::ShipTravel;
}

void Prompts::Show(SDialog& dialog, GameMode mode, OnAnswer onAnswer) {
  mode_ = mode;
  screen_.OpenSubDialog(dialog, [this, then = std::move(onAnswer)](int answer) {
    Answered();
    if (then) then(answer);
    return StateCode::Stay;
  });
}

void Prompts::Answered() {
  mode_ = GameMode::Playing;
  answeredBox_ = std::move(box_);
  answeredRows_ = std::move(choiceRows_);
}

void Prompts::ShowMessage(const Message& message, GameMode mode, OnAnswer onAnswer) {
  auto box = std::make_unique<SDialogMessage>(context_.ui);
  auto text = SDialogMessage::MakeText(*box);
  for (const Message::Paragraph& paragraph : message.paragraphs) {
    text->WrapParagraph(paragraph.text, paragraph.style == MessageStyle::Emphasised ? 1 : 0);
  }
  box->Open(std::move(text), message.buttons, Placement::CentreOfView);
  box_ = std::move(box);
  Show(*box_, mode, [then = std::move(onAnswer)](int answer) {
    if (then) then(answer == 0 ? kAnswerOk : answer);
  });
  if (!message.soundName.empty()) context_.sounds.PlaySound(message.soundName);
}

void Prompts::Ask(std::string_view text, MessageButtons buttons, GameMode mode, OnAnswer onAnswer) {
  ShowMessage({{{std::string(text)}}, buttons}, mode, std::move(onAnswer));
}

void Prompts::OfferChoice(const ChoiceList& choices,
                          std::function<void(std::string_view id)> onChosen) {
  auto box = std::make_unique<SDialogList>(context_.ui);
  choiceRows_ = std::make_unique<SDialogListCtrl>();
  choiceRows_->Attach(*box);
  choiceRows_->Setup(kMessageText);
  for (const ChoiceList::Row& row : choices.rows) {
    choiceRows_->AddRow({.text = row.title, .key = row.id});
  }
  choiceRows_->FitToRows(SDialogList::kWidestList, SDialogList::kRowsPerPage);
  box->Open(*choiceRows_, "What do you want?");

  const SDialogList& list = *box;
  box_ = std::move(box);
  Show(*box_, GameMode::Choice,
       [&list, then = std::move(onChosen)](int /*answer*/) { then(list.Result()); });
}
