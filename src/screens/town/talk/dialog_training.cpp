/*
 * Sells lessons in the one skill that a trainer teaches. Open builds the dialog, Describe works
 * out the current offer and fills in the texts, and Train carries out one lesson and describes
 * again. The price travels from Describe to Train in cost_.
 */
#include "screens/town/talk/dialog_training.h"

#include "core/layouts/control_ids.h"
#include "core/text/format.h"
#include "core/text/number_text.h"
#include "data/content.h"
#include "data/player/player.h"
#include "game/game_context.h"
#include "screens/town/talk/training_offer.h"

namespace {

constexpr int kTrainId = TrainingControls::kTrain;
constexpr int kCloseId = TrainingControls::kClose;
constexpr int kLevelId = TrainingControls::kLevel;
constexpr int kVerdictId = TrainingControls::kVerdict;
constexpr int kGoldId = TrainingControls::kGold;

}  // namespace

SDialogTraining::SDialogTraining(GameContext& context) : SDialog(context.ui), context_(context) {}

void SDialogTraining::Open(const SNpc& trainer) {
  // Only the address is kept, so the trainer has to outlive the open dialog.
  trainer_ = &trainer;
  BeginFramedLayout(Layout::Training);
  AddTitle(FormatText("%s trains %s.", trainer.displayName,
                      context_.content.skills.GetName(trainer.trainedSkill)));
  Place(level_, kLevelId).SetStyle(kBodyText.Centred());
  Place(verdict_, kVerdictId).SetStyle(kBodyText.Centred());
  Place(gold_, kGoldId).SetStyle(kBodyText.Centred());
  Place(train_, kTrainId).SetupPicture(kOkButton);
  On(kTrainId, Click::Confirm, [this] { Train(); });
  AddAnswerButton(kCloseId, kCancelButton);
  Describe();
}

void SDialogTraining::Describe() {
  const SPlayer& player = context_.player;
  const TrainingOffer offer = GetTrainingOffer(*trainer_, player, context_.content);
  const int level = player.GetSkillParts(trainer_->trainedSkill).base;
  cost_ = offer.cost.value_or(0);
  level_.SetText(ToNumberGlyphs(FormatText("Your skill level: %u", level)));
  verdict_.SetText(offer.verdict);
  gold_.SetText(ToNumberGlyphs("Your gold: " + GoldText(player.GetMoney())));
  // This asks whether there is a cost at all, not whether it is above 0; the 0 in cost_ for a
  // missing offer never gets charged, as the button is hidden.
  train_.SetVisible(offer.cost && player.HasMoney(cost_));
}

void SDialogTraining::Train() {
  context_.player.ChangeSkill(trainer_->trainedSkill, 1);
  // Charges the price that was shown, not one worked out after the skill has risen.
  context_.player.RemoveMoney(cost_);
  Describe();
}
