#pragma once

#include "ui/dialog.h"

struct GameContext;
struct SItem;
struct SNpc;

// An enchanter's offer to refill a wand. It answers kOkId once the wand is refilled or found to be
// beyond it, and kCancelId when the player declines.
class SDialogEnchantRechargeWand final : public SDialog {
 public:
  explicit SDialogEnchantRechargeWand(GameContext& context);

  void Open(const SNpc& enchanter, SItem& wand);

 private:
  void Recharge(SItem& wand, int cost);

  GameContext& context_;
};
