// Races, skills, magic, monsters, and what scripts work with.

#include <algorithm>
#include <array>

#include "pack/world/effects.h"
#include "pack/world/fields.h"
#include "pack/world/records.h"
#include "world/map/bit_field.h"

namespace pack {
namespace {

// The words for a spell's "school". ReadSpell passes no fallback for it, nor for "delivery",
// whereas a person's hours have one.
constexpr auto kSchools =
    std::to_array<Choice<SpellSchool>>({{"heal", SpellSchool::Heal},
                                        {"protection", SpellSchool::Protection},
                                        {"attack", SpellSchool::Attack},
                                        {"mind", SpellSchool::Mind},
                                        {"undead", SpellSchool::Undead},
                                        {"environment", SpellSchool::Environment},
                                        {"items", SpellSchool::MagicItems}});

constexpr auto kDeliveries =
    std::to_array<Choice<SpellDelivery>>({{"self", SpellDelivery::Self},
                                          {"touch", SpellDelivery::Touch},
                                          {"projectile", SpellDelivery::Projectile}});

// Races and skills are built in; the last world to load has the last word on them.
GameContent& PlayableContent(WorldBuild& build) { return build.worlds.back().draft.content; }

// "effect" or "effect palette".
void ReadSpellLook(const YamlNode& look, std::string& effect, std::string& palette,
                   Catalogue& names) {
  // No words leave both strings as they are, and one word leaves the palette alone. A spell
  // without "flight" or "hit" thus keeps the names it was made with.
  const std::vector<std::string> words = ReadNames(look);
  if (words.size() > 2) look.Fail("expected a spell effect and perhaps its palette");
  if (!words.empty()) effect = names.Use(Kind::SpellEffect, words[0], look.Where());
  if (words.size() == 2) palette = names.Use(Kind::Palette, words[1], look.Where());
}

// The numbers of a fight, read over whatever the monster holds by then, so ReadMonster calls this
// after copying from the creature. Damage is the one key that fills two fields, the least and the
// most.
void ReadCombatValues(const Record& record, SMonsterType& monster) {
  ReadNumber(record["level"], monster.level);
  ReadNumber(record["hp"], monster.maxHp);
  ReadRange(record["damage"], monster.minDamage, monster.maxDamage);
  ReadNumber(record["armour"], monster.armourClass);
  ReadNumber(record["xp"], monster.xp);
  ReadNumber(record["strength"], monster.strength);
  ReadNumber(record["dexterity"], monster.dexterity);
  ReadNumber(record["endurance"], monster.endurance);
  ReadNumber(record["intelligence"], monster.intelligence);
  ReadNumber(record["personality"], monster.personality);
  ReadNumber(record["perception"], monster.perception);
}

}  // namespace

// Fills in a race that already exists instead of inserting one; the record's name only selects it.
// If two records name the same race, the later one replaces both its ability and its description.
void ReadRace(const Record& record, WorldBuild& build) {
  record.source.AllowKeys({"ability", "description"});
  SRace& race = *PlayableContent(build).races.GetAt(RaceNamed(record.name, record.source));
  race.abilityName = build.names.Use(Kind::Ability, record["ability"]);
  race.description = ReadShownText(record["description"]);
}

// The record itself is the description, not a map with keys. As with races, the text goes to the
// last world whatever world the record belongs to.
void ReadSkill(const Record& record, WorldBuild& build) {
  SSkill& skill = *PlayableContent(build).skills.GetAt(SkillNamed(record.name, record.source));
  skill.description = ReadShownText(record.source);
}

// Unlike races and skills, abilities are inserted as new entries into the content of the record's
// own world. The description mode tells ReadEffects what the effects belong to; diseases, spells
// and monsters each pass a different one.
void ReadAbility(const Record& record, WorldBuild& build) {
  record.source.AllowKeys({"name", "effects"});
  build.ContentOf(record).abilities.Insert(
      SAbility{SName(record.name), ReadShownText(record["name"]),
               ReadEffects(record["effects"], DescriptionMode::Ability, build.names)});
}

void ReadDisease(const Record& record, WorldBuild& build) {
  record.source.AllowKeys({"name", "effects", "severity"});
  SDisease disease{SName(record.name), ReadShownText(record["name"]),
                   ReadEffects(record["effects"], DescriptionMode::Disease, build.names)};
  ReadNumber(record["severity"], disease.severity);
  build.ContentOf(record).diseases.Insert(std::move(disease));
}

// Assembles the spell locally and moves it into its world at the end, so a record that fails
// midway adds no half-read spell.
void ReadSpell(const Record& record, WorldBuild& build) {
  record.source.AllowKeys({"name", "description", "school", "delivery", "cost", "value", "effects",
                           "flight", "hit", "sound", "hit sound"});
  Catalogue& names = build.names;
  SSpell spell{SName(record.name), ReadShownText(record["name"]),
               ReadShownText(record["description"])};
  spell.school = Choose(record["school"], kSchools);
  spell.delivery = Choose(record["delivery"], kDeliveries);
  // The cost is one text with a fixed part and a growth. The growth is kept in hundredths per
  // level: one of half a point is stored as 50, beside the base in whole points. Whoever computes
  // the cost has to divide that part by 100.
  const Growth cost = ParseGrowth(record["cost"].Text(), record["cost"]);
  spell.cost = Narrowed<uint16_t>(cost.base, record["cost"]);
  spell.costPerLevel = Narrowed<uint16_t>(cost.hundredths, record["cost"]);
  ReadNumber(record["value"], spell.value);
  spell.effects = ReadEffects(record["effects"], DescriptionMode::Spell, names);
  ReadSpellLook(record["flight"], spell.flightEffect, spell.flightPalette, names);
  ReadSpellLook(record["hit"], spell.hitEffect, spell.hitPalette, names);
  spell.castSound = names.Use(Kind::Sound, record["sound"]);
  spell.hitSound = names.Use(Kind::Sound, record["hit sound"]);
  build.ContentOf(record).spells.Insert(std::move(spell));
}

// Starts from a creature and lays the record's values over it. The order matters: several later
// lines use what the creature supplied as a fallback or check the record against it.
void ReadMonster(const Record& record, WorldBuild& build) {
  record.source.AllowKeys(
      {"name",        "creature",   "palette",  "level",           "hp",        "damage",
       "armour",      "xp",         "strength", "dexterity",       "endurance", "intelligence",
       "personality", "perception", "attack",   "missile palette", "effects",   "loot",
       "peaceful",    "stays put",  "person"});
  Catalogue& names = build.names;
  SMonsterType monster;
  monster.name.Assign(record.name);
  // A reference to the shared base type, not a copy. It is only read here, and a change to it
  // would reach the other monsters of that creature.
  SMonsterBaseType& creature = build.Creature(record["creature"]);
  // Has to come before the fields below are read, since it could otherwise overwrite them, and the
  // attack below falls back on the kind it supplies.
  monster.InitFromBaseType(creature);
  monster.displayName = ReadShownText(record["name"]);
  monster.paletteName = record["palette"].Text("");
  // Checked only when the record names a palette. The name must be among the creature's own, so it
  // is compared with that list and not looked up in the catalogue.
  if (record["palette"] && std::ranges::count(creature.palettes, monster.paletteName) == 0) {
    record["palette"].Fail(monster.paletteName + " is no palette of " + monster.baseTypeName);
  }
  ReadCombatValues(record, monster);
  monster.attackKind = ReadAttackKind(record["attack"], monster.attackKind);
  // Tests the final attack kind, so it catches a missile attack written in the record as well as
  // one taken over from the creature.
  if (monster.attackKind == AttackKind::Missile && creature.missileItemName.empty()) {
    record.source.Fail(monster.baseTypeName + " has no missile to shoot");
  }
  // The field is called a picture, but the name is noted as a palette.
  monster.missilePicture = names.Use(Kind::Palette, record["missile palette"]);
  monster.effects = ReadEffects(record["effects"], DescriptionMode::Creature, names);
  monster.loot = ReadLoot(record["loot"], names);
  monster.talkName = names.Use(Kind::Person, record["person"]);
  // "peaceful" can only take hostility away: a no leaves the creature's own setting and does not
  // make the monster hostile. "stays put" below is written either way, so leaving it out clears
  // the bit even if the creature had it.
  if (record["peaceful"].Flag()) SetFlag(monster.flags, MonsterFlag::Hostile, false);
  SetFlag(monster.flags, MonsterFlag::StaysPut, record["stays put"].Flag());
  build.ContentOf(record).monsterTypes.monsterTypes.Insert(std::move(monster));
}

void ReadQuest(const Record& record, WorldBuild& build) {
  record.source.AllowKeys({"title", "text"});
  build.ContentOf(record).quests.Insert(
      SQuest{SName(record.name), ReadShownText(record["title"]), ReadShownText(record["text"])});
}

// A global is declared by its name alone; no starting value is read from the record.
void ReadGlobal(const Record& record, WorldBuild& build) {
  build.ContentOf(record).globals.Insert(SGlobal{SName(record.name)});
}

// The build takes the whole record, so unlike the other readers this one checks no keys and
// inserts nothing itself.
void ReadScript(const Record& record, WorldBuild& build) { build.AddScript(record); }

}  // namespace pack
