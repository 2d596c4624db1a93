#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/names/name.h"
#include "data/magic/effect.h"
#include "data/magic/spell_school.h"
#include "data/monsters/monster_kind.h"
#include "data/tables/content_table.h"

class SPlayer;

// What a spell's damage depends on in the monster that it hits.
struct SpellTarget {
  MonsterKind kind = MonsterKind::None;
  std::string_view baseTypeName;
  int hp = 0;
  int magicResistance = 0;  // In percent.
};

// A spell: its effects, its cost, and how its casting looks and sounds.
struct SSpell {
  SName name;
  std::string displayName;
  std::string description;
  std::string flightEffect;  // The SSpellEffect shown while it flies.
  std::string flightPalette;
  std::string hitEffect;  // The SSpellEffect shown where it takes effect.
  std::string hitPalette;
  std::string castSound;
  std::string hitSound;
  std::string extraText;      // Stored, but no rule reads it.
  uint16_t value = 0;         // Sets the price of wands and scrolls that cast it.
  uint16_t cost = 0;          // Mana at skill 0.
  uint16_t costPerLevel = 0;  // In hundredths.
  std::vector<SEffect> effects;
  SpellSchool school = SpellSchool::Attack;
  SpellDelivery delivery = SpellDelivery::Projectile;
  uint8_t extraByte1 = 0;  // Stored, but no rule reads them.
  uint8_t extraByte2 = 0;

  int GetCostAt(int level) const { return ScaleByLevel(cost, costPerLevel, level); }
  // The cost at the player's skill in the spell's school.
  int GetCost(const SPlayer& player) const;
  Skill GetSchoolSkill() const;

  bool IsAreaSpell() const;
  bool IsSkillDependent() const;
  bool IsHarmful() const;
  bool HasRechargeEffect() const;

  // Without a target, only the effects that hurt everything count.
  int GetDamage(int level, const std::optional<SpellTarget>& target) const;

  void Serialize(SStream& stream, int version);
};

// The spells of the loaded worlds, and the built-in facts about their schools.
class SSpellTable : public ContentTable<SSpell, SectionTag::Spells, SectionForm::RecordPerEntry> {
 public:
  // "?" for a number that is no school.
  static std::string_view GetSchoolName(SpellSchool school);
  // None for the magic items.
  static Skill GetSchoolSkill(SpellSchool school);

  // False for a spell that the table lacks.
  bool IsHarmful(std::string_view name) const;
};
