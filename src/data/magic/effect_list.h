#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/magic/effect.h"
#include "data/magic/spell_school.h"

class SPlayer;
struct SItemType;

// The effects of an item type or of one item, with their price.
struct SEffectList {
  std::vector<SEffect> effects;
  int32_t value =
      0;  // What the effects add to the item's price. Stored, not worked out on loading.

  int GetCount() const { return static_cast<int>(effects.size()); }
  SEffect& GetAt(int position) { return effects[static_cast<std::size_t>(position)]; }
  const SEffect& GetAt(int position) const { return effects[static_cast<std::size_t>(position)]; }
  // Null for an empty list. The first effect is the spell of a scroll or wand, the skill of a book.
  const SEffect* GetFirst() const { return effects.empty() ? nullptr : &effects.front(); }
  auto begin() const { return effects.begin(); }
  auto end() const { return effects.end(); }

  // A position outside the list stands for its nearer end.
  void InsertAt(SEffect effect, int position);
  // A position outside the list changes nothing.
  void Remove(int position);

  // The same effects in the same order, whatever the price.
  bool operator==(const SEffectList& other) const { return effects == other.effects; }

  bool HasPermanentAttribute() const;
  bool HasHealSpell(const GameContent& content) const;
  bool HasUndeadSpell(const GameContent& content) const;

  // Gives the player the constant effects, as those of a worn item of the type `source`.
  void ApplyToPlayer(SPlayer& player, const SItemType& source) const;

  // One line for each effect, or one line in all with `joinWithComma`. `level` is as for
  // SEffect::Describe, and for an ingredient the reader's alchemy skill.
  std::string Describe(const GameContent& content, DescriptionMode mode, int level,
                       bool joinWithComma = false) const;
  EnchantCost GetEnchantCost(const GameContent& content, DescriptionMode mode) const;
  // What the charges left in a wand are worth.
  int GetWandValue(const GameContent& content, int charges) const;

  void Serialize(SStream& stream, int version);
  // The saved-game form, in both directions.
  void SerializeSaved(SStream& stream);
};
