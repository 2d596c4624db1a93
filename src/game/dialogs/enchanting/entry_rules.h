#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/magic/effect.h"

// What an enchantment of a kind is aimed at.
enum class TargetKind : uint8_t { None, Skill, Attribute, Disease, MonsterBase, MonsterKind };

// One thing that it may be aimed at: an entry names it either by number or by script name.
struct EnchantTarget {
  std::string caption;
  int index = 0;
  std::string name = {};
};

// What the player may choose for one kind of enchantment on a weapon, armour or an accessory.
struct EntryRule {
  static constexpr int kMinimum = 1;

  EffectKind kind = EffectKind::None;
  TargetKind target = TargetKind::None;
  int maximum = kMinimum;
  bool isPercent = false;

  static EntryRule Of(EffectKind kind);

  bool IsAdjustable() const { return maximum > kMinimum; }
  // The value for a stored magnitude, which may stem from another kind, within this kind's range.
  int Shown(int magnitude) const;
  int16_t Stored(int shown) const;
};

std::vector<EnchantTarget> ListTargets(TargetKind kind, const GameContent& content);
