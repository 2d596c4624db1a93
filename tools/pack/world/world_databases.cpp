/*
 * Builds the four world databases from the content folder. Pictures, palettes and sounds go into a
 * WorldBuild first, then the records of all files, section by section; after that the uses of
 * names are checked, and each world is encoded into numbered records. Names may be used before
 * they are defined, so the check has to wait until everything is read. The first mistake throws,
 * and no databases are returned.
 */
#include "pack/world/world_databases.h"

#include <algorithm>
#include <array>

#include "core/resources/resource_dir.h"
#include "core/stream/stream.h"
#include "pack/picture/pictures.h"
#include "pack/world/fields.h"
#include "pack/world/records.h"
#include "pack/world/required_names.h"

namespace pack {
namespace {

struct Section {
  std::string_view word;
  Kind kind;
  void (*read)(const Record&, WorldBuild&);
};

// In the order of reading: a section may look into the records of those before it.
constexpr auto kSections = std::to_array<Section>({
    {"objects", Kind::Object, ReadObjectType},
    {"skies", Kind::Sky, ReadSky},
    {"creatures", Kind::Creature, ReadCreature},
    {"hands", Kind::Hand, ReadHand},
    {"spell effects", Kind::SpellEffect, ReadSpellEffect},
    {"looks", Kind::Look, ReadLook},
    {"faces", Kind::Face, ReadFace},
    {"interiors", Kind::Interior, ReadInterior},
    {"scenes", Kind::Scene, ReadScene},
    {"races", Kind::Race, ReadRace},
    {"skills", Kind::Skill, ReadSkill},
    {"abilities", Kind::Ability, ReadAbility},
    {"diseases", Kind::Disease, ReadDisease},
    {"spells", Kind::Spell, ReadSpell},
    {"items", Kind::Item, ReadItem},
    {"recipes", Kind::Recipe, ReadRecipe},
    {"monsters", Kind::Monster, ReadMonster},
    {"quests", Kind::Quest, ReadQuest},
    {"globals", Kind::Global, ReadGlobal},
    {"scripts", Kind::Script, ReadScript},
    {"talks", Kind::Talk, ReadTalk},
    {"people", Kind::Person, ReadPerson},
    {"legends", Kind::Legend, ReadLegend},
    {"surface", Kind::Surface, ReadSurface},
    {"maps", Kind::Map, ReadMap},
});

// The member pointer chooses whether pictures or palettes are filled. The assets are moved out of
// the caller's vector, so their names must not be needed there afterwards.
void AddAssets(std::vector<Asset>& assets, Kind kind, std::vector<Asset> World::*list,
               WorldBuild& build) {
  for (Asset& asset : assets) {
    // This comes before the look-up of the world, which needs the prefix of a name.
    if (asset.name.empty())
      throw SourceError(asset.place, "a world's pictures go by names, not ids");
    build.names.Define(kind, asset.name, asset.place);
    (build.WorldOf(asset.name, asset.place).*list).push_back(std::move(asset));
  }
}

void AddPictures(const std::filesystem::path& folder, Workshop& workshop, WorldBuild& build) {
  for (PictureGroup& group : MakePictures(FilesBelow(folder, ".yaml"), workshop)) {
    // Must run before AddAssets moves the names away. Each picture of a group is tied to all of
    // its palettes: two pictures and three palettes give two entries of three names.
    for (const Asset& picture : group.pictures) {
      for (const Asset& palette : group.palettes) {
        build.palettesOfPicture[picture.name].push_back(palette.name);
      }
    }
    AddAssets(group.pictures, Kind::Picture, &World::pictures, build);
    AddAssets(group.palettes, Kind::Palette, &World::palettes, build);
  }
}

void AddSounds(SoundSection sounds, const std::string& prefix, const Place& place,
               WorldBuild& build) {
  // The names are defined before the section that holds them is moved into its world. The bare
  // prefix is enough for WorldOf to choose that world.
  for (const std::string& name : sounds.names) build.names.Define(Kind::Sound, name, place);
  build.WorldOf(prefix, place).sounds = std::move(sounds);
}

void AddRecords(const std::vector<std::filesystem::path>& files, WorldBuild& build) {
  // Records are gathered by kind over all files before any is read. So a monster may rest on a
  // creature from a later file, and only the order of kSections counts between kinds.
  std::map<Kind, std::vector<Record>> records;
  for (const std::filesystem::path& file : files) {
    const YamlNode source = YamlNode::Load(file);
    for (const auto& [word, entries] : source.Fields()) {
      if (word.starts_with("x-")) continue;
      const Kind kind = ChooseRow(word, kSections, entries).kind;
      for (const auto& [pattern, entry] : entries.Fields()) {
        // One entry can stand for several names; each becomes a record of its own with the same
        // source.
        for (const std::string& name : ExpandName(pattern, entry.Where())) {
          build.names.Define(kind, name, entry.Where());
          records[kind].push_back({name, entry});
        }
      }
    }
  }
  for (const Section& section : kSections) {
    // A section that no file has gives an empty list here, and nothing is read for it.
    for (const Record& record : records[section.kind]) section.read(record, build);
  }
}

bool WriteBytes(WorldWriter& writer, Bytes bytes) {
  return writer.WriteRecord([&](SStream& stream) { stream.Block(bytes); });
}

// One of the two tables of the resource directory, and the records that it lists.
template <class Listing>
bool WriteListing(WorldWriter& writer, const std::vector<Asset>& assets) {
  Listing listing;
  // This is the number that the listing itself will get, so its assets start one higher. If it is
  // 40, the first asset is listed as 41 and the second as 42. The assets must therefore be written
  // right after the listing and in the same order.
  uint16_t recordId = WorldDraft::NextRecordId(writer);
  for (const Asset& asset : assets) {
    auto& row = listing.rows.emplace_back();
    row.name.Assign(asset.name);
    row.recordId = ++recordId;
    if constexpr (std::is_same_v<Listing, PictureListing>) {
      // The size is that of the data alone, without the prefix that is put before it below.
      row.size = static_cast<int32_t>(asset.data.size());
    }
  }
  return writer.WriteRecord([&](SStream& stream) { listing.Serialize(stream); }) &&
         std::ranges::all_of(assets, [&](const Asset& asset) {
           Bytes record(SResource::kDirectoryPrefix);
           record.insert(record.end(), asset.data.begin(), asset.data.end());
           return WriteBytes(writer, std::move(record));
         });
}

DatabaseFile Encode(World& world, const Place& place) {
  // Draft.Write runs these callbacks in their place among the other records. They refer to the
  // world instead of copying its assets, so the world must stay alive while they can be called.
  world.draft.writeResourceDirectory = [&](WorldWriter& writer) {
    return WriteListing<PictureListing>(writer, world.pictures) &&
           WriteListing<PaletteListing>(writer, world.palettes);
  };
  // A world without sounds leaves this callback unset.
  if (!world.sounds.records.empty()) {
    world.draft.writeSounds = [&](WorldWriter& writer) {
      return std::ranges::all_of(world.sounds.records,
                                 [&](const Bytes& record) { return WriteBytes(writer, record); });
    };
  }
  WorldWriter writer;
  if (!world.draft.Write(writer)) {
    throw SourceError(place, world.databaseName + " holds more than its format can");
  }
  DatabaseFile database(world.databaseName);
  // The ids run on without gaps in the order of writing, starting with the header's. The record
  // numbers stored in the listings rely on this.
  int id = WorldHeader::kRecordId;
  for (const Bytes& record : writer.Records()) database.Add(id++, record, place);
  return database;
}

}  // namespace

std::vector<DatabaseFile> MakeWorldDatabases(Workshop& workshop, Completeness completeness) {
  const std::filesystem::path folder = workshop.content / "world";
  WorldBuild build;
  AddPictures(folder / "pictures", workshop, build);
  AddSounds(MakeMusicSection(folder / "music", kWorldVersion, workshop.cache), "bmus_",
            {folder / "music"}, build);
  AddSounds(MakeEffectSection(folder / "sounds", kWorldVersion, workshop.cache), "bsnd_",
            {folder / "sounds"}, build);
  std::vector<std::filesystem::path> files = FilesBelow(folder / "records", ".yaml");
  // Map files hold sections like the other records, so they join the same list and may refer to
  // records from either folder.
  std::ranges::copy(FilesBelow(folder / "maps", ".yaml"), std::back_inserter(files));
  AddRecords(files, build);
  // This adds uses, not definitions, so it must come before CheckUses for a missing name to be
  // noticed.
  if (completeness == Completeness::Playable) UseRequiredNames(build, {folder});
  build.names.CheckUses();

  std::vector<DatabaseFile> databases;
  for (World& world : build.worlds) databases.push_back(Encode(world, {folder}));
  return databases;
}

}  // namespace pack
