/*
 * Runs a visit to a merchant, with one grid that shows either the shop's stock or the player's
 * inventory. Enter finds the merchant and the stock, places the controls and shows the shop's
 * goods. Buy and Sell first turn the grid to the matching side if it shows the other, and trade
 * the selected item only on a further press. A deal moves the item and the gold, then FinishDeal
 * updates the grid, the message and the gold text. If the price is above what the merchant can
 * pay, AskDeal offers Yes and No before the sale goes on.
 */
#include "screens/town/shop/state_shop.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "core/layouts/control_ids.h"
#include "core/sound/sound_table.h"
#include "core/text/format.h"
#include "core/text/number_text.h"
#include "data/people/npc.h"
#include "data/player/item_count.h"
#include "data/player/player.h"
#include "game/game_context.h"
#include "game/roles/screen_roles.h"
#include "screens/town/shop/trade.h"
#include "screens/town/talk/person_portrait.h"
#include "ui/skin/interface_pictures.h"

namespace {

constexpr int kGoldId = ShopControls::kGold;
constexpr int kGridId = ShopControls::kGoods;
constexpr int kUprightEdgeId = ShopControls::kEdge[0];
constexpr int kGoldBoxId = ShopControls::kGoldBox;
constexpr int kLevelEdgeId = ShopControls::kEdge[1];
constexpr int kPageDownId = ShopControls::kDown;
constexpr int kPageUpId = ShopControls::kUp;
constexpr int kInfoId = ShopControls::kInfo;
constexpr int kBuyId = ShopControls::kBuy;
constexpr int kSellId = ShopControls::kSell;
constexpr int kLeaveId = ShopControls::kLeave;
constexpr int kYesId = ShopControls::kAnswer[0];
constexpr int kNoId = ShopControls::kAnswer[1];

constexpr ButtonId kBuyButton{Pictures::kBuyButton};
constexpr ButtonId kSellButton{Pictures::kSellButton};
constexpr ButtonId kLeaveButton{Pictures::kLeaveShopButton};
constexpr BarId kDealButtonBar{Pictures::kDialogsBar};

constexpr uint32_t kTurnMilliseconds = 2000;

SItemsCtrl::Geometry GridGeometry(ScreenType screen) {
  switch (screen) {
    case ScreenType::Square: return {kThinFrame, {40, 56}, 4, 5};
    case ScreenType::Portrait: return {kThinFrame, {46, 57}, 6, 4};
    case ScreenType::Landscape: return {kSmallFrame, {50, 66}, 5, 4};
    default: return {kThinFrame, {40, 52}, 5, 2};
  }
}

// The carried weight and the capacity are joined by a slash. The small screen puts each caption
// and value on a line of its own.
std::string GoldAndPackText(const SPlayer& player, ScreenType screen) {
  const std::string gold = FormatBigNumber(player.GetMoney());
  const std::string pack =
      WeightText(player.GetInventoryWeight()) + '/' + WeightText(player.GetCarryCapacity());
  switch (screen) {
    case ScreenType::Square: return FormatText("Gold:%s, Pack:%s", gold, pack);
    case ScreenType::Small: return FormatText("Gold:\r%s\rPack:\r%s", gold, pack);
    default: return FormatText("Gold: %s%c     Pack: %s", gold, kCoinGlyph, pack);
  }
}

// The note ends with a line break, so that the description it precedes starts on the next line.
// Shields count as wielded, like weapons.
std::string_view EquippedNote(const SItem& item, const SPlayer& player) {
  if (!player.IsEquipped(item)) return "";
  const bool held = item.type->Is(ItemCategory::Weapon) || item.type->Is(ArmorType::Shield);
  return held ? "(wielded)\r" : "(equipped)\r";
}

}  // namespace

SStateShop::SStateShop(GameContext& context)
    : SState(context.ui), context_(context), grid_(context) {}

