/*
 * Lets the player step a bet up and down between one step and the person's maximum; the step grows
 * with that maximum, and the stepper's callback rewrites the text.
 */
#include "screens/town/duel/dialog_card_bet.h"

#include "core/layouts/control_ids.h"
#include "core/text/number_text.h"
#include "data/people/npc.h"

namespace {

constexpr int kRaiseId = BetControls::kRaise;
constexpr int kLowerId = BetControls::kLower;
constexpr int kMaximumId = BetControls::kMaximum;
constexpr int kMinimumId = BetControls::kMinimum;
constexpr int kBetId = BetControls::kBet;
constexpr int kBetPaperId = BetControls::kPaper;

struct BetStep {
  int upToMaximum;
  int step;
};

constexpr BetStep kSteps[] = {{100, 10}, {300, 50}, {1000, 100}};
constexpr int kLargestStep = 1000;

// The step is also the smallest bet, even for a person whose maximum is below it.
int StepFor(int maximum) {
  // The first row that reaches the maximum is taken, so the rows must ascend: 100 gives 10, 250
  // gives 50, and 1001 falls through to kLargestStep.
  for (const BetStep& row : kSteps) {
    if (maximum <= row.upToMaximum) return row.step;
  }
  return kLargestStep;
}

}  // namespace

void SDialogCardBet::Open(const SNpc& person) {
  BeginFramedLayout(Layout::CardBet);
  AddTitle("Bet?", kTitleText.On(kMidGrey).Centred());
  AddPanel(kBetPaperId, kPaperPanel, Transparency::SeeThrough);
  Place(betText_, kBetId).SetStyle(kPaperText.In(kBlack).Centred());
  bet_.Place(*this, kLowerId, kRaiseId, [this](int /*bet*/) { ShowBet(); })
      .PlaceJumps(*this, kMinimumId, kMaximumId);
  AddOkCancel();

  // The step is also the opening value: a maximum of 250 opens at 50 and moves in fifties.
  const int step = StepFor(person.maxCardBet);
  bet_.SetRange(step, person.maxCardBet, step);
  bet_.SetValue(step);
  ShowBet();
}

void SDialogCardBet::ShowBet() { betText_.SetText(ToNumberGlyphs(GoldText(Bet()))); }
