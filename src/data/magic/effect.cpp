/*
 * Stores effects, compares them with a wanted one and gives new ones their starting values. Both
 * stored forms run through SerializeFields, so they share one field order and one range check;
 * only the world-record form adds a tag and depends on a version. SEffect::Preset takes its use
 * class from a table indexed by the mode.
 */
#include "data/magic/effect.h"

#include <array>

#include "core/stream/stream.h"

namespace {

constexpr uint8_t kEffectTag = 5;
constexpr int kVersionWithRadius = 25;

UseClass PresetUseClass(DescriptionMode mode) {
  using enum UseClass;
  // The entries stand in the order of DescriptionMode: Missile is number 15 and gives OnStrike. A
  // number past the table gives None.
  constexpr std::array<UseClass, kDescriptionModeCount> kByMode = {
      None,     Constant, Constant, Constant, Constant, Once,     Once,     Once,    Constant,
      Constant, OnUse,    OnUse,    OnUse,    Constant, Constant, OnStrike, Constant};
  const auto number = static_cast<size_t>(mode);
  return number < kByMode.size() ? kByMode[number] : None;
}

void SerializeFields(SStream& stream, int version, SEffect& effect) {
  stream.String(effect.text);
  stream.Value16s(effect.magnitude);
  stream.Value16s(effect.magnitudePerLevel);
  stream.Value16s(effect.duration);
  stream.Value16s(effect.durationPerLevel);
  stream.Value8(effect.index);
  stream.Value8(effect.useClass);
  stream.Value8(effect.kind);
  // Below version 25 the stream holds no radius, and the field keeps the value that it had.
  if (version >= kVersionWithRadius) stream.Value8(effect.radius);
  stream.Require(static_cast<int>(effect.kind) <= kEffectKindCount &&
                 effect.useClass <= UseClass::Once);
}

}  // namespace

SEffect SEffect::Preset(DescriptionMode mode) {
  return {
      .kind = mode == DescriptionMode::Potion ? EffectKind::RestoreHp : EffectKind::FortifySkill,
      .useClass = PresetUseClass(mode)};
}

bool SEffect::MatchesIngredient(EffectKind wantedKind, int wantedIndex,
                                std::string_view wantedText) const {
  if (kind != wantedKind) return false;
  if (kind == EffectKind::FortifySkill || kind == EffectKind::FortifyAttribute) {
    return index == wantedIndex;
  }
  // An effect without a text matches no disease, even if the wanted text is empty too.
  if (kind == EffectKind::ResistDisease) return !text.empty() && text == wantedText;
  return true;
}

void SEffect::Serialize(SStream& stream, int version) {
  stream.Tag(kEffectTag);
  SerializeFields(stream, version, *this);
}

void SEffect::SerializeSaved(SStream& stream) {
  SerializeFields(stream, kVersionWithRadius, *this);
}

void SerializeEffects(SStream& stream, int version, std::vector<SEffect>& effects) {
  stream.List16(effects, [&](SEffect& effect) { effect.Serialize(stream, version); });
}

bool IsIngredientEffectKnown(int position, int alchemySkill) {
  constexpr int kSkillForSecond = 30;
  constexpr int kSkillForThird = 60;
  // At skill 45 the effects at positions 0 and 1 are known, and the one at position 2 is not.
  if (position == 1) return alchemySkill >= kSkillForSecond;
  if (position == 2) return alchemySkill >= kSkillForThird;
  return true;
}
