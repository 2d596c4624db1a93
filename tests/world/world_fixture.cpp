/*
 * Builds the worlds that the tests run on, in two ways. The Define methods add entries straight to
 * a table, while the Draft methods describe a world that first has to be written, installed on the
 * device and loaded. Unload empties the live tables but leaves the draft and the installed
 * databases alone, so a test can change its draft and load again.
 */
#include "world/world_fixture.h"

#include "support/test_pictures.h"
#include "support/test_world.h"

SMapObjectType& WorldFixture::DefineType(ObjectKind kind, int pictureCount, int firstPicture) {
  SMapObjectType& type = objectTypes.Add(SMapObjectTypeTable::CreateType(kind));
  for (int slot = 0; slot < pictureCount; ++slot) {
    type.pictureNames.emplace_back("picture");
    // Ids run on from firstPicture, one for each name: 100 with two slots gives 100 and 101.
    type.pictureIds.push_back(static_cast<uint16_t>(firstPicture + slot));
  }
  return type;
}

// Takes the tables as a parameter so that a monster can go into the live content or into a
// draft's.
SMonsterType& WorldFixture::DefineMonster(GameContent& tables, std::string_view name, int maxHp) {
  SMonsterType type;
  type.name = SName(name);
  type.kind = MonsterKind::Creature;
  type.maxHp = static_cast<uint16_t>(maxHp);
  return tables.monsterTypes.monsterTypes.Insert(std::move(type));
}

SMapObjectType& WorldFixture::DraftType(std::string_view name, ObjectKind kind,
                                        std::vector<std::string> pictures) {
  std::unique_ptr<SMapObjectType> type = SMapObjectTypeTable::CreateType(kind);
  type->name = SName(name);
  type->pictureNames = std::move(pictures);
  return draft.objectTypes.Add(std::move(type));
}

MapDraft& WorldFixture::DraftMap(std::string_view name, bool surface, Rect stored) {
  // The block is stored in single bytes, so its numbers must lie between 0 and 255.
  MapHeader header{.name = SName(name),
                   .storedX = static_cast<uint8_t>(stored.x),
                   .storedY = static_cast<uint8_t>(stored.y),
                   .storedW = static_cast<uint8_t>(stored.width),
                   .storedH = static_cast<uint8_t>(stored.height)};
  if (surface) header.flags = static_cast<uint16_t>(MapFlag::Surface);
  return draft.maps.Add(std::make_unique<MapDraft>(MapDraft{SMap(header), {}}));
}

void WorldFixture::DraftPictures(const std::vector<std::string>& names) {
  // This runs later, whenever the draft is written, so it holds its own copy of the names.
  draft.writeResourceDirectory = [names](WorldWriter& writer) {
    constexpr size_t kPrefixBytes = 4;
    Bytes picture = PlainPicture({2, 2}, kBlackPixel);
    picture.insert(picture.begin(), kPrefixBytes, 0);

    PictureListing listing;
    uint16_t recordId = WorldDraft::NextRecordId(writer);
    for (const std::string& name : names) {
      // The listing itself takes the first id and the pictures follow it, hence the increment
      // before use. The records below must be written in this order without gaps, or the rows
      // would point at the wrong ones.
      listing.rows.push_back({SName(name), static_cast<int32_t>(picture.size()), ++recordId});
    }
    bool ok = writer.WriteRecord([&](SStream& stream) { listing.Serialize(stream); });
    for (size_t i = 0; i < names.size(); ++i) {
      ok = ok && writer.WriteRecord([&](SStream& stream) { stream.Block(picture); });
    }
    return ok && writer.WriteRecord([](SStream& stream) { PaletteListing().Serialize(stream); });
  };
}

// A game needs the world of its pictures, but an empty one will do here.
WorldFixture::WorldFixture() {
  WorldDraft pictures{.header = {.name = std::string(kPictureWorld)}};
  WorldWriter writer(kWorldVersion);
  // ASSERT cannot be used in a constructor or in a function that returns a value, so EXPECT
  // reports the failure here.
  EXPECT_TRUE(pictures.Write(writer));
  PdbFile database = BaseWorldDatabase(writer);
  database.header.name = kPictureDatabase;
  device.Install(database);
}

PdbFile WorldFixture::WriteDraft(int version) {
  WorldWriter writer(version);
  EXPECT_TRUE(draft.Write(writer));
  return BaseWorldDatabase(writer);
}

WorldLoadResult WorldFixture::Load(const PdbFile& database) {
  Unload();
  device.Install(database);
  return LoadInstalled();
}

SWorldDb& WorldFixture::LoadDraft(int version) {
  // Comparing the error with an empty text puts the loader's own message into the test's output.
  EXPECT_EQ(Load(WriteDraft(version)).error, "");
  return *worlds.GetCurrentWorld();
}

WorldLoadResult WorldFixture::LoadInstalled() {
  Unload();
  WorldLoadResult result = worlds.LoadAll(soundPlayer, device.clock, [] {});
  // The slots must exist before the types can look up their pictures in them.
  resources.RebuildSlots();
  objectTypes.ResolvePictures(resources);
  return result;
}

void WorldFixture::Unload() {
  // The player lets go of the content first, while the tables it refers to still exist.
  player.DropContent();
  resources.Reset();
  content.Reset();
  objectTypes.Reset();
  sounds.Reset();
  worlds.Reset();
}
