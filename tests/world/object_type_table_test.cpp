/*
 * Checks how object types are read from a record, how their frames are counted, and which pictures
 * stay in memory for a map. The first test reads raw bytes; the others draft types and pictures,
 * load them as a world, and look at the live tables. The draft and the live tables are separate,
 * so types are looked up again by name after the load.
 */
#include <algorithm>

#include "world/world_fixture.h"

namespace {

class ObjectTypeTableTest : public WorldFixture {
 protected:
  void EnterMapWith(std::initializer_list<std::string_view> used) {
    // Marks add up, so the old ones go first. Locking comes last and works from the new marks.
    objectTypes.ClearUsedMarks(sounds);
    for (const std::string_view name : used) objectTypes.FindByName(name)->MarkUsed(sounds);
    objectTypes.UnlockUnusedPictures(resources);
    objectTypes.LockUsedPictures(resources);
  }

  // The pictures are named "a", "b" and so on.
  std::string LockedPictures() {
    std::string locked;
    // Picture indexes start at 1 and follow the order of drafting, so index 1 is "a". A picture
    // counts as locked while its data is loaded.
    for (int index = 1; index <= resources.Pictures().GetCount(); ++index) {
      if (!resources.PictureData(index).empty()) locked += static_cast<char>('a' + index - 1);
    }
    return locked;
  }
};

TEST_F(ObjectTypeTableTest, ATypeRecordIsReadInItsStoredOrder) {
  const Bytes record{'d', 0, 'x', 0, 33,  'l', 0,   0, 1, 0, 2, 0, 3, 0, 4,   0, 5, 0, 6, 0,
                     'i', 0, 'a', 0, 'b', 0,   'c', 0, 9, 0, 1, 0, 2, 0, 'p', 0, 0, 0, 0, 0};
  SMapObjectType type;
  SStream stream = SStream::OpenRead(record);
  type.Serialize(stream, kWorldVersion);

  ASSERT_TRUE(stream.Ok());
  EXPECT_EQ(stream.Remaining(), 0U);
  EXPECT_EQ(type.linkedTypeName + type.itemName + type.soundNames[2], "lic");
  // These are the first and the last of six numbers stored as 1 to 6, low byte first, so a shift
  // among them would show.
  EXPECT_EQ((Point{type.x0, type.y2}), (Point{1, 6}));
  EXPECT_EQ(type.initByte, 9);
  EXPECT_EQ(type.placement, 0x4001);  // A stair always leads somewhere.
  EXPECT_EQ(type.triggerMask, 0x20);
  EXPECT_EQ(type.pictureNames, (Texts{"p", ""}));
}

TEST_F(ObjectTypeTableTest, FramesAreCountedAsEachKindKeepsThem) {
  struct Case {
    ObjectKind kind;
    Texts pictures;
    int frames1;
    int frames2;
    bool animated;
  };
  // Slots are counted, not different pictures: a texture's three slots give 3 although one is
  // blank. A teleport has one frame fewer than slots, 3 giving 2, but an empty list stays at 0.
  const std::vector<Case> cases{
      {ObjectKind::Texture, {"a", "", "a"}, 3, 0, false},
      {ObjectKind::Teleport, {"a", "a", "a"}, 2, 0, true},
      {ObjectKind::Teleport, {}, 0, 0, true},
      {ObjectKind::WallDecor, {"a", "a", "a", "", "a", "", "", "", "a", "a"}, 2, 1, true},
      {ObjectKind::WallDecor, {"a"}, 0, 0, false},
      {ObjectKind::CityWindow, Texts(9, "a"), 3, 3, true},
      {ObjectKind::Block, {"a", "a"}, 0, 0, false},
  };
  DraftPictures({"a"});
  for (size_t i = 0; i < cases.size(); ++i) {
    DraftType(std::to_string(i), cases[i].kind, cases[i].pictures);
  }
  LoadDraft();

  for (size_t i = 0; i < cases.size(); ++i) {
    const SMapObjectType& type = *objectTypes.FindByName(std::to_string(i));
    EXPECT_EQ(type.frameCount1, cases[i].frames1) << i;
    EXPECT_EQ(type.frameCount2, cases[i].frames2) << i;
    EXPECT_EQ(type.animated, cases[i].animated) << i;
  }
}

TEST_F(ObjectTypeTableTest, PicturesStandOnTheirTypesRowButForADoorsJamb) {
  DraftPictures({"a", "b", "c"});
  DraftType("door", ObjectKind::Door, {"a", "b", "c"}).x1 = 0x107;
  LoadDraft();
  // The row is the low byte of x1, so 0x107 gives 7. The third picture has 20 whatever x1 says.
  EXPECT_EQ(resources.PictureFlag(resources.FindPictureIndex("b")), 7);
  EXPECT_EQ(resources.PictureFlag(resources.FindPictureIndex("c")), 20);
}

TEST_F(ObjectTypeTableTest, AMapKeepsWhatItsTypesShareOrLinkToEvenInACircle) {
  DraftPictures({"a", "b", "c", "d", "e", "f"});
  DraftType("door", ObjectKind::Door, {"a"}).linkedTypeName = "flame";
  DraftType("flame", ObjectKind::Animation, {"b"}).linkedTypeName = "door";
  DraftType("wall", ObjectKind::Wall, {"a", "b", "c"});
  DraftType("tree", ObjectKind::Tree, {"d"});
  DraftType("bres_animfire", ObjectKind::Animation, {"e"});
  DraftType("fittings", ObjectKind::Resident, {"f"});
  LoadDraft();

  EnterMapWith({"door", "wall"});
  // "b" comes through the link to the flame, whose link back must not loop. "e" and "f" stay
  // although no map names their types; "flame" is an Animation too but goes with its door, so the
  // kind alone does not keep "e".
  EXPECT_EQ(LockedPictures(), "abcef");
  EnterMapWith({"door"});
  EXPECT_EQ(LockedPictures(), "abef");
  EnterMapWith({"tree"});
  EXPECT_EQ(LockedPictures(), "def");
}

}  // namespace
