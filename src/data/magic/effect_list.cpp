/*
 * Works on the effects of an item as one ordered list: edits it, searches it, describes it and
 * stores it with its price. Describing and storing hand each effect to SEffect and add only what
 * concerns the whole list, such as separators, hidden ingredient effects and the price.
 */
#include "data/magic/effect_list.h"

#include <algorithm>
#include <utility>

#include "core/stream/stream.h"
#include "data/content.h"

namespace {

constexpr uint8_t kEffectListTag = 6;
constexpr int kLastVersionWithSpareWord = 83;
constexpr int kIngredientEffectsShown = 3;

bool CastsSpellOf(const SEffectList& list, const GameContent& content, SpellSchool school) {
  return std::ranges::any_of(list.effects, [&](const SEffect& effect) {
    // The text may also name a disease or a monster type, so only OnUse effects are looked up as
    // spells. A name without a spell counts as no match.
    if (effect.useClass != UseClass::OnUse) return false;
    const SSpell* spell = content.spells.FindByName(effect.text);
    return spell && spell->school == school;
  });
}

}  // namespace

void SEffectList::InsertAt(SEffect effect, int position) {
  // Position -5 inserts at the front, and a position of GetCount() or more appends. Inserting can
  // move the elements, so references from GetAt or GetFirst must not be kept across it.
  effects.insert(effects.begin() + std::clamp(position, 0, GetCount()), std::move(effect));
}

void SEffectList::Remove(int position) {
  if (position >= 0 && position < GetCount()) effects.erase(effects.begin() + position);
}

bool SEffectList::HasPermanentAttribute() const {
  return std::ranges::find(effects, EffectKind::PermanentAttribute, &SEffect::kind) !=
         effects.end();
}

bool SEffectList::HasHealSpell(const GameContent& content) const {
  return CastsSpellOf(*this, content, SpellSchool::Heal);
}

bool SEffectList::HasUndeadSpell(const GameContent& content) const {
  return CastsSpellOf(*this, content, SpellSchool::Undead);
}

std::string SEffectList::Describe(const GameContent& content, DescriptionMode mode, int level,
                                  bool joinWithComma) const {
  const bool ingredient = mode == DescriptionMode::Ingredient;
  const int shown = ingredient ? std::min(GetCount(), kIngredientEffectsShown) : GetCount();
  std::string text;
  for (int i = 0; i < shown; ++i) {
    if (i > 0) text += joinWithComma ? ", " : "\r";
    // For an ingredient the level is the alchemy skill: at 45 the third effect reads "Unknown
    // effect". It still takes its place, so the reader sees that it exists.
    const bool known = !ingredient || IsIngredientEffectKnown(i, level);
    text += known ? GetAt(i).Describe(content, mode, level) : "Unknown effect";
  }
  return text;
}

void SEffectList::Serialize(SStream& stream, int version) {
  stream.Tag(kEffectListTag);
  stream.Value32s(value);
  // Up to version 83 a 16-bit word lies between the price and the effects. It must be passed over,
  // or the effects would be read from the wrong place.
  if (version <= kLastVersionWithSpareWord) {
    uint16_t spare = 0;
    stream.Value16(spare);
  }
  SerializeEffects(stream, version, effects);
}

void SEffectList::SerializeSaved(SStream& stream) {
  stream.Value32s(value);
  // Unlike Serialize, this form has no tags, version or spare word, so the two cannot read each
  // other's data.
  stream.List16(effects, [&](SEffect& effect) { effect.SerializeSaved(stream); });
}