// The merchant and the stock must be known before the controls are built: the portrait needs the
// one and ShowGoods the other.
void SStateShop::Enter(const StateParams& params) {
  SState::Enter(params);
  context_.gameSound.StopAmbientSounds(Music::PlaysOn);
  const auto visit = ParamsAs<PersonParams>();
  merchant_ = visit.person;
  stock_ = PrepareStock(visit, context_);
  // Without a stock from PrepareStock, the visit trades with this scene's own, which Leave
  // empties.
  if (!stock_) stock_ = &stockForVisit_;

  BeginFramedLayout(Layout::Shop, Placement::TopLeft);
  AddFrames();
  AddTradeControls();
  UpdateGoldText();
  ShowGoods(Goods::Shop);
  Draw();
}

// The grid is cleared first, because its cells refer to items that stockForVisit_ may hold.
void SStateShop::Leave() {
  grid_.Clear();
  stockForVisit_.ClearItems();
  SState::Leave();
}

void SStateShop::AddFrames() {
  const bool tall = Ui().GetScreenType() == ScreenType::Portrait;
  AddFrame(kUprightEdgeId, kOuterFrame, kLeftSide);
  AddFrame(kLevelEdgeId, kOuterFrame, kBottomSide);
  AddPersonPortrait(*this, context_, *merchant_, tall ? kTopSide | kBottomSide : kBottomSide);

  const TextStyle goldStyle = kBodyText.On(kBlack).Middle();
  if (Ui().IsTinyScreen()) {
    AddBox(kGoldBoxId, kThinFrame);
    Place(gold_, kGoldId).SetStyle(goldStyle.Centred());
  } else {
    AddBox(kGoldBoxId, kSmallFrame, kLeftSide | kRightSide);
    Place(gold_, kGoldId).SetStyle(goldStyle);
  }
}

void SStateShop::AddTradeControls() {
  Place(grid_, kGridId).Setup(GridGeometry(Ui().GetScreenType()));
  // The arrows do not go through OnPlayer, so they hide Yes and No themselves. A new page also
  // means another selected item, and an open question would no longer fit it.
  grid_.PlaceArrows(kPageUpId, kPageDownId, [this] {
    ShowDealButtons(false);
    ShowSelectedItem();
  });
  OnPlayer(kGridId, Click::Select, [this] { ShowSelectedItem(); });
  Place(info_, kInfoId).Setup({});
  On(kInfoId, Click::None, [this] { ShowSelectedItem(); });

  AddButton(kBuyId, kBuyButton);
  OnPlayer(kBuyId, Click::None, [this] { BuyItem(); });
  AddButton(kSellId, kSellButton);
  OnPlayer(kSellId, Click::None, [this] { SellItem(Consent::NotAsked); });
  AddButton(kLeaveId, kLeaveButton, Key::Cancel);
  OnPlayer(kLeaveId, Click::Confirm, [] { return StateCode::Back; });

  // The deal buttons are centred on the info box, so they must come after it has been placed.
  AddDealButton(yes_, kYesId, "Yes");
  OnPlayer(kYesId, Click::None, [this] { SellItem(Consent::Given); });
  AddDealButton(no_, kNoId, "No");
  OnPlayer(kNoId, Click::None, [this] { ShowSelectedItem(); });
  ShowDealButtons(false);
}

void SStateShop::AddDealButton(SCtrlMessageButton& button, int id, std::string_view caption) {
  Place(button, id).SetupWithPictures(caption, kDealButtonBar);
  // Centres the button across the info box and keeps its height from the layout. With the box's
  // centre at 160 and a width of 60, x is 130.
  button.SetPos({info_.GetRect().Centre().x - button.GetRect().width / 2, button.GetRect().y});
}

// Hides Yes and No before the action runs, so any other choice drops an open question. The order
// matters: AskDeal, called from within the action, can show them again.
void SStateShop::OnPlayer(int id, Click click, Action action) {
  On(id, click, [this, action = std::move(action)] {
    ShowDealButtons(false);
    return action();
  });
}

void SStateShop::ShowDealButtons(bool shown) {
  yes_.SetVisible(shown);
  no_.SetVisible(shown);
}

