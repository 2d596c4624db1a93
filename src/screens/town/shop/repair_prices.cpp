/*
 * Prices a repair by the value the item has lost.
 */
#include "screens/town/shop/repair_prices.h"

#include <algorithm>
#include <cstdint>

#include "data/items/item.h"
#include "data/player/player.h"

int GetRepairPrice(const SItem& item, int priceFactor, const SPlayer& player) {
  const int64_t missing = item.type->maxValue - item.value;
  // 30 missing at factor 15 gives 450 / 100, so 4.
  const int listPrice = SaturateTo<int>(missing * priceFactor / 100);
  return std::max(player.GetTradeValue(listPrice, Trade::PlayerPays), 1);
}
