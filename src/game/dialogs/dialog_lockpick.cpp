/*
 * Lets the player try picks on one door until the lock opens, a trap goes off or the dialog is
 * closed. The status line shows the chance for the current pick, or "Failed" for a while after a
 * miss; failedAt_ holds the time of that miss and is empty otherwise. Each way out goes through
 * Finish, which drops the picks and the door.
 */
#include "game/dialogs/dialog_lockpick.h"

#include "core/clock/clock.h"
#include "core/layouts/control_ids.h"
#include "core/sound/sound_table.h"
#include "core/text/format.h"
#include "data/player/player.h"
#include "game/dialogs/lock_rules.h"
#include "game/game_context.h"
#include "game/roles/screen_roles.h"
#include "ui/skin/interface_pictures.h"
#include "world/map/object_instance.h"

namespace {

constexpr ItemStepper::Ids kPickIds{.picture = LockPickingControls::kPicture,
                                    .text = LockPickingControls::kText,
                                    .previous = LockPickingControls::kPrevious,
                                    .next = LockPickingControls::kNext};
constexpr int kTryId = LockPickingControls::kTry;
constexpr int kCloseId = LockPickingControls::kClose;
constexpr int kStatusId = LockPickingControls::kStatus;

constexpr ButtonId kTryButton{Pictures::kTryLockButton};
constexpr uint32_t kFailureMilliseconds = 1000;

}  // namespace

SDialogLockpick::SDialogLockpick(GameContext& context)
    : SDialog(context.ui), context_(context), picks_(context) {}

void SDialogLockpick::Open(SResourceEx& door) {
  // Only a pointer is kept, so the door must live until Finish clears it.
  door_ = &door;
  failedAt_.reset();

  BeginFramedLayout(Layout::LockPicking, Placement::CentreOfView);
  AddTitle("Picking a lock", kTitleText.On(kMidGrey).Centred());
  picks_.Place(*this, kPickIds, [this] {
    // Changing the pick during the pause leaves "Failed" in place; HandleTick then shows the
    // chance for whichever pick is current.
    if (!failedAt_) ShowChance();
  });
  Place(status_, kStatusId).Setup({}, kBodyText.On(kBlack).Centred());
  AddButton(kTryId, kTryButton);
  AddButton(kCloseId, kCancelButton);
  On(kTryId, Click::None, [this] { return TryPick(); });
  On(kCloseId, Click::Confirm, [this] { return Finish(kClosed); });

  picks_.SetItems(CollectPicks(context_.player), 0);
  ShowChance();
}

StateCode SDialogLockpick::HandleTick() {
  // With a miss at 5000, the text stays through 6000 and gives way at the first tick after it.
  if (failedAt_ && Ui().clock.GetMilliseconds() - *failedAt_ > kFailureMilliseconds) {
    failedAt_.reset();
    ShowChance();
  }
  return StateCode::Stay;
}

void SDialogLockpick::ShowChance() {
  const int skill = context_.player.GetSkill(Skill::Lockpick);
  status_.SetText(
      FormatText("Chance: %s", GetChanceWord(skill, picks_.Current(), door_->GetLock())));
  Invalidate();
}

StateCode SDialogLockpick::TryPick() {
  SItem* pick = picks_.Current();
  if (!pick) return StateCode::Stay;
  const bool opened = RollLockpick(context_.player, *pick, door_->GetLock(), context_.random);
  // Settled before the outcome is looked at, so a broken pick is lost whether or not the lock has
  // opened.
  pick->IsBroken() ? picks_.RemoveCurrent() : picks_.Refresh();

  if (opened) {
    context_.messages.AddMessageLine("You have successfully picked the lock.",
                                     MessageStyle::Emphasised);
    context_.sounds.PlaySound("bsnd_lockout");
    door_->SetLock(0);
    return Finish(kClosed);
  }
  context_.sounds.PlaySound("bsnd_lockpicktry");
  // A trapped door ends the dialog at the first miss, and the caller learns of it from the answer.
  if (door_->GetTrap() != 0) return Finish(kTrapSprung);
  status_.SetText("Failed");
  // Another try is allowed during the pause, and a new miss starts it again.
  failedAt_ = Ui().clock.GetMilliseconds();
  return StateCode::Stay;
}

// The picks and the door may be gone by the next opening.
StateCode SDialogLockpick::Finish(int answer) {
  picks_.SetItems({}, ItemStepper::kNoPosition);
  // Must be emptied along with the door, for a later tick could otherwise call ShowChance, which
  // reads door_.
  failedAt_.reset();
  door_ = nullptr;
  return Answer(answer);
}
