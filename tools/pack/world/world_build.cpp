/*
 * Holds what the readers of world records share: the drafts of the four worlds, the catalogue of
 * names, and the look-ups into both. The prefix of a name chooses its world, and a look-up
 * searches that world's draft alone, so a record must be read before another one asks for it.
 * Names in scripts are mostly just noted in the catalogue and may be defined later. Mistakes are
 * thrown as SourceError with the place in the source.
 */
#include "pack/world/world_build.h"

#include <algorithm>

#include "pack/script/script_compiler.h"
#include "pack/world/effects.h"
#include "pack/world/fields.h"
#include "world/database/world_db_set.h"

namespace pack {
namespace {

// Row i sets up worlds[i], so the rows must keep the order of the worlds and there must be one for
// each. The word goes into the world's header, the value names its database.
constexpr auto kWorldNames = std::to_array<Choice<std::string_view>>({{"bmus", kMusicDatabase},
                                                                      {"bsnd", kSoundDatabase},
                                                                      {"bres", kPictureDatabase},
                                                                      {"base", kBaseDatabase}});

// By the words that the table of script commands has for their arguments.
constexpr auto kScriptNameKinds = std::to_array<Choice<Kind>>({{"abilityid", Kind::Ability},
                                                               {"diseaseid", Kind::Disease},
                                                               {"globalid", Kind::Global},
                                                               {"itemtypeid", Kind::Item},
                                                               {"weaponid", Kind::Item},
                                                               {"mapid", Kind::Map},
                                                               {"mapobjid", Kind::Instance},
                                                               {"targetid", Kind::Instance},
                                                               {"monstertypeid", Kind::Monster},
                                                               {"npcid", Kind::Person},
                                                               {"questid", Kind::Quest},
                                                               {"sceneid", Kind::Scene},
                                                               {"skyid", Kind::Sky},
                                                               {"soundid", Kind::Sound},
                                                               {"spellid", Kind::Spell}});

// Turns a null result into an error that names the kind and the place, so that callers can work
// with a reference.
template <class Found>
Found& Required(Found* found, Kind kind, const std::string& name, const Place& place) {
  if (found == nullptr) throw SourceError(place, Catalogue::Missing(kind, name));
  return *found;
}

}  // namespace

WorldBuild::WorldBuild() {
  for (size_t i = 0; i < worlds.size(); ++i) {
    worlds[i].databaseName = kWorldNames[i].value;
    worlds[i].draft.header.name = kWorldNames[i].word;
    worlds[i].draft.header.title = "Valdrune";
  }
}

World& WorldBuild::WorldOf(const std::string& name, const Place& place) {
  for (World& world : worlds) {
    if (name.starts_with(world.draft.header.GetKeyPrefix())) return world;
  }
  throw SourceError(place, "'" + name + "' must begin with base_, bres_ or bmus_");
}

const SMapObjectType& WorldBuild::ObjectType(const std::string& name, const Place& place) {
  return Required(WorldOf(name, place).draft.objectTypes.FindByName(name), Kind::Object, name,
                  place);
}

// Unlike the other look-ups, this one gives a record that the caller may change, so a later
// section can still add to a creature.
SMonsterBaseType& WorldBuild::Creature(const YamlNode& name) {
  SMonsterTypeTable& table = WorldOf(name.Text(), name.Where()).draft.content.monsterTypes;
  return Required(table.FindBaseType(name.Text()), Kind::Creature, name.Text(), name.Where());
}

const SMonsterType& WorldBuild::Monster(const YamlNode& name) {
  SMonsterTypeTable& table = WorldOf(name.Text(), name.Where()).draft.content.monsterTypes;
  return Required(table.FindMonsterType(name.Text()), Kind::Monster, name.Text(), name.Where());
}

// Adds to what the holder already has and keeps the order of first appearance. If one picture has
// palettes p and q and another q and r, an empty holder ends up with p, q, r. A picture without an
// entry adds nothing.
void WorldBuild::HoldPalettes(SPaletteHolder& holder,
                              const std::vector<std::string>& pictures) const {
  for (const std::string& picture : pictures) {
    const auto found = palettesOfPicture.find(picture);
    if (found == palettesOfPicture.end()) continue;
    for (const std::string& palette : found->second) {
      if (std::ranges::count(holder.palettes, palette) == 0) holder.palettes.push_back(palette);
    }
  }
}

std::vector<uint8_t> WorldBuild::Compile(const YamlNode& script) {
  // A record without a script gets empty code, so callers need not test for the key.
  if (!script) return {};
  const Place& start = script.Where();
  // The text of a block begins on the line after its "|".
  const int firstLine = start.line + (script.Text().ends_with('\n') ? 1 : 0);
  CompiledScript compiled = CompileScript(script.Text(), firstLine);
  if (compiled.mistake) {
    throw SourceError({start.file, compiled.mistake->line}, compiled.mistake->reason);
  }
  for (const ScriptNameUse& use : compiled.names) {
    const auto* row = std::ranges::find(kScriptNameKinds, use.kind, &Choice<Kind>::word);
    // The line of the use is passed on, so that a name nobody defines is reported where the script
    // has it.
    if (row != kScriptNameKinds.end()) names.Use(row->value, use.name, {start.file, use.line});
    // Skills and attributes are not in the table above. They are looked up at once, and the result
    // is dropped because only the check matters here.
    if (use.kind == "skillid") SkillNamed(use.name, script);
    if (use.kind == "attributeid") AttributeNamed(use.name, script);
  }
  return std::move(compiled.code);
}

void WorldBuild::AddScript(const Record& script) {
  // Compile throws on a mistake before Insert is called, so the table never gets a script that
  // does not compile.
  ContentOf(script).scripts.Insert(SScript{SName(script.name), Compile(script.source)});
}

}  // namespace pack
