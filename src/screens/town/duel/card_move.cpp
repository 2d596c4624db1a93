/*
 * Flies a control to its target in fixed-point steps, one for each Tick after the delay.
 */
#include "screens/town/duel/card_move.h"

#include "core/sound/sound_table.h"
#include "ui/ctrl.h"

namespace {

constexpr int kFractionBits = 8;
constexpr int kPixel = 1 << kFractionBits;

}  // namespace

SCardMove::SCardMove(SCtrl& card, Point target, int delay)
    : card_(&card), target_(target), delay_(delay) {
  const Point start = card.GetRect().Origin();
  position_ = {start.x * kPixel, start.y * kPixel};
  step_ = {(target.x - start.x) * kPixel / kSteps, (target.y - start.y) * kPixel / kSteps};
}

void SCardMove::Tick(SSoundTable& sounds) {
  if (delay_ > 0) {
    // The sound belongs to the last tick of waiting, so a flight without delay is silent.
    if (--delay_ == 0) sounds.PlaySound("bsnd_card");
    return;
  }
  card_->SetVisible(true);
  if (stepsLeft_ == 0) {
    // Lands exactly, since the steps round down: over 100 pixels, six steps of 4266 make 25596,
    // which is pixel 99.
    card_->SetPos(target_);
    landed_ = true;
    return;
  }
  --stepsLeft_;
  position_ = {position_.x + step_.x, position_.y + step_.y};
  card_->SetPos({position_.x >> kFractionBits, position_.y >> kFractionBits});
}
