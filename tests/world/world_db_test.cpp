/*
 * Checks that a whole world survives the way from a draft through database records into the live
 * tables, and that damaged or missing databases are refused. Most tests fill the fixture's draft,
 * load it and question the resulting world; some change the written records first. Loading again
 * throws the previous world away, so references into it must not be used afterwards. The last
 * tests cover positions, saved games and the change of day.
 */
#include <algorithm>

#include "core/storage/database_writer.h"
#include "data/save_names.h"
#include "world/world_fixture.h"

namespace {

using testing::HasSubstr;

class WorldDbTest : public WorldFixture {
 protected:
  // The prefix is what lets the digits in a map's name be read as its place on the surface.
  void DraftSurface(std::initializer_list<std::string_view> names) {
    draft.header.mapPrefix = "isle";
    draft.worldPicture = {1, 2, 3};
    for (const std::string_view name : names) DraftMap(name, true);
  }

  // A cellar and a section, each with a square, a named monster and a pile.
  void DraftFurnishedWorld() {
    const SMapObjectType& wall = DraftType("wall", ObjectKind::Wall);
    const SMonsterType& rat = DefineMonster(draft.content, "rat");
    for (const bool surface : {false, true}) {
      MapDraft& each = DraftMap(surface ? "field" : "cellar", surface, {1, 1, 2, 2});
      // The stored block starts at 1, 1 and is two squares wide and high, so 2, 2 is its last
      // square.
      each.squares.At(2, 2).objectType = &wall;
      each.map.AddObject({.name = SName(surface ? "hare" : "king"), .id = 1});
      // The id ties the monster to the instance added above, and this is how a search for the name
      // finds the monster.
      each.map.CreateMonster(rat, {1, 1})->objectId = 1;
      each.map.AddContainer();
    }
  }
};

TEST_F(WorldDbTest, HeaderAndTablesLieWhereTheFormatPutsThem) {
  draft.header = {.title = "T", .name = "base", .gridWidth = 2, .gridHeight = 3};
  DraftType("floor", ObjectKind::Texture);
  DraftMap("m").map.mapFloorType = draft.objectTypes.FindByName("floor");
  const std::vector<PdbRecord> records = WriteDraft().records;

  EXPECT_EQ(records[0].uniqueId, 3999U);
  EXPECT_EQ(records[0].data, (Bytes{0,   0,   0,   0,   158, 73, 17, 116, 1, 2, 'T', 0,
                                    'b', 'a', 's', 'e', 0,   0,  2,  0,   3, 0, 0}));

  Bytes tags;
  for (const PdbRecord& record : records) tags.push_back(record.data.empty() ? 0 : record.data[0]);
  // The map-object types, then the indexes of types, item types and palettes.
  EXPECT_THAT(std::string(tags.begin(), tags.end()), HasSubstr(std::string{25, 67, 68, 70}));

  // A map's records come last and the list of maps stands right before them. This holds for a
  // draft with one map.
  const size_t mapList = records.size() - MapRecords::kCount - 1;
  // The id of the map's first record depends on how many records come before it, so it is taken
  // from the database and split into its two bytes.
  const auto base = static_cast<uint16_t>(records[mapList + 1].uniqueId);
  const auto low = static_cast<uint8_t>(base);
  const auto high = static_cast<uint8_t>(base >> 8);
  EXPECT_EQ(records[mapList].data,
            (Bytes{1, 0, 0,   0, 0, 0, 1, 0, low, high, 71, 0, 'm', 0, 0, 0,
                   0, 0, 100, 0, 0, 0, 0, 0, 1,   0,    0,  0, 0,   0, 0, 0}));
}

TEST_F(WorldDbTest, OldAndNewVersionsLoadFromRamOrTheCard) {
  DraftFurnishedWorld();
  // A failed ASSERT leaves just this lambda, so the caller goes on with its next version.
  const auto expectLoaded = [&] {
    const FoundObject hare = worlds.GetCurrentWorld()->FindObjectByName("hare");
    ASSERT_NE(hare.monster, nullptr);
    EXPECT_EQ(hare.map, worlds.FindMap("field"));
    EXPECT_EQ(hare.monster->type, content.monsterTypes.FindMonsterType("rat"));
    EXPECT_EQ(hare.monster->hp, 20);
  };

  device.InstallOnCard(WriteDraft());
  ASSERT_TRUE(LoadInstalled().Ok());
  expectLoaded();

  // The index tables come last up to version 71.
  for (const int version : {64, 69, 71, 72, kWorldVersion}) {
    // The versions lie on both sides of two changes in the format: 69 is the last with the older
    // monster record, and 71 the last with the index tables at the end.
    SCOPED_TRACE(version);
    LoadDraft(version);
    expectLoaded();
  }
}

TEST_F(WorldDbTest, FloorsAndCeilingsThatAreNotNamedHaveDefaults) {
  DraftType("base_water", ObjectKind::AnimatedFloor);
  DraftType("earth", ObjectKind::Texture);
  DraftMap("cellar");
  DraftMap("field", true);
  const SWorldDb& base = LoadDraft();

  const SMapObjectType* earth = objectTypes.FindByName("earth");
  EXPECT_EQ(base.GetDefaultFloorType(), objectTypes.FindByName("base_water"));
  EXPECT_EQ(base.FindMapByName("field")->mapFloorType, earth);
  // A surface map has open sky, so it gets no ceiling, while the cellar takes the same default for
  // floor and ceiling.
  EXPECT_EQ(base.FindMapByName("field")->ceilingType, nullptr);
  EXPECT_EQ(base.FindMapByName("cellar")->ceilingType, earth);
  EXPECT_TRUE(base.GetWorldPicture().empty());
}

TEST_F(WorldDbTest, AMissingOrUnreadableBaseWorldIsNamed) {
  // The fixture has installed nothing but the world of pictures so far.
  EXPECT_THAT(LoadInstalled().error, HasSubstr("ValdruneBase is missing"));

  DraftFurnishedWorld();
  device.Install(WriteDraft());
  // The base world is whole here; the header record of two bytes belongs to another database, and
  // the message must name that one.
  device.Install(GameDatabase("ValdruneSound", {{3999, {1, 2}}}));
  EXPECT_THAT(LoadInstalled().error, HasSubstr("ValdruneSound in the home folder is damaged"));
}

TEST_F(WorldDbTest, NoRecordCanBeCutShortUnnoticed) {
  DraftFurnishedWorld();
  const PdbFile whole = WriteDraft();
  // With two maps the last two sets of records are theirs, so the third entry below is the second
  // record of the first map.
  const size_t count = whole.records.size();
  // Without a map prefix nobody reads the picture's two, and a whole map has no use for offsets.
  const std::array<size_t, 3> unread{3, 4, count - 2 * MapRecords::kCount + 1};

  for (size_t i = 0; i < count; ++i) {
    if (std::ranges::count(unread, i) != 0) continue;
    PdbFile cut = whole;
    // One byte is the smallest loss, so it is noticed only if the reader checks each record up to
    // its end. The copy is made anew each time, so a single record is short at once.
    cut.records[i].data.pop_back();
    EXPECT_THAT(Load(cut).error, HasSubstr("ValdruneBase in the home folder is damaged"))
        << "record " << i;
  }
}

TEST_F(WorldDbTest, AStoredBlockThatLeavesItsMapIsRefused) {
  DraftMap("m", false, {34, 0, 1, 1});
  PdbFile database = WriteDraft();
  ASSERT_TRUE(Load(database).Ok());

  // The position of the block's x inside the list of maps. It counts on a single map with a name
  // of one letter, as the bytes before it include the name.
  constexpr size_t kStoredX = 19;
  // A block one square wide still fits at x 34; raising the stored byte to 35 takes it over the
  // edge.
  ++database.records[database.records.size() - MapRecords::kCount - 1].data[kStoredX];
  EXPECT_FALSE(Load(database).Ok());
}

TEST_F(WorldDbTest, SectionsAreFoundByTheDigitsInTheirNames) {
  DraftSurface({"isle0312", "isle0412", "isle0001", "isle03", "islecave"});
  SWorldDb& base = LoadDraft();
  SMap& section = *base.FindMapByName("isle0312");

  EXPECT_EQ(base.GetWorldPicture().size(), 3U);
  // The four digits are two for x and two for y: 0312 is 3, 12. A name with fewer digits or with
  // letters there has no place.
  EXPECT_EQ(base.MapAt(3, 12), &section);
  EXPECT_EQ(base.MapCoords(section), (Point{3, 12}));
  EXPECT_EQ(base.MapCoords(*base.FindMapByName("isle03")), std::nullopt);
  EXPECT_EQ(base.MapCoords(*base.FindMapByName("islecave")), std::nullopt);

  base.SetCurrentMap(&section);
  EXPECT_EQ(base.NeighbourMap(1, 0), base.FindMapByName("isle0412"));
  base.SetCurrentMap(base.MapAt(0, 1));
  // The section stands at x 0, so the step to the left leads to -1 and finds no map.
  EXPECT_EQ(base.NeighbourMap(-1, 0), nullptr);

  base.SetPosition(section, {7, 27}, 5);
  EXPECT_EQ(base.GetPosition(), (Point{42, 251}));
  // Both numbers are one lower than the digits in the name: 3, 12 becomes 2, 11.
  EXPECT_EQ(base.GetMapCoords(), (Point{2, 11}));
}

TEST_F(WorldDbTest, ASavedGameOutlastsTheLossOfAMap) {
  constexpr uint16_t kFirstRecord = 10;
  DraftSurface({"isle0101", "isle0201"});
  SWorldDb& before = LoadDraft();
  before.SetPosition(*before.MapAt(2, 1), {8, 9}, 77);
  before.MapAt(2, 1)->lastVisit = 77;
  // The same names serve for saving and loading, as the saved state refers to them.
  SaveNames names;
  SDatabaseWriter writer(device.storage);
  const PdbHeader header = GameDatabase("Save", {}).header;
  ASSERT_TRUE(writer.Create("Save", header.type, header.creator));
  ASSERT_TRUE(before.SaveState(writer, kFirstRecord, names) && writer.Close());

  // The saved map was second in the list and is now first, so its state has to be found by
  // something other than its place. What was saved for the lost map must be passed over.
  draft.maps.Remove(draft.maps.At(0));
  SWorldDb& after = LoadDraft();
  SDatabase save(device.storage);
  ASSERT_TRUE(save.Open("Save"));
  ASSERT_TRUE(after.LoadState(save, kWorldVersion, kFirstRecord, names));
  EXPECT_EQ(after.GetPosition(), (Point{22, 2}));
  EXPECT_EQ(after.GetPositionTime(), 77);
  EXPECT_EQ(after.MapAt(2, 1)->lastVisit, 77);
}

TEST_F(WorldDbTest, ANewDayClearsOnlyTheDayMarks) {
  DraftFurnishedWorld();
  SResourceEx& king = *LoadDraft().FindObjectByName("king").instance;
  king.flags = 0xFF;
  worlds.NewDay();
  // Of the eight flags just the top one, 0x80, is cleared.
  EXPECT_EQ(king.flags, 0x7F);
}

}  // namespace
