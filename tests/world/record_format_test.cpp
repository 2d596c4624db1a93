/*
 * Pins the byte layout of map records: squares, monsters and instances in a world file, and the
 * state of a map in a saved game. The tests feed literal bytes to the Serialize methods through
 * ReadAll, or compare what Written returns with a literal list. Types and palettes are stored as
 * numbers that the index turns back into pointers, so the order in which the constructor adds them
 * fixes the bytes used here.
 */
#include "data/save_names.h"
#include "world/world_fixture.h"

namespace {

class MapRecordFormatTest : public WorldFixture {
 protected:
  // The types and the palettes have the numbers 1 and 2.
  MapRecordFormatTest() {
    index.Add(one);
    index.Add(two);
    index.Add(rat);
    index.AddPalette("red");
    index.AddPalette("blue");
  }

  // Returns a copy of the buffer, because the stream that owns it ends with this call.
  static Bytes Written(const RecordBody& write) {
    SStream stream = SStream::OpenWrite();
    write(stream);
    return {stream.GetBuffer().begin(), stream.GetBuffer().end()};
  }

  // Demands that the reader uses up the input exactly, so a field read too wide, too narrow or not
  // at all fails even when the values look right.
  static void ReadAll(const Bytes& bytes, const RecordBody& read) {
    SStream stream = SStream::OpenRead(bytes);
    read(stream);
    EXPECT_TRUE(stream.Ok());
    EXPECT_EQ(stream.Remaining(), 0U);
  }

  SMapSquare Ground(const Bytes& bytes, int version = kWorldVersion) {
    SMapSquare square;
    bool hasUpper = false;
    ReadAll(bytes, [&](SStream& stream) { square.Serialize(stream, version, index, hasUpper); });
    return square;
  }

