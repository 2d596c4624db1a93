/*
 * Answers questions about a spell by walking its effects, and streams its record in a layout that
 * depends on the version. Damage is summed effect by effect: some kinds hurt any target, others
 * only a matching one, and healing hurts those of the opposite nature. Magic resistance is then
 * taken off the sum once. School names and skills come from one table indexed by the school's
 * number, with entry 0 standing in for numbers out of range.
 */
#include "data/magic/spell.h"

#include <algorithm>
#include <array>

namespace {

using enum EffectKind;

constexpr uint8_t kSpellTag = 4;
constexpr int kVersionWithSounds = 27;
constexpr int kLastVersionWithSpareBlock = 50;
// Version 51 has neither the spare block nor the extra text, while versions 27 to 50 have both the
// sounds and the block.
constexpr int kVersionWithExtraText = 52;

struct School {
  std::string_view name;
  Skill skill;
};

// The position is the school's number, so the entries must keep the order of SpellSchool.
constexpr std::array<School, kSpellSchoolCount + 1> kSchools = {{
    {"?", Skill::None},
    {"Heal spells", Skill::HealMagic},
    {"Protection spells", Skill::ProtectionMagic},
    {"Attack spells", Skill::AttackMagic},
    {"Mind spells", Skill::MindMagic},
    {"Undead spells", Skill::UndeadMagic},
    {"Environment spells", Skill::EnvironmentMagic},
    {"Magic items", Skill::None},
}};

const School& SchoolOf(SpellSchool school) {
  // Guards the array against a number past the last school, for which "?" and no skill are
  // returned.
  return school <= SpellSchool::MagicItems ? kSchools[static_cast<size_t>(school)] : kSchools[0];
}

// A wand or scroll of these shows no skill, and costs the same at any.
constexpr std::array kKindsWithoutSkill = {RestoreFullHp, RestoreFullUnholy,
                                           CurePoison,    CureParalysis,
                                           CureDisease,   Dispel,
                                           RemoveCurse,   Curse,
                                           CreateWall,    Calm,
                                           Mark,          Recall,
                                           TownPortal,    RechargeWand,
                                           CreateFood,    RestoreFullMana};

// What heals the living hurts the undead, and the other way round. Only plain restoring can kill.
int DamageByHealing(EffectKind kind, int amount, const SpellTarget& target) {
  const bool holy = kind == RestoreHp || kind == RestoreFullHp || kind == FortifyHp;
  // Holy healing hurts just the undead and unholy healing just the rest, so equal truth values
  // mean harm. RestoreHp on an undead compares true with true and goes on; on a living target it
  // returns 0.
  if (holy != (target.kind == MonsterKind::Undead)) return 0;
  if (kind == RestoreHp || kind == RestoreUnholy) return amount;
  // Leaves at least 1 hp: fortifying by 50 against 30 hp does 29 damage.
  if (kind == FortifyHp || kind == FortifyUnholy) return std::min(amount, target.hp - 1);
  return target.hp - 1;
}

int DamageOf(const SEffect& effect, int level, const std::optional<SpellTarget>& target) {
  const int amount = effect.Scaled(level);
  switch (effect.kind) {
    case DamageAll:
    case Poison:
    case DrainHp:
    case Crush: return amount;
    case DamageBase:
      // The test for empty text keeps an effect that names no type from matching a target whose
      // type name is empty too.
      return target && !effect.text.empty() && effect.text == target->baseTypeName ? amount : 0;
    case DamageType: return target && effect.index == static_cast<int>(target->kind) ? amount : 0;
    case RestoreHp:
    case RestoreFullHp:
    case FortifyHp:
    case RestoreUnholy:
    case RestoreFullUnholy:
    case FortifyUnholy: return target ? DamageByHealing(effect.kind, amount, *target) : 0;
    default: return 0;
  }
}

}  // namespace

Skill SSpell::GetSchoolSkill() const { return SSpellTable::GetSchoolSkill(school); }

bool SSpell::IsAreaSpell() const {
  return std::ranges::any_of(effects, [](const SEffect& effect) { return effect.radius != 0; });
}

// One effect outside the list is enough to make the whole spell depend on skill. A spell without
// effects does not.
bool SSpell::IsSkillDependent() const {
  return std::ranges::any_of(effects, [](const SEffect& effect) {
    return std::ranges::find(kKindsWithoutSkill, effect.kind) == kKindsWithoutSkill.end();
  });
}

bool SSpell::IsHarmful() const { return std::ranges::any_of(effects, &SEffect::IsHarmful); }

bool SSpell::HasRechargeEffect() const {
  return std::ranges::find(effects, RechargeWand, &SEffect::kind) != effects.end();
}

int SSpell::GetDamage(int level, const std::optional<SpellTarget>& target) const {
  // Summed in 64 bits, so that neither adding up the effects nor multiplying by the resistance
  // below overflows int.
  int64_t total = 0;
  for (const SEffect& effect : effects) total += DamageOf(effect, level, target);
  // The part resisted is rounded towards zero: 50 damage at 30 percent leaves 35, and 7 at 10
  // percent stays 7. A negative resistance adds damage.
  if (target) total -= total * target->magicResistance / 100;
  return static_cast<int>(total);
}

// The order of the calls is the layout of the record, so a field can't be moved or added without a
// version test.
void SSpell::Serialize(SStream& stream, int version) {
  stream.Tag(kSpellTag);
  stream.Name(name);
  stream.String(displayName);
  stream.String(description);
  stream.String(flightEffect);
  stream.String(flightPalette);
  stream.String(hitEffect);
  stream.String(hitPalette);
  if (version >= kVersionWithSounds) {
    stream.String(castSound);
    stream.String(hitSound);
  }
  if (version <= kLastVersionWithSpareBlock) {
    // A local that is dropped at once; the call is still needed to keep the stream in step with
    // older records.
    std::vector<uint8_t> spare;
    stream.SizedBlock(spare);
  }
  stream.Value16(value);
  stream.Value16(cost);
  stream.Value16(costPerLevel);
  SerializeEffects(stream, version, effects);
  stream.Value8(school);
  stream.Value8(delivery);
  stream.Value8(extraByte1);
  stream.Value8(extraByte2);
  if (version >= kVersionWithExtraText) stream.String(extraText);
  // Checked once both bytes have passed through the stream, since the enums can hold numbers that
  // name no school or delivery.
  stream.Require(school <= SpellSchool::MagicItems && delivery <= SpellDelivery::Projectile);
}

std::string_view SSpellTable::GetSchoolName(SpellSchool school) { return SchoolOf(school).name; }

Skill SSpellTable::GetSchoolSkill(SpellSchool school) { return SchoolOf(school).skill; }

bool SSpellTable::IsHarmful(std::string_view name) const {
  const SSpell* spell = FindByName(name);
  return spell && spell->IsHarmful();
}
