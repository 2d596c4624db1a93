/*
 * Trades with a grocer of the content, who has stock, and with the made-up stranger, who has none.
 * The buy and sell buttons have two uses: on the other side's list they switch lists, and on their
 * own they trade the selected item. That is why several tests tap the same button twice. Gold,
 * carried items and goods are compared before and after each deal.
 */
#include <string>

#include "core/layouts/control_ids.h"
#include "core/text/format.h"
#include "game/roles/screen_roles.h"
#include "game/widgets/items_ctrl.h"
#include "screens/town/town_test.h"

namespace {

constexpr int kGridId = ShopControls::kGoods;
constexpr int kInfoId = ShopControls::kInfo;
constexpr int kBuyId = ShopControls::kBuy;
constexpr int kSellId = ShopControls::kSell;
constexpr int kYesId = ShopControls::kAnswer[0];

class ShopTest : public TownTest {
 protected:
  // Needs an open shop, as the grid is looked up anew on each call and the result is dereferenced.
  const SItemsCtrl& Grid() { return static_cast<const SItemsCtrl&>(*Control(kGridId)); }
  int Price() { return Grid().SelectedCell()->price; }
  int Carried() { return Player().GetInventory().GetCount(); }
  std::string NameOf(const SItem& item) { return item.GetName(Game().content); }

  // Adds up the items in the cells and not the cells themselves, so one item taken from a stack is
  // noticed.
  int CountGoods() {
    int count = 0;
    for (const SItemSlotInfo& cell : Grid().Cells()) count += cell.Count();
    return count;
  }

  void VisitGrocer() {
    Visit("base_at_grocer");
    TapText("Buy/sell");
  }

  // Cancel closes the shop, which leads back to the room, and the room has to be left separately.
  void LeaveGrocer() {
    Press(Key::Cancel);
    Answer("Leave");
  }

  // The stranger has no place on a map, and so no stock.
  void OfferToStranger(int maxPayment) {
    stranger.services = static_cast<uint8_t>(Service::Shop);
    // All category bits are set, so a refusal cannot come from the kind of item. The payment limit
    // is what varies.
    stranger.categories = 0xFFFF;
    stranger.maxPayment = maxPayment;
    MeetStranger();
    TapText("Buy/sell");
    // This first tap turns to the player's items. The next tap on the same button sells.
    Tap(kSellId);
  }
};

TEST_F(ShopTest, BuyingMovesOneItemForItsPrice) {
  VisitGrocer();
  const int goods = CountGoods();
  const int carried = Carried();
  const int price = Price();
  const std::string description = TextOf(kInfoId);
  SetGold(price - 1);
  Tap(kBuyId);
  EXPECT_TRUE(Shows("You don't have enough gold."));
  EXPECT_EQ(CountGoods(), goods);
  // The refusal takes the place of the item's description for a while, and the wait lets it run
  // out.
  Wait(3100);
  EXPECT_EQ(TextOf(kInfoId), description);

  SetGold(price);
  Tap(kBuyId);
  EXPECT_TRUE(Shows(FormatText("for %u gold.", price)));
  EXPECT_TRUE(Shows("Gold: 0"));
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(CountGoods(), goods - 1);
  EXPECT_EQ(Carried(), carried + 1);
}

TEST_F(ShopTest, WhatIsSoldStaysOnSaleUntilTheNextDay) {
  // The name is copied as text, because the item itself leaves the player when it is sold.
  const std::string blade = NameOf(Give("base_weap_runeblade"));
  VisitGrocer();
  const int goods = CountGoods();
  Tap(kSellId);
  TapText(blade);
  Tap(kSellId);
  TapText("Yes");
  LeaveGrocer();
  // The sold blade has to survive in the saved game, as nothing in memory carries it over.
  SaveAndReload();

  VisitGrocer();
  EXPECT_EQ(CountGoods(), goods + 1);
  LeaveGrocer();
  // A day later the stock is renewed, and the blade goes with the old stock.
  Game().time.PassTime(24);
  VisitGrocer();
  for (const SItemSlotInfo& cell : Grid().Cells()) EXPECT_NE(NameOf(cell.Item()), blade);
}

TEST_F(ShopTest, ADearItemGoesForTheMostThatIsPaidOnlyAfterYes) {
  const std::string blade = NameOf(Give("base_weap_runeblade"));
  const int carried = Carried();
  SetGold(0);
  OfferToStranger(100);
  EXPECT_TRUE(Shows("Player items"));
  TapText(blade);
  Tap(kSellId);
  // Longer than a refusal stays on show, to prove that the question does not fade but waits for
  // its answer.
  Wait(4000);
  EXPECT_TRUE(Shows("I can't pay you more than 100. Do we have a deal?"));
  TapText("No");
  Tap(kSellId);
  // Selecting an item while the question is open withdraws it, and nothing is sold.
  TapText(blade);
  EXPECT_FALSE(Control(kYesId));
  EXPECT_EQ(Carried(), carried);

  Tap(kSellId);
  TapText("Yes");
  EXPECT_EQ(Gold(), 100);
  EXPECT_EQ(Carried(), carried - 1);
  Tap(kBuyId);
  EXPECT_TRUE(Shows("Shop items"));
  EXPECT_EQ(TextOf(kGridId), blade);

  Press(Key::Cancel);
  TapText("Buy/sell");
  // The stranger has nowhere to keep goods, so the blade is gone once the shop is opened again.
  // Buying from the empty grid must then do nothing.
  EXPECT_EQ(CountGoods(), 0);
  Tap(kBuyId);
  EXPECT_EQ(Gold(), 100);
}

TEST_F(ShopTest, AStackIsSoldOneByOneAndAWieldedWeaponLeavesTheHand) {
  const std::string ring = NameOf(Give("base_ring_copper", 2));
  SItem& sword = Give("base_weap_longsword");
  Player().SetEquipmentSlot(sword);
  const int carried = Carried();
  SetGold(0);
  // A limit far above the prices, so sales go through without the question.
  OfferToStranger(10'000);
  TapText(ring);
  const int price = Price();
  // Each tap sells one ring. The selection stays on the stack, so the second tap sells the other
  // ring at the same price.
  Tap(kSellId);
  Tap(kSellId);
  EXPECT_EQ(Gold(), 2 * price);
  EXPECT_EQ(Carried(), carried - 2);

  TapText(NameOf(sword));
  EXPECT_TRUE(Shows("(wielded)"));
  Tap(kSellId);
  EXPECT_FALSE(Player().IsEquipped(sword));
}

TEST_F(ShopTest, RefusalsChangeNothing) {
  const std::string lens = NameOf(Give("base_lens"));
  const int carried = Carried();
  const int gold = Gold();
  OfferToStranger(0);
  Tap(kSellId);
  EXPECT_TRUE(Shows("Stranger doesn't purchase anything."));
  TapText(lens);
  // This refusal is tested before the payment limit: with a limit of 0 the lens still gets its own
  // message.
  Tap(kSellId);
  EXPECT_TRUE(Shows("You can't sell this item."));
  EXPECT_EQ(Carried(), carried);
  EXPECT_EQ(Gold(), gold);
}

}  // namespace
