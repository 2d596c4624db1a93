#pragma once

#include <optional>
#include <string_view>

#include "data/magic/effect_list.h"

class SPlayer;
struct SItem;
struct SNpc;

inline constexpr std::string_view kNotEnoughGold = "You don't have enough gold.";

// The item has room for magic, and none in it yet.
bool CanBeEnchanted(const SItem& item);
// A list price times the enchanter's price factor. Enchanters do not bargain.
int GetEnchanterPrice(int listPrice, const SNpc& enchanter, const GameContent& content);

// The entries that are being put together for an item, with their sums. Nothing happens to the item
// or to the purse before Apply.
class Enchantment {
 public:
  // Without an enchanter the player does the work by a spell, and pays nothing. `storageLimit` is
  // the most that whoever does it can fill.
  Enchantment(const GameContent& content, SItem& item, const SNpc* enchanter, int storageLimit);

  DescriptionMode Mode() const { return mode_; }
  bool IsPaidFor() const { return enchanter_ != nullptr; }
  const SEffectList& Entries() const { return entries_; }
  void Insert(SEffect entry, int position);
  // The position has to be in the list.
  SEffect Take(int position);

  int StorageLimit() const { return storageLimit_; }
  // Negative when the entries need more than there is.
  int AvailableStorage() const { return storageLimit_ - Cost().storage; }
  int Price() const;

  // Each tells the player why not, or is empty.
  std::optional<std::string_view> RefuseAnotherEntry() const;
  std::optional<std::string_view> Refuse(const SPlayer& player) const;
  // Writes the entries into the item and takes the price. Ask Refuse first.
  void Apply(SPlayer& player);

 private:
  EnchantCost Cost() const { return entries_.GetEnchantCost(content_, mode_); }
  bool Holds(EffectKind kind) const;

  const GameContent& content_;
  SItem& item_;
  const SNpc* enchanter_;
  DescriptionMode mode_;
  int storageLimit_;
  SEffectList entries_;
};
