#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "data/player/player_effect.h"

struct EffectTotal {
  int value = 0;
  bool counted = false;  // Some effect took part.
};

// The effects that act on the player, by kind and in the order of their arrival.
class ActiveEffects {
 public:
  std::span<const SPlayerEffect> GetAll(PlayerEffectKind kind) const { return ListOf(kind); }
  // `param` and `text` choose among the effects of the kinds that have them.
  EffectTotal GetTotal(PlayerEffectKind kind, int param = 0, std::string_view text = {}) const;
  bool Has(PlayerEffectKind kind) const { return !ListOf(kind).empty(); }
  int GetAlcoholLevel() const;

  // The same effect from the same source does not pile up: the stronger one stays, or among equals
  // the longer one. Only worn items count piece by piece.
  void AddOrRefresh(SPlayerEffect effect);
  void Append(SPlayerEffect effect);

  // Spares the constant effects.
  void RemoveKind(PlayerEffectKind kind);
  void RemoveBySource(EffectSourceType sourceType);
  void Expire(int minutes);

  // All but the constant effects. Reading adds to what is there.
  void Serialize(SStream& stream, SaveNames& names);

 private:
  using List = std::vector<SPlayerEffect>;

  List& ListOf(PlayerEffectKind kind) { return lists_[static_cast<size_t>(kind)]; }
  const List& ListOf(PlayerEffectKind kind) const { return lists_[static_cast<size_t>(kind)]; }
  SPlayerEffect* FindEffect(const SPlayerEffect& like);
  void SerializeGroup(SStream& stream, SaveNames& names, EffectSourceType sourceType);

  std::array<List, kPlayerEffectKindCount + 1> lists_;
};
