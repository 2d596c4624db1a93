/*
 * Settles trades between the player and a merchant: which container serves as stock, which goods
 * are refused, and how item, money and skill change hands. The two deal functions check neither
 * refusal nor money, so the caller has to do both first.
 */
#include "screens/town/shop/trade.h"

#include "core/text/format.h"
#include "data/content.h"
#include "data/player/player.h"
#include "game/game_context.h"
#include "ui/state_params.h"
#include "world/map/map.h"

SItemContainer* PrepareStock(const PersonParams& visit, const GameServices& services) {
  SResourceEx* shop = visit.object;
  if (!shop || shop->containerId == 0 || !visit.map) return nullptr;
  SItemContainer* stock = visit.map->FindContainerById(shop->containerId);
  // While the mark is set, later visits find the stock as it was left.
  if (stock && !shop->Has(InstanceFlag::DayMark)) {
    shop->Set(InstanceFlag::DayMark);
    visit.person->RestockShop(*stock, services.content.itemTypes, services.random);
  }
  return stock;
}

std::string GetSaleRefusal(const SNpc& merchant, const SItem& item) {
  // The first reason that applies is the one given.
  if (item.type->Has(ItemFlag::NotForSale)) return "You can't sell this item.";
  if (!merchant.Trades(item.type->category)) {
    return FormatText("%s doesn't purchase such things.", merchant.displayName);
  }
  if (merchant.maxPayment <= 0) {
    return FormatText("%s doesn't purchase anything.", merchant.displayName);
  }
  return {};
}

void BuyFromStock(SPlayer& player, SItemContainer& stock, const SItem& item, int price) {
  // The price was fixed by the caller, so this skill use cannot change it.
  player.CountSkillUse(Skill::Mercantile);
  player.RemoveMoney(price);
  player.AddFoundItems(stock.RemoveItem(&item));
}

void SellToStock(SPlayer& player, SItemContainer& stock, const SItem& item, int price) {
  stock.AddItem(player.RemoveFromInventory(item));
  player.AddMoney(price);
  player.CountSkillUse(Skill::Mercantile);
}
