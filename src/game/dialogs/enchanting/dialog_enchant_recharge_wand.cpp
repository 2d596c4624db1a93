/*
 * Shows a wand's charges, the price of refilling it and the player's gold, and carries out the
 * deal on OK. Open works out the price once and hands it to Recharge together with the wand.
 * Recharge checks the purse first, then tries to refill, and takes the gold only if that worked.
 */
#include "game/dialogs/enchanting/dialog_enchant_recharge_wand.h"

#include <string>

#include "core/layouts/control_ids.h"
#include "core/text/format.h"
#include "core/text/number_text.h"
#include "data/player/player.h"
#include "game/dialogs/enchanting/enchantment.h"
#include "game/dialogs/enchanting/wand_rules.h"
#include "game/game_context.h"
#include "ui/controls/title_text_ctrl.h"

namespace {

constexpr int kWandId = RechargeControls::kWand;
constexpr int kCostId = RechargeControls::kCost;

}  // namespace

SDialogEnchantRechargeWand::SDialogEnchantRechargeWand(GameContext& context)
    : SDialog(context.ui), context_(context) {}

void SDialogEnchantRechargeWand::Open(const SNpc& enchanter, SItem& wand) {
  // The cost has to be fixed before the refill, as it is the price of the missing charges and
  // would come out as 0 for a full wand.
  const int cost = GetRechargeCost(wand, enchanter, context_.content);
  const int fullCharges = GetChargesToRefill(wand).value_or(wand.value);
  Reset();
  BeginFramedLayout(Layout::Recharge);
  AddTitle("Recharge wand");
  Add<STitleTextCtrl>(kWandId)
      .Setup({.background = kDarkGrey, .fills = false})
      .SetText(wand.GetName(context_.content),
               FormatText("%u/%u charges", wand.value, fullCharges));
  AddLabel(kCostId,
           FormatText("Recharge cost: %s%c\rYour gold: %s%c", FormatBigNumber(cost), kCoinGlyph,
                      FormatBigNumber(context_.player.GetMoney()), kCoinGlyph));
  AddOkCancel();
  // The handler keeps a reference to the wand, so the item must stay where it is in memory while
  // the dialog is open.
  On(kOkId, Click::Select, [this, &wand, cost] { Recharge(wand, cost); });
}

void SDialogEnchantRechargeWand::Recharge(SItem& wand, int cost) {
  if (!context_.player.HasMoney(cost)) {
    // This message's handler gives no answer, so the offer stays open behind it. The message at
    // the end answers kOkId and finishes the dialog.
    return ShowMessageBox(kNotEnoughGold, kAnswerOk,
                          [this](int /*answer*/) { PlayClick(Click::Confirm); });
  }
  std::string message = "The wand cannot be recharged.";
  // A wand that RechargeWand refuses costs nothing, because the gold is removed only inside this
  // branch.
  if (RechargeWand(wand, context_.content)) {
    context_.player.RemoveMoney(cost);
    message = FormatText("The wand has been recharged.\rYou pay %u%c.", cost, kCoinGlyph);
  }
  ShowMessageBox(message, kAnswerOk, [this](int /*answer*/) {
    PlayClick(Click::Confirm);
    return Answer(kOkId);
  });
}