  SMapObjectType one;
  SMapObjectType two;
  SMonsterType& rat = DefineMonster(content, "rat");
  WorldIndex index;
};

TEST_F(MapRecordFormatTest, ASquareHoldsTheGroupsThatItsMaskAnnounces) {
  EXPECT_EQ(Ground({0, 0}), SMapSquare{});

  // The mask is 0x400D, low byte first, and its four bits announce four groups: floor 1, floor
  // edge 2, object 2 with palette 1, id 7 and the extra byte 0xFE read as -2, and wall 1 with
  // palette 2.
  const SMapSquare square = Ground({0x0D, 0x40, 1, 0, 2, 0, 2, 0, 1, 0, 7, 0xFE, 1, 0, 2, 0});
  SMapSquare expected;
  expected.floorType = expected.wallType = &one;
  expected.floorEdgeType = expected.objectType = &two;
  expected.objectPalette = 1;
  expected.objectObjectId = 7;
  expected.objectExtra = -2;
  expected.wallPalette = 2;
  EXPECT_EQ(square, expected);

  // Version 33 has every palette, and no extra byte.
  const SMapSquare old = Ground({0x04, 0, 1, 0, 2, 0, 7, 0}, 33);
  EXPECT_EQ(old.objectPalette, 2);
  EXPECT_EQ(old.objectObjectId, 7);
}

TEST_F(MapRecordFormatTest, NumbersPastTheIndexMeanNone) {
  // The index has two types and two palettes, so 3 is the first number past the end. Such a number
  // is no read error: its bytes are used up and the field stays empty.
  EXPECT_EQ(Ground({0x08, 0, 3, 0, 0xFF, 0xFF}), SMapSquare{});
}

TEST_F(MapRecordFormatTest, TheStoreysOrderTheirSidesDifferently) {
  SquareLayer sides;
  sides.sideType = {&one, &one};
  sides.sideObjectId = {5, 6};
  sides.side2Type = {&two};

  // The ground storey stores both sides first and then the second layer of side 0. The upper one
  // puts that layer right after its side, so the group starting with 2 moves to the middle.
  EXPECT_EQ(Ground({0x30, 1, 1, 0, 0, 0, 5, 0, 1, 0, 0, 0, 6, 0, 2, 0, 0, 0}), SMapSquare{sides});
  SMapSquare2 upper;
  ReadAll({0x30, 1, 1, 0, 0, 0, 5, 0, 2, 0, 0, 0, 1, 0, 0, 0, 6, 0},
          [&](SStream& stream) { upper.Serialize(stream, kWorldVersion, index); });
  EXPECT_EQ(upper, SMapSquare2{sides});
}

TEST_F(MapRecordFormatTest, AMonsterIsReadInEveryVersionOfTheWorld) {
  struct Case {
    int version;
    Bytes bytes;
    int flags;
    int containerId;
  };
  // Versions 64 and 69 keep 0x02 out of 0x1A, while 70 keeps the whole byte. The 9 is read over up
  // to version 70 and gone in 88, and version 89 ends with the container id.
  for (const Case& each : std::vector<Case>{{64, {1, 0, 9, 0, 3, 0x1A, 4, 0, 5, 6}, 0x02, 0},
                                            {69, {1, 0, 9, 0, 3, 0x1A, 4, 0, 0, 5, 6}, 0x02, 0},
                                            {70, {1, 0, 9, 0, 3, 0x1A, 4, 5, 6}, 0x1A, 0},
                                            {88, {1, 0, 3, 0x1A, 4, 5, 6}, 0x1A, 0},
                                            {89, {1, 0, 3, 0x1A, 4, 5, 6, 7}, 0x1A, 7}}) {
    SCOPED_TRACE(each.version);
    SMonster monster;
    ReadAll(each.bytes, [&](SStream& stream) { monster.Serialize(stream, each.version, index); });
    EXPECT_EQ(monster.type, &rat);
    EXPECT_EQ(monster.flags, each.flags);
    EXPECT_EQ(monster.GetSquare(), (Point{5, 6}));
    EXPECT_EQ(monster.containerId, each.containerId);
  }
}

TEST_F(MapRecordFormatTest, AnInstanceIsReadInEveryVersionOfTheWorld) {
  struct Case {
    int version;
    Bytes bytes;
    int x;
  };
  // The lock bytes move in front of the three strings with version 53, and version 54 adds the
  // square; an older instance is marked as off the map. 0xC0 shifted right by six bits is 3, which
  // reads as a lock of 30.
  for (const Case& each :
       std::vector<Case>{{52, {'n', 0, 't', 0, 's', 0, 0xC0, 0, 1, 2, 7}, kOffTheMap},
                         {53, {0xC0, 0, 'n', 0, 't', 0, 's', 0, 1, 2, 7}, kOffTheMap},
                         {54, {0xC0, 0, 'n', 0, 't', 0, 's', 0, 1, 2, 3, 4, 7}, 3}}) {
    SCOPED_TRACE(each.version);
    SResourceEx instance;
    ReadAll(each.bytes, [&](SStream& stream) { instance.Serialize(stream, each.version); });
    EXPECT_EQ(instance.text + instance.scriptName, "ts");
    EXPECT_EQ(instance.GetLock(), 30);
    EXPECT_EQ(instance.x, each.x);
    EXPECT_EQ(instance.flags, 7);
  }
}

TEST_F(MapRecordFormatTest, OnlyAPersonKeepsItsFacingAndModeInASavedGame) {
  const Bytes saved{0x03, 0, 99, 0, 0x7C};
  SMonster monster{.type = &rat};
  ReadAll(saved, [&](SStream& stream) { monster.SerializeSaved(stream); });
  // The stored 99 is held to the rat's full health of 20.
  EXPECT_EQ(monster.hp, 20);
  EXPECT_EQ(monster.flags, 0x04);

  // The monster points at this type, so changing the kind here changes how the same bytes are read
  // next.
  rat.kind = MonsterKind::Person;
  ReadAll(saved, [&](SStream& stream) { monster.SerializeSaved(stream); });
  EXPECT_EQ(monster.flags, 0x7C);
}

TEST_F(MapRecordFormatTest, AVisitedMapIsSavedByteForByte) {
  SMap map{MapHeader{}};
  map.lastVisit = 0x1234;
  map.explored.SetAllExplored();
  map.AddObject({.lockTrap = 0x0140, .id = 9, .state = -1});
  map.CreateMonster(rat, {3, 4});
  map.effects.RaiseEffect(1, {.kind = EffectKind::Poison, .value = 5, .turns = 2});

  // Numbers are stored low byte first, so the last visit 0x1234 appears as 0x34, 0x12.
  Bytes expected{2, 0, 0, 0, 0x34, 0x12, 0, 0, 2, 1};
  // The byte after the id, 0x0E, has three bits set for the three values that follow: the lock and
  // trap, the flags, and the state -1 as 0xFF. The monster's 0x13 likewise announces health 20,
  // flags 2 and the square 3, 4.
  for (const Bytes& part : {Bytes{1, 0, 9, 0x0E, 0x40, 1, 1, 0xFF},            // The instance.
                            Bytes{1, 0},                                       // All is explored.
                            Bytes{1, 0, 1, 0, 1, 0, 0x13, 0, 20, 0, 2, 3, 4},  // The monster.
                            Bytes{0, 0, 0},                                    // No containers.
                            Bytes{1, 0, 1, 0, 1, 0, 2, 26, 0, 0, 5, 0, 2, 0}}) {
    expected.insert(expected.end(), part.begin(), part.end());
  }
  SaveNames names;
  EXPECT_EQ(Written([&](SStream& stream) { map.SaveState(stream, names); }), expected);
}

}  // namespace