// Refills the grid for one side and selects its first item. The merchant's price factor is used
// for both sides, but `buyer` is passed only for the player's goods.
void SStateShop::ShowGoods(Goods goods) {
  goods_ = goods;
  const int priceFactor = merchant_->GetPriceFactor(context_.content);
  if (goods == Goods::Shop) {
    grid_.Fill(*stock_, {.foreign = true, .priceFactor = priceFactor});
  } else {
    grid_.Fill(context_.player.GetInventory(), {.buyer = merchant_, .priceFactor = priceFactor});
  }
  grid_.Select(0);
  ShowSelectedItem();
}

void SStateShop::TurnTo(Goods goods) {
  PlayClick(Click::Confirm);
  ShowGoods(goods);
  // Comes after ShowGoods, which writes the description of the first item into the same box.
  info_.ShowStatus(goods == Goods::Shop ? "Shop items" : "Player items", kTurnMilliseconds);
}

// An empty grid has no selected cell, and the info box is then emptied.
void SStateShop::ShowSelectedItem() {
  const SItemSlotInfo* cell = grid_.SelectedCell();
  if (!cell) return info_.ShowNothing();
  const SItem& item = cell->Item();
  const ItemReader reader{context_.content, context_.player, Ui().GetScreenType()};
  info_.ShowItem(item, context_.content,
                 std::string(EquippedNote(item, context_.player)) +
                     item.BuildDescription(reader, /*numbers=*/false));
}

void SStateShop::UpdateGoldText() {
  gold_.SetText(ToNumberGlyphs(GoldAndPackText(context_.player, Ui().GetScreenType())));
}

// While the player's goods are shown, this only turns to the shop's goods, so nothing is bought
// unseen.
void SStateShop::BuyItem() {
  if (goods_ != Goods::Shop) return TurnTo(Goods::Shop);
  const SItemSlotInfo* cell = grid_.SelectedCell();
  if (!cell) return;
  if (!context_.player.HasMoney(cell->price)) return Refuse("You don't have enough gold.");

  const SItemType& type = cell->Type();
  BuyFromStock(context_.player, *stock_, cell->Item(), cell->price);
  FinishDeal("purchased", type, cell->price, "bsnd_pickup");
}

// Checks in turn the side shown, the selection, the merchant's refusal and the payment limit. The
// Yes button calls it again with Consent::Given, which skips only the question about the limit;
// the other checks are repeated.
void SStateShop::SellItem(Consent consent) {
  if (goods_ != Goods::Player) return TurnTo(Goods::Player);
  const SItemSlotInfo* cell = grid_.SelectedCell();
  if (!cell) return;
  // An empty text means that the merchant accepts the item.
  const std::string refusal = GetSaleRefusal(*merchant_, cell->Item());
  if (!refusal.empty()) return Refuse(refusal);
  if (cell->price > merchant_->maxPayment && consent != Consent::Given) return AskDeal();

  // With a limit of 100, an item priced at 120 is sold for 100 after a Yes; one priced at 80
  // brings 80 without a question.
  const int price = std::min(cell->price, merchant_->maxPayment);
  SellToStock(context_.player, *stock_, cell->Item(), price);
  FinishDeal("sold", cell->Type(), price, "bsnd_drop");
}

void SStateShop::Refuse(std::string_view reason) {
  PlayClick(Click::Confirm);
  info_.ShowStatus(reason);
}

// The question has no timeout, since it must stay for as long as the Yes and No buttons wait for
// an answer.
void SStateShop::AskDeal() {
  PlayClick(Click::Confirm);
  info_.ShowStatus(
      FormatText("I can't pay you more than %u. Do we have a deal?", merchant_->maxPayment),
      ItemInfoBox::kNoTimeout);
  ShowDealButtons(true);
}

// Called once the item and the gold have changed hands. Type and price come as arguments because
// the selected cell is removed from the grid before the message is built.
void SStateShop::FinishDeal(std::string_view verb, const SItemType& type, int price,
                            std::string_view sound) {
  grid_.RemoveSelectedItem();
  context_.sounds.PlaySound(sound);
  info_.ShowStatus(
      FormatText("You have %s %s for %u gold.", verb, DescribeItemCount(type, 1), price));
  UpdateGoldText();
}
