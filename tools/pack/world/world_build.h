#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "pack/sound/sound_section.h"
#include "pack/source/family.h"
#include "pack/world/catalogue.h"
#include "world/database/world_draft.h"

namespace pack {

// One entry of a section of a file of records.
struct Record {
  std::string name;
  YamlNode source;

  YamlNode operator[](std::string_view key) const { return source[key]; }
};

// One of the world databases, while it is being filled.
struct World {
  std::string databaseName;
  WorldDraft draft;
  std::vector<Asset> pictures;
  std::vector<Asset> palettes;
  SoundSection sounds;
};

// What maps draw an object type with, unless they say otherwise. The game does not store it.
struct ObjectDefaults {
  std::string with;
  std::string edges;
};

// All four worlds, and what the readers of their records share.
class WorldBuild {
 public:
  WorldBuild();

  // The world that the prefix of a name chooses.
  World& WorldOf(const std::string& name, const Place& place);
  GameContent& ContentOf(const Record& record) {
    return WorldOf(record.name, record.source.Where()).draft.content;
  }

  // These throw for a name that has not been read by now.
  const SMapObjectType& ObjectType(const std::string& name, const Place& place);
  SMonsterBaseType& Creature(const YamlNode& name);
  const SMonsterType& Monster(const YamlNode& name);

  // Gives the record all the palettes that were made with these pictures.
  void HoldPalettes(SPaletteHolder& holder, const std::vector<std::string>& pictures) const;

  // Compiles a script and notes the names that it uses.
  std::vector<uint8_t> Compile(const YamlNode& script);
  // Adds a script to the table of its name's world.
  void AddScript(const Record& script);

  std::array<World, 4> worlds;  // In the order in which the game loads them.
  Catalogue names;
  std::map<std::string, std::vector<std::string>> palettesOfPicture;
  std::map<std::string, ObjectDefaults> objectDefaults;
  std::map<std::string, YamlNode> legends;
};

}  // namespace pack
