#include "core/random/random.h"
#include "data/items/item_container.h"
#include "data/items/item_type_table.h"
#include "data/people/npc.h"

namespace {

// A shop of a lower class also has goods of the next; one of this class has more of its own.
constexpr int kTopShopClass = 5;

// A roll of 0..99 above these adds another of a type that is already there.
constexpr int kOwnClassRepeatRoll = 50;
constexpr int kNextClassRepeatRoll = 60;

// Fills one shop, a category at a time.
class Stocker {
 public:
  Stocker(SItemContainer& stock, const SItemTypeTable& itemTypes, SRandom& random)
      : stock_(stock), itemTypes_(itemTypes), random_(random) {}

  void AddEveryType(int lootClass, ItemCategory category) {
    AddTickets(lootClass, category, kOwnClassRepeatRoll);
    if (lootClass < kTopShopClass) AddTickets(lootClass + 1, category, kNextClassRepeatRoll);
  }

  void AddSelection(int lootClass, ItemCategory category) {
    const int base = GetShopStock(category);
    AddRandom(lootClass, category, lootClass == kTopShopClass ? base : base / 3);
    if (lootClass < kTopShopClass) AddRandom(lootClass + 1, category, 2 * base / 3);
  }

 private:
  void AddTickets(int lootClass, ItemCategory category, int repeatRoll) {
    for (const SItemType* type : itemTypes_.GetTickets(lootClass, category)) {
      if (!stock_.FindByType(type) || random_.Next(100) > repeatRoll) {
        stock_.AddItems(type, 1, random_);
      }
    }
  }

  void AddRandom(int lootClass, ItemCategory category, int base) {
    for (int left = base + random_.Next(base) + 1; left > 0; --left) {
      const SItemType* type = itemTypes_.RandomOfClassAndCategory(lootClass, category, random_);
      stock_.AddItems(type, 1, random_);
    }
  }

  SItemContainer& stock_;
  const SItemTypeTable& itemTypes_;
  SRandom& random_;
};

}  // namespace

void SNpc::RestockShop(SItemContainer& stock, const SItemTypeTable& itemTypes,
                       SRandom& random) const {
  stock.ClearItems();
  if (lootClass == 0) return;
  Stocker stocker(stock, itemTypes, random);
  for (const ItemCategory category : kAllItemCategories) {
    if (!Trades(category)) continue;
    // Whoever sells potions has the full range of everything else too.
    if (Trades(ItemCategory::Potion)) {
      stocker.AddEveryType(lootClass, category);
    } else {
      stocker.AddSelection(lootClass, category);
    }
  }
}
