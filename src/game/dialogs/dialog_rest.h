#pragma once

#include <cstdint>
#include <string>

#include "game/widgets/anim_ctrl.h"
#include "ui/dialog.h"
#include "ui/skin/picture_set.h"

struct GameContext;
struct SNpc;

// The campfire that burns while the player sleeps, with the hours counting up and a report at the
// end. Its owner lets the time pass, and calls Close when it has answered.
class SDialogRest final : public SDialog {
 public:
  static constexpr int kHours = 8;

  explicit SDialogRest(GameContext& context);

  // `host` is the innkeeper, whose care the player gets on waking. In the field it is null, and the
  // dialog only reports.
  void Open(const SNpc* host);
  void SetRained(bool rained) { rained_ = rained; }
  // Lets go of the pictures.
  void Close();

  StateCode HandleTick() override;

 private:
  void LightFire();
  void ShowHour(int hour);
  void WakeUp();

  GameContext& context_;
  PictureSet firePictures_;
  const SNpc* host_ = nullptr;
  bool rained_ = false;
  int hour_ = kHours;
  uint32_t lastStep_ = 0;

  STextCtrl hourNumber_;
  STextCtrl report_;
  SButtonCtrl continue_;
  SAnimCtrl fire_;
};
