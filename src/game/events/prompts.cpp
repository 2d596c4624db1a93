#include "game/events/prompts.h"

#include <optional>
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
  dialog_ = nullptr;
  onAnswer_ = {};
  box_.reset();
  choiceRows_.reset();
}

bool Prompts::CoversScreen() const {
  return mode_ == GameMode::Map || mode_ == GameMode::Enchanting || mode_ == GameMode::ShipTravel;
}

void Prompts::Show(SDialog& dialog, GameMode mode, OnAnswer onAnswer) {
  dialog_ = &dialog;
  mode_ = mode;
  onAnswer_ = std::move(onAnswer);
  dialog.Invalidate();
}

void Prompts::ShowMessage(const Message& message, GameMode mode, OnAnswer onAnswer) {
  auto box = std::make_unique<SDialogMessage>(context_.ui);
  auto text = SDialogMessage::MakeText(*box);
  for (const Message::Paragraph& paragraph : message.paragraphs) {
    text->WrapParagraph(paragraph.text, paragraph.style == MessageStyle::Emphasised ? 1 : 0);
  }
  box->Open(std::move(text), message.buttons, Placement::CentreOfView);
  box_ = std::move(box);
  Show(*box_, mode, std::move(onAnswer));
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

void Prompts::HandleKey(Key key) {
  if (!dialog_) return;
  dialog_->HandleKey(key);
  CollectAnswer();
}

void Prompts::HandlePen(const PenEvent& pen) {
  if (!dialog_) return;
  dialog_->HandlePen(pen);
  CollectAnswer();
}

void Prompts::HandleTick() {
  if (!dialog_ || CoversScreen()) return;
  dialog_->HandleTick();
  CollectAnswer();
}

// The view is drawn under the dialog in every frame.
void Prompts::Draw() {
  if (!dialog_) return;
  if (!CoversScreen()) dialog_->Invalidate();
  dialog_->Draw();
}

void Prompts::CollectAnswer() {
  const std::optional<int> answer = dialog_ ? dialog_->TakeAnswer() : std::nullopt;
  if (!answer) return;
  // The handler may still read the box, and may open another.
  const std::unique_ptr<SDialog> box = std::move(box_);
  const OnAnswer onAnswer = std::move(onAnswer_);
  Reset();
  screen_.Invalidate();
  if (onAnswer) onAnswer(*answer);
}
