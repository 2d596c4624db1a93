/*
 * Keeps the effects that act on the player in lists by kind, and totals, merges, ages and stores
 * them. AddOrRefresh merges a new effect into a matching one where it may, while Append adds it
 * without looking. Values stay in their stored form and are converted only when totalled, by the
 * TotalRule of their kind. Serialize covers potions, spells and ailments, so the effects of worn
 * items are not stored.
 */
#include "data/player/active_effects.h"

#include <algorithm>
#include <utility>

#include "data/player/player_format.h"

namespace {

// An empty text matches nothing under PercentOfText, not even an effect whose own text is empty.
bool TakesPart(const SPlayerEffect& effect, TotalRule rule, int param, std::string_view text) {
  if (rule == TotalRule::SumOfParam) return effect.param == param;
  if (rule == TotalRule::PercentOfText) return !text.empty() && effect.text == text;
  return true;
}

// Zero turns means no time limit, so Expire leaves such an effect alone.
bool RunsOut(const SPlayerEffect& effect) { return !effect.IsConstant() && effect.turns != 0; }

}  // namespace

EffectTotal ActiveEffects::GetTotal(PlayerEffectKind kind, int param, std::string_view text) const {
  const TotalRule rule = GetTotalRule(kind);
  if (rule == TotalRule::Presence) return {.value = Has(kind) ? 1 : 0, .counted = Has(kind)};

  const bool percent = rule == TotalRule::Percent || rule == TotalRule::PercentOfText;
  EffectTotal total;
  for (const SPlayerEffect& effect : ListOf(kind)) {
    if (!TakesPart(effect, rule, param, text)) continue;
    // Each value is converted before it is added, unlike SMonsterType::SumOwnEffects, which
    // converts the sum.
    total.value += percent ? PercentForm(effect.value) : effect.value;
    // Under UnmarkedSum this stays false even when effects were added, so there it does not tell
    // whether one matched.
    total.counted = rule != TotalRule::UnmarkedSum;
  }
  return total;
}

int ActiveEffects::GetAlcoholLevel() const {
  int level = 0;
  for (const SPlayerEffect& drink : ListOf(PlayerEffectKind::Alcoholic)) {
    // Strength is stored above an offset: a drink with kPercentOffset + 5 adds 5.
    level += drink.value - kPercentOffset;
  }
  return level;
}

// The source type, value and turns are not compared. The pointer leads into the list and may
// dangle once that list changes.
SPlayerEffect* ActiveEffects::FindEffect(const SPlayerEffect& like) {
  for (SPlayerEffect& effect : ListOf(like.kind)) {
    if (effect.source == like.source && effect.param == like.param && effect.text == like.text) {
      return &effect;
    }
  }
  return nullptr;
}

void ActiveEffects::AddOrRefresh(SPlayerEffect effect) {
  // Worn items never merge, so two alike each keep an entry of their own.
  SPlayerEffect* held =
      effect.sourceType == EffectSourceType::WornItem ? nullptr : FindEffect(effect);
  if (!held) {
    Append(std::move(effect));
  } else if (std::pair(effect.value, effect.turns) > std::pair(held->value, held->turns)) {
    // Pairs compare the value first: 6 for 2 turns replaces 5 for 10, shortening the time, and at
    // equal values the longer time wins.
    held->value = effect.value;
    held->turns = effect.turns;
  }
}

void ActiveEffects::Append(SPlayerEffect effect) {
  if (effect.kind != PlayerEffectKind::None) ListOf(effect.kind).push_back(std::move(effect));
}

void ActiveEffects::RemoveKind(PlayerEffectKind kind) {
  std::erase_if(ListOf(kind), [](const SPlayerEffect& effect) { return !effect.IsConstant(); });
}

void ActiveEffects::RemoveBySource(EffectSourceType sourceType) {
  for (List& list : lists_) {
    std::erase_if(list,
                  [&](const SPlayerEffect& effect) { return effect.sourceType == sourceType; });
  }
}

void ActiveEffects::Expire(int minutes) {
  for (List& list : lists_) {
    // Removal has to come first: what remains has more turns than minutes, so the subtraction
    // cannot wrap or reach 0, which would mean no limit. After 10 minutes, 10 turns are gone and
    // 25 become 15.
    std::erase_if(list, [&](const SPlayerEffect& effect) {
      return RunsOut(effect) && effect.turns <= minutes;
    });
    for (SPlayerEffect& effect : list) {
      if (RunsOut(effect)) effect.turns = static_cast<uint8_t>(effect.turns - minutes);
    }
  }
}

void ActiveEffects::Serialize(SStream& stream, SaveNames& names) {
  stream.Tag(PlayerTag::PotionEffects);
  SerializeGroup(stream, names, EffectSourceType::Potion);
  stream.Tag(PlayerTag::SpellEffects);
  SerializeGroup(stream, names, EffectSourceType::Spell);
  stream.Tag(PlayerTag::AilmentEffects);
  SerializeGroup(stream, names, EffectSourceType::Ailment);
}

void ActiveEffects::SerializeGroup(SStream& stream, SaveNames& names, EffectSourceType sourceType) {
  List group;
  for (const List& list : lists_) {
    for (const SPlayerEffect& effect : list) {
      if (effect.sourceType == sourceType) group.push_back(effect);
    }
  }
  stream.List16(group, [&](SPlayerEffect& effect) {
    // The call must stay on the left, because it also does the writing. On reading, a false result
    // drops the effect, and the rest join whatever the lists already hold.
    if (effect.Serialize(stream, names) && stream.IsReading()) Append(effect);
  });
}
