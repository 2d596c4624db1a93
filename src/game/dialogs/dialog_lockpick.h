#pragma once

#include <cstdint>
#include <optional>

#include "core/layouts/control_ids.h"
#include "game/widgets/item_stepper.h"
#include "ui/dialog.h"

struct GameContext;
struct SResourceEx;

// Lets the player choose a pick and try it on a lock until the lock opens, which this dialog sees
// to, or until a failure sets off a trap, which is its owner's business.
class SDialogLockpick final : public SDialog {
 public:
  // The answers, the ids of the buttons that lead to them: a try that sets off the trap, and
  // closing, or a try that opens the lock.
  static constexpr int kTrapSprung = LockPickingControls::kTry;
  static constexpr int kClosed = LockPickingControls::kClose;

  explicit SDialogLockpick(GameContext& context);

  void Open(SResourceEx& door);
  StateCode HandleTick() override;

 private:
  StateCode TryPick();
  void ShowChance();
  StateCode Finish(int answer);

  GameContext& context_;
  SResourceEx* door_ = nullptr;
  std::optional<uint32_t> failedAt_;  // Set while "Failed" is up.
  ItemStepper picks_;
  STextCtrl status_;
};
