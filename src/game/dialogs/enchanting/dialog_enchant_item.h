#pragma once

#include "core/layouts/control_ids.h"
#include "game/dialogs/enchanting/dialog_enchant.h"
#include "game/dialogs/enchanting/dialog_enchant_recharge_wand.h"
#include "ui/controls/title_text_ctrl.h"
#include "ui/dialog.h"
#include "ui/helpers/paged_list.h"

// The first step of all enchanting and recharging: it lists the items of the pack that can be
// worked on, and leads to the dialog for the chosen one. A spell works on one item; an enchanter
// comes back to the list until the player closes it.
class SDialogEnchantItem final : public SDialog {
 public:
  enum class Mode { Enchant, Recharge };

  // Its only answer: the id of its Close button.
  static constexpr int kClose = EnchantItemChoiceControls::kClose;

  explicit SDialogEnchantItem(GameContext& context);

  // `enchanter` is null for a spell, and only then does its `magnitude` count.
  void Open(const SNpc* enchanter, int magnitude, Mode mode);
  void Draw() override;

 private:
  void AddStorageLine();
  void FillList();
  SItem* SelectedItem() const;
  void DescribeItem();
  void Choose();
  void RechargeBySpell(SItem& wand);
  void Show(SDialog& nextStep);
  StateCode Close();

  GameContext& context_;
  const SNpc* enchanter_ = nullptr;
  int storageLimit_ = 0;
  Mode mode_ = Mode::Enchant;

  SDialogEnchant enchant_{context_};
  SDialogEnchantRechargeWand recharge_{context_};
  PagedList list_;
  STitleTextCtrl description_;
};
