/*
 * Keeps a list of effects and diseases for each monster id and answers questions about it. A set
 * comes into being with the first RaiseEffect or AddDisease for an id, and stays, perhaps empty,
 * when its entries are erased. Look-ups go through EntriesOf, which treats a missing set as an
 * empty one, so they never create sets. Diseases and magic share the list, and the source of an
 * entry decides which rules apply to it.
 */
#include "world/map/map_effects.h"

#include <algorithm>
#include <utility>

#include "core/stream/stream.h"
#include "data/magic/disease.h"
#include "data/player/stat.h"

namespace {

bool IsMagic(const SMapEffect& entry, EffectKind kind) {
  return entry.source == MapEffectSource::Magic && entry.kind == kind;
}

// The predicate holds the disease by reference, so it must not outlive the argument.
auto IsDisease(const SDisease& disease) {
  return [&disease](const SMapEffect& entry) {
    return entry.source == MapEffectSource::Disease && disease.name.EqualsText(entry.name);
  };
}

// Such an effect is there or not; it has no amount.
bool IsCondition(EffectKind kind) {
  return kind == EffectKind::Curse || kind == EffectKind::Paralyze ||
         kind == EffectKind::MagicImmunity;
}

}  // namespace

void SMapEffect::Serialize(SStream& stream) {
  stream.Value8s(source);
  stream.Value8(kind);
  stream.String(name);
  stream.Value16s(value);
  stream.Value8s(turns);
  stream.Value8(param);
}

void SMapEffectSet::Serialize(SStream& stream) {
  stream.Value8(id);
  stream.List16(entries, [&](SMapEffect& entry) { entry.Serialize(stream); });
}

SMapEffectSet* MapEffects::FindEffectSet(uint8_t id) const {
  return sets_.FindIf([id](const SMapEffectSet& set) { return set.id == id; });
}

std::unique_ptr<SMapEffectSet> MapEffects::RemoveEffectSet(uint8_t id) {
  return sets_.Remove(FindEffectSet(id));
}

const std::vector<SMapEffect>& MapEffects::EntriesOf(uint8_t id) const {
  // Static, so that the reference handed out for a monster without a set stays valid.
  static const std::vector<SMapEffect> kNone;
  const SMapEffectSet* set = FindEffectSet(id);
  return set != nullptr ? set->entries : kNone;
}

SMapEffectSet& MapEffects::FindOrCreateSet(uint8_t id) {
  if (SMapEffectSet* set = FindEffectSet(id)) return *set;
  return sets_.Add(std::make_unique<SMapEffectSet>(SMapEffectSet{.id = id}));
}

void MapEffects::RaiseEffect(uint8_t id, const EffectRaise& raise) {
  // Narrowed before the comparison below, so that it compares what would be stored: a value of
  // 40000 becomes 32767, and 200 turns become 127.
  SMapEffect effect{MapEffectSource::Magic,          raise.kind,
                    std::string(raise.name),         SaturateTo<int16_t>(raise.value),
                    SaturateTo<int8_t>(raise.turns), raise.param};
  std::vector<SMapEffect>& entries = FindOrCreateSet(id).entries;
  const auto present = std::ranges::find_if(entries, [&](const SMapEffect& entry) {
    return entry.kind == effect.kind && entry.param == effect.param && entry.name == effect.name;
  });
  // Pairs compare the value first and the turns only on a tie. A present 5 for 3 turns stays
  // against 4 for 10, but gives way to 6 for 1 or to 5 for 4. The weaker effect is dropped, not
  // added up.
  if (present == entries.end()) {
    entries.push_back(std::move(effect));
  } else if (std::pair(effect.value, effect.turns) > std::pair(present->value, present->turns)) {
    *present = std::move(effect);
  }
}

void MapEffects::RemoveEffectsOfKind(uint8_t id, EffectKind kind) {
  if (SMapEffectSet* set = FindEffectSet(id)) {
    std::erase_if(set->entries, [kind](const SMapEffect& entry) { return IsMagic(entry, kind); });
  }
}

