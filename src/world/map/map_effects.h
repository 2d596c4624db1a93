#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/containers/ptr_array.h"
#include "data/magic/effect_kind.h"

class SDiseaseTable;
class SStream;
struct GameContent;
struct SDisease;

enum class MapEffectSource : int8_t { None, Disease, Magic };

// One magic effect or disease that acts on a monster.
struct SMapEffect {
  MapEffectSource source = MapEffectSource::None;
  EffectKind kind = EffectKind::None;
  std::string name;   // A disease's; for magic, what tells effects of one kind apart.
  int16_t value = 0;  // Points, hit points a round, or a percentage in its stored form.
  int8_t turns = 0;   // 0 lasts until it is removed.
  uint8_t param = 0;  // The skill or attribute that it fortifies.

  void Serialize(SStream& stream);
};

// All that acts on one monster.
struct SMapEffectSet {
  uint8_t id = 0;  // The monster's.
  std::vector<SMapEffect> entries;

  void Serialize(SStream& stream);
};

// What RaiseEffect is asked for.
struct EffectRaise {
  EffectKind kind = EffectKind::None;
  int value = 0;
  int turns = 0;
  uint8_t param = 0;
  std::string_view name;
};

// The effects and diseases of a map's monsters. Every `id` is a monster's; one without a set has no
// effects.
class MapEffects {
 public:
  SMapEffectSet* FindEffectSet(uint8_t id) const;
  void AddEffectSet(std::unique_ptr<SMapEffectSet> set) { sets_.Add(std::move(set)); }
  // Null when there is none.
  std::unique_ptr<SMapEffectSet> RemoveEffectSet(uint8_t id);
  void DeleteEffectSet(uint8_t id) { RemoveEffectSet(id); }

  // Adds the effect. One that is present gives way only to a greater value, or to the same value
  // for more turns.
  void RaiseEffect(uint8_t id, const EffectRaise& raise);
  void RemoveEffectsOfKind(uint8_t id, EffectKind kind);
  // Counts the timed effects down. True when a paralysis was among those that ran out.
  bool CountDown(uint8_t id, int rounds);

  // The sum of the stored values; 1 or 0 for a curse, a paralysis and magic immunity.
  int SumEffect(uint8_t id, EffectKind kind) const;
  // The sum of the values, each taken as a percentage.
  int SumPercent(uint8_t id, EffectKind kind) const;
  // As SumPercent, but for one parameter and name, and with the effects of diseases.
  int HasEffect(uint8_t id, const SDiseaseTable& diseases, EffectKind kind, uint8_t param = 0,
                std::string_view name = {}) const;
  int GetPoison(uint8_t id) const { return SumEffect(id, EffectKind::Poison); }
  bool IsPoisoned(uint8_t id) const { return GetPoison(id) != 0; }
  bool IsCursed(uint8_t id) const { return SumEffect(id, EffectKind::Curse) != 0; }
  bool IsParalyzed(uint8_t id) const { return SumEffect(id, EffectKind::Paralyze) != 0; }

  void AddDisease(uint8_t id, const SDisease& disease);
  bool HasDisease(uint8_t id, const SDisease& disease) const;
  void RemoveDisease(uint8_t id, const SDisease& disease);

  // The end of the creature information: "none" or a line for each effect.
  std::string DescribeEffects(uint8_t id, const GameContent& content) const;

  // The saved game's form. Reading replaces the sets.
  void Serialize(SStream& stream);

 private:
  const std::vector<SMapEffect>& EntriesOf(uint8_t id) const;
  SMapEffectSet& FindOrCreateSet(uint8_t id);

  SPtrArray<SMapEffectSet> sets_;
};
