/*
 * Counts off a night's sleep beside an animated fire and then reports how it went. Open builds the
 * layout, lights the fire and starts at hour 1. HandleTick moves the hour on by the clock until
 * kHours, when WakeUp writes the report and reveals the button that ends the dialog. With a host,
 * waking also changes the player's hp, mana and poison; without one, the rain flag just selects
 * the text.
 */
#include "game/dialogs/dialog_rest.h"

#include <string_view>
#include <vector>

#include "core/clock/clock.h"
#include "core/layouts/control_ids.h"
#include "core/sound/sound_table.h"
#include "core/text/format.h"
#include "data/people/npc.h"
#include "data/player/player.h"
#include "game/game_context.h"
#include "game/roles/screen_roles.h"
#include "ui/skin/interface_pictures.h"

namespace {

constexpr int kFireId = RestControls::kFire;
constexpr int kHeadingId = RestControls::kTitle;
constexpr int kHourNumberId = RestControls::kNumber;
constexpr int kHoursWordId = RestControls::kWord;
constexpr int kContinueId = RestControls::kContinue;
constexpr int kNightId = RestControls::kNight;
constexpr int kReportId = RestControls::kReport;

constexpr PictureId kFirstFirePicture{Pictures::kCampfire};
constexpr int kFirePictureCount = 8;
constexpr uint32_t kFireFrameMilliseconds = 200;
constexpr int kFireSoundLevel = 6;
constexpr uint32_t kMillisecondsPerHour = 1000;

constexpr TextStyle kNightText = kBodyText.On(kBlack);

// Answers what to tell the guest.
std::string WakeAtInn(SPlayer& player, const SNpc& host) {
  std::string report = FormatText(
      "As you wake up, %s serves delicious food and water.\r"
      "You feel you're fully rested.\r(hp and sp are increased for a while).\r",
      host.displayName);
  // A quarter above the maximum. Multiplying before dividing loses less to rounding: a maximum of
  // 50 gives 250 / 4 = 62, where 5 * (50 / 4) would give 60.
  player.SetHp(5 * player.GetMaxHp() / 4);
  player.SetMana(5 * player.GetMaxMana() / 4);
  if (player.GetPoison() != 0) {
    report += "You're no longer poisoned.\r";
    player.RemoveEffectsOfKind(EffectKind::Poison);
  }
  return report;
}

std::string FieldReport(bool rained) {
  return std::string("You eat and drink as you wake up.\r") +
         (rained ? "Because it was raining while you slept, your hp and sp may not have recovered "
                   "fully."
                 : "Your hp and sp have been restored.");
}

}  // namespace

SDialogRest::SDialogRest(GameContext& context)
    : SDialog(context.ui), context_(context), firePictures_(context.ui.skin) {}

void SDialogRest::Open(const SNpc* host) {
  host_ = host;
  // Forgets the rain of an earlier night. SetRained therefore counts only between Open and the
  // last hour.
  rained_ = false;

  BeginFramedLayout(Layout::Rest, Placement::TopLeft);
  AddBox(kNightId, kOuterFrame);
  AddLabel(kHeadingId, "Resting...", kNightText.Large().In(kWhite).Centred());
  Place(hourNumber_, kHourNumberId).Setup({}, kNightText.Large().In(kBrass).Centred());
  AddLabel(kHoursWordId, "hours", kNightText.Large());
  Place(report_, kReportId).Setup({}, kNightText.Centred().Middle());
  Place(continue_, kContinueId).SetupPicture(kOkButton).Hide();
  On(kContinueId, Click::None, [this] {
    // The click is played by hand after StopSounds, which would otherwise silence it along with
    // the fire.
    context_.soundPlayer.StopSounds();
    PlayClick(Click::Confirm);
    return Answer(kContinueId);
  });
  LightFire();
  ShowHour(1);
}

void SDialogRest::Close() {
  RemoveAllCtrls();
  // The frames belong to firePictures_, so the control gives them up before the set is released.
  fire_.SetFrames({}, kFireFrameMilliseconds);
  firePictures_.Release();
}

void SDialogRest::LightFire() {
  std::vector<const SResource*> frames;
  frames.reserve(kFirePictureCount);
  for (int i = 0; i < kFirePictureCount; ++i) {
    frames.push_back(firePictures_.Get(kFirstFirePicture + i));
  }
  Place(fire_, kFireId).SetFrames(frames, kFireFrameMilliseconds);
  context_.gameSound.StopAmbientSounds(Music::PlaysOn);
  context_.sounds.PlayLoop("bsnd_fire", kFireSoundLevel);
}

StateCode SDialogRest::HandleTick() {
  // A late tick still adds a single hour, because ShowHour restarts the count from the present
  // time. The seven steps from 1 to 8 take a little over seven seconds. Before the first Open
  // hour_ equals kHours, so ticks count nothing.
  if (hour_ < kHours && Ui().clock.GetMilliseconds() - lastStep_ > kMillisecondsPerHour) {
    ShowHour(hour_ + 1);
    // Reached once a night, on the step from 7 to 8, after which the test above fails. A second
    // run would raise the player's hp and mana again.
    if (hour_ == kHours) WakeUp();
  }
  return SDialog::HandleTick();
}

void SDialogRest::ShowHour(int hour) {
  hour_ = hour;
  lastStep_ = Ui().clock.GetMilliseconds();
  hourNumber_.SetText(FormatText("%u", hour));
  Invalidate();
}

void SDialogRest::WakeUp() {
  report_.SetText(host_ ? WakeAtInn(context_.player, *host_) : FieldReport(rained_));
  continue_.SetVisible(true);
}
