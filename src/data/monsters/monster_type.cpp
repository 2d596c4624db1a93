/*
 * Builds a monster type from its base type, answers questions about its attributes, traits and
 * spells, and reads or writes its record. InitFromBaseType copies the numbers and flags once, so
 * later changes to the base do not reach them, while sounds stay with the base and are reached
 * through baseType. That pointer is not stored: Serialize carries baseTypeName, and
 * SMonsterTypeTable::LoadFromWorld looks up the base afterwards.
 */
#include "data/monsters/monster_type.h"

#include <algorithm>

#include "data/magic/spell.h"
#include "data/tables/content_table.h"

namespace {

constexpr uint8_t kMonsterTypeTag = 31;
constexpr int kVersionWithTalkName = 21;
constexpr int kVersionWithAttackKind = 79;
constexpr int kVersionWithMissile = 80;
constexpr int kVersionWithPerception = 88;
constexpr int kLastVersionWithSpareText = 93;
constexpr int kVersionWithPlacementFlag = 96;
constexpr int kVersionWithPathFlag = 97;

// Between these versions the record has three more texts after the talk name.
constexpr int kFirstVersionWithSpareTexts = 22;
constexpr int kLastVersionWithSpareTexts = 104;
constexpr int kSpareTextCount = 3;

}  // namespace

void SMonsterType::InitFromBaseType(SMonsterBaseType& base) {
  baseType = &base;
  baseTypeName = base.name.GetText();
  // The list may be empty in a base type that was never read from a world, and front() needs an
  // entry.
  paletteName = base.palettes.empty() ? "" : base.palettes.front();
  level = 1;
  // Whole-number division drops the remainder: the default strength of 200 gives 2, and so would
  // 250.
  for (const auto value : kCombatValues) this->*value = base.hundredths.*value / 100;
  kind = base.kind;
  attackKind = base.attackKind;
  placementFlag = base.placementFlag;
  pathFlag = base.pathFlag;
  flags = static_cast<uint8_t>(MonsterFlag::Standard);
  // IsPerson reads kind, so this has to follow its assignment. A person starts with flags 0x08,
  // anything else with 0x0C.
  if (!IsPerson()) flags |= static_cast<uint8_t>(MonsterFlag::Hostile);
  perception = 0;
  missilePicture.clear();
}

int SMonsterType::GetBaseAttribute(Attribute attribute) const {
  switch (attribute) {
    case Attribute::Strength: return strength;
    case Attribute::Dexterity: return dexterity;
    case Attribute::Endurance: return endurance;
    case Attribute::Intelligence: return intelligence;
    case Attribute::Personality: return personality;
    default: return 0;
  }
}

int SMonsterType::SumOwnEffects(EffectKind effectKind) const {
  int sum = 0;
  for (const SEffect& effect : effects) {
    if (effect.kind == effectKind && effect.useClass == UseClass::Constant) sum += effect.magnitude;
  }
  return PercentForm(sum);
}

bool SMonsterType::HasSpell(const SSpell& spell) const {
  return std::ranges::any_of(effects, [&](const SEffect& effect) {
    // A known spell is kept as its name in the effect's text, so renaming the spell alone breaks
    // the match.
    return effect.useClass == UseClass::OnUse && spell.name.EqualsText(effect.text);
  });
}

void SMonsterType::MarkUsed(SSoundTable& sounds) const {
  if (baseType) baseType->MarkUsed(sounds);
}

void SMonsterType::Serialize(SStream& stream, int version, ItemTypeIndex itemTypes) {
  stream.Tag(kMonsterTypeTag);
  stream.Name(name);
  stream.String(baseTypeName);
  stream.String(displayName);
  stream.String(paletteName);
  if (version <= kLastVersionWithSpareText) SerializeSpareText(stream);
  if (version >= kVersionWithTalkName) stream.String(talkName);
  // Versions 22 to 93 thus hold four spare texts, one before the talk name and three after it; 94
  // to 104 hold just the three.
  if (version >= kFirstVersionWithSpareTexts && version <= kLastVersionWithSpareTexts) {
    for (int i = 0; i < kSpareTextCount; ++i) SerializeSpareText(stream);
  }
  SerializeEffects(stream, version, effects);
  SerializeDrops(stream, version, itemTypes, loot);
  SerializeCombatValues(stream);
  stream.Value8(kind);
  stream.Value8(level);
  stream.Value8(flags);
  // A field that the version lacks is skipped in both directions; on reading it keeps what the
  // object held, which in a new one is the default.
  if (version >= kVersionWithAttackKind) stream.Value8(attackKind);
  if (version >= kVersionWithMissile) stream.String(missilePicture);
  if (version >= kVersionWithPerception) stream.Value8(perception);
  if (version >= kVersionWithPlacementFlag) stream.Value8(placementFlag);
  if (version >= kVersionWithPathFlag) stream.Value8(pathFlag);
  stream.Require(kind <= MonsterKind::Person && attackKind <= AttackKind::MeleeOrSpell);
}
