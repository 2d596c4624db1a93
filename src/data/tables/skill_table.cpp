/*
 * Keeps the built-in skills, their record format, the lookups by number and by text, and the price
 * of training. The constructor fills the table through Reset, so the getters have entries before a
 * world is read. The name getters return views into the entries, which must not be kept across a
 * Reset or a later read. Interpolate needs no table, only the constant price list.
 */
#include "data/tables/skill_table.h"

#include <algorithm>
#include <array>

#include "core/text/text.h"

namespace {

constexpr uint8_t kSkillTag = 81;
constexpr int kVersionWithMediumName = 74;
constexpr int kVersionWithSpareByte = 83;
constexpr int kVersionWithDescription = 86;
constexpr int kVersionWithShortName = 110;

// The price of training at the skill values 0, 10, ... 100.
constexpr std::array kTrainingCosts = {50, 100, 200, 300, 450, 600, 800, 1100, 1500, 2000, 3000};
constexpr int kTrainingCostStep = 10;

// Fills SSkill by position, so it depends on the order of that struct's fields. The description
// starts out empty.
SSkill BuiltIn(std::string_view name, const char* longName, const char* mediumName,
               const char* shortName, Attribute attribute, uint8_t spareByte) {
  return {SName(name), longName, mediumName, shortName, "", attribute, spareByte};
}

}  // namespace

// Fields are not stored in the order of their versions: the short name needs version 110 but
// stands before the attribute, which has no version test. A record of version 80 has the long and
// medium names and the attribute; on reading, the other fields keep what the entry held.
void SSkill::Serialize(SStream& stream, int version) {
  stream.Tag(kSkillTag);
  stream.Name(name);
  stream.String(longName);
  if (version >= kVersionWithMediumName) stream.String(mediumName);
  if (version >= kVersionWithShortName) stream.String(shortName);
  stream.Value8(attribute);
  if (version >= kVersionWithSpareByte) stream.Value8(spareByte);
  if (version >= kVersionWithDescription) stream.String(description);
  stream.Require(IsValid(attribute));
}

void SSkillTable::Reset() {
  using enum Attribute;
  // GetAt goes by skill number, so the order here must follow the Skill enum, from Block on.
  SetEntries({
      BuiltIn("base_block", "Block", "Block", "Block", Dexterity, 9),
      BuiltIn("base_lightweapon", "Light Weapon", "Light Weapon", "Light Weap", Dexterity, 8),
      BuiltIn("base_heavyweapon", "Heavy Weapon", "Heavy Weap", "Heavy W", Strength, 9),
      BuiltIn("base_dualwield", "Dual Wield", "Dual Wield", "Dual Wield", Dexterity, 10),
      BuiltIn("base_lightarmor", "Light Armor", "Light Armor", "Light Arm", Dexterity, 9),
      BuiltIn("base_heavyarmor", "Heavy Armor", "Heavy Armor", "Heavy Arm", Endurance, 9),
      BuiltIn("base_accuracy", "Accuracy", "Accuracy", "Accuracy", Dexterity, 10),
      BuiltIn("base_healmagic", "Heal Magic", "Heal Magic", "Heal Magic", Intelligence, 11),
      BuiltIn("base_protectionmagic", "Protection Magic", "Prot. Magic", "Prot. Magic",
              Intelligence, 11),
      BuiltIn("base_attackmagic", "Attack Magic", "Attack Magic", "Attack M", Intelligence, 11),
      BuiltIn("base_mindmagic", "Mind Magic", "Mind Magic", "Mind Magic", Personality, 11),
      BuiltIn("base_undeadmagic", "Undead Magic", "Undead Magic", "Undead M", Intelligence, 11),
      BuiltIn("base_environmagic", "Environment Magic", "Env. Magic", "Env. Magic", Intelligence,
              11),
      BuiltIn("base_repair", "Repair", "Repair", "Repair", Dexterity, 9),
      BuiltIn("base_mercantile", "Mercantile", "Mercantile", "Mercantile", Personality, 9),
      BuiltIn("base_alchemy", "Alchemy", "Alchemy", "Alchemy", Intelligence, 10),
      BuiltIn("base_persuade", "Persuade", "Persuade", "Persuade", Personality, 10),
      BuiltIn("base_lockpick", "Lockpick", "Lockpick", "Lockpick", Dexterity, 9),
      BuiltIn("base_disarm", "Disarm", "Disarm", "Disarm", Intelligence, 9),
      BuiltIn("base_stealth", "Stealth", "Stealth", "Stealth", Dexterity, 9),
  });
}

std::string_view SSkillTable::GetName(Skill skill) const {
  const SSkill* entry = GetAt(skill);
  return entry ? std::string_view(entry->longName) : "";
}

std::string_view SSkillTable::GetShortName(Skill skill) const {
  const SSkill* entry = GetAt(skill);
  return entry ? std::string_view(entry->mediumName) : "";
}

Skill SSkillTable::IndexByName(std::string_view text) const {
  for (const Skill skill : kAllSkills) {
    // Both names of one skill are tried before the next skill, so the first match in the order of
    // kAllSkills wins.
    const SSkill& entry = *GetAt(skill);
    if (entry.name.EqualsText(text) || CompareTextNoCase(NullIfEmpty(entry.longName), text) == 0) {
      return skill;
    }
  }
  return Skill::None;
}

// Goes in a straight line between the two listed prices around the value. For 47 the step is 4,
// the rise 600 - 450 = 150, and the price 450 + 150 * 7 / 10 = 555. Negative values cost as much
// as 0.
int SSkillTable::Interpolate(int skillValue) {
  const int value = std::max(skillValue, 0);
  const int step = value / kTrainingCostStep;
  // The last price has no next one to rise to, so 100 and above end here with 3000.
  if (step + 1 >= std::ssize(kTrainingCosts)) return kTrainingCosts.back();
  const int rise = kTrainingCosts[step + 1] - kTrainingCosts[step];
  // Multiplied before dividing, since 7 / 10 alone would be 0 in integers.
  return kTrainingCosts[step] + rise * (value % kTrainingCostStep) / kTrainingCostStep;
}