bool MapEffects::CountDown(uint8_t id, int rounds) {
  SMapEffectSet* set = FindEffectSet(id);
  if (set == nullptr) return false;
  // Diseases and effects with 0 turns are not timed, so neither loop below touches them.
  const auto isTimed = [](const SMapEffect& entry) {
    return entry.source == MapEffectSource::Magic && entry.turns != 0;
  };
  bool paralysisEnded = false;
  // Expired entries must go before the rest are counted down. An entry that reached 0 turns would
  // last until it is removed. With 3 rounds, an entry of 3 turns is erased here and one of 5 goes
  // on with 2.
  std::erase_if(set->entries, [&](const SMapEffect& entry) {
    const bool runsOut = isTimed(entry) && entry.turns <= rounds;
    if (runsOut && entry.kind == EffectKind::Paralyze) paralysisEnded = true;
    return runsOut;
  });
  for (SMapEffect& entry : set->entries) {
    if (isTimed(entry)) entry.turns = SaturateTo<int8_t>(entry.turns - rounds);
  }
  return paralysisEnded;
}

int MapEffects::SumEffect(uint8_t id, EffectKind kind) const {
  int sum = 0;
  for (const SMapEffect& entry : EntriesOf(id)) {
    if (!IsMagic(entry, kind)) continue;
    // The first match is enough: two curses still give 1, whatever value they carry.
    if (IsCondition(kind)) return 1;
    sum += entry.value;
  }
  return sum;
}

int MapEffects::SumPercent(uint8_t id, EffectKind kind) const {
  int sum = 0;
  for (const SMapEffect& entry : EntriesOf(id)) {
    // Each value is converted by itself before it is added; converting the finished sum could give
    // another result.
    if (IsMagic(entry, kind)) sum += PercentForm(entry.value);
  }
  return sum;
}

// A disease's entry holds only its name, so its effects come from the table at each call, and a
// name that the table lacks adds nothing. Conditions get no special treatment here, unlike in
// SumEffect.
int MapEffects::HasEffect(uint8_t id, const SDiseaseTable& diseases, EffectKind kind, uint8_t param,
                          std::string_view name) const {
  int sum = 0;
  for (const SMapEffect& entry : EntriesOf(id)) {
    if (entry.source != MapEffectSource::Disease) {
      if (entry.kind == kind && entry.param == param && entry.name == name) {
        sum += PercentForm(entry.value);
      }
    } else if (const SDisease* disease = diseases.FindByName(entry.name)) {
      for (const SEffect& effect : disease->effects) {
        if (effect.kind == kind && effect.index == param && effect.text == name) {
          sum += PercentForm(effect.magnitude);
        }
      }
    }
  }
  return sum;
}

void MapEffects::AddDisease(uint8_t id, const SDisease& disease) {
  // Keeps a disease from being listed twice, which would make HasEffect count its effects twice.
  if (HasDisease(id, disease)) return;
  FindOrCreateSet(id).entries.push_back(
      {.source = MapEffectSource::Disease, .name = disease.name.GetText()});
}

bool MapEffects::HasDisease(uint8_t id, const SDisease& disease) const {
  return std::ranges::any_of(EntriesOf(id), IsDisease(disease));
}

void MapEffects::RemoveDisease(uint8_t id, const SDisease& disease) {
  if (SMapEffectSet* set = FindEffectSet(id)) std::erase_if(set->entries, IsDisease(disease));
}

// Reading drops the present sets first, and stops at the first failure, so that a damaged count
// does not fill the list with empty sets.
void MapEffects::Serialize(SStream& stream) {
  const size_t count = stream.Count16(sets_.GetCount());
  if (stream.IsReading()) {
    sets_.FreeElements();
    for (size_t i = 0; i < count && stream.Ok(); ++i) {
      sets_.Add(std::make_unique<SMapEffectSet>()).Serialize(stream);
    }
    return;
  }
  for (SMapEffectSet& set : sets_) set.Serialize(stream);
}
