/*
 * Puts one object at a time on a square and checks the drawing record made from it: pictures, map
 * symbol, position and light. Standing classes fill the parts of the cell's object, while wall
 * fittings fill the decoration of one side. Building sets up a record, and what depends on the
 * frame, the night or a die is worked out from the stage, the audience and the dice. Types made by
 * Put number their pictures from 100, so 101 is the second one and 0 means that nothing is drawn.
 */
#include "world/object_fixture.h"
#include "world/objects/side_drawing.h"

namespace {

using testing::ElementsAre;

class ObjectDrawingTest : public ObjectFixture {
 protected:
  // Adds the bit to those already set, so a type can be given several.
  void Give(PlacementBit bit) { type->placement |= static_cast<uint16_t>(bit); }

  std::vector<int> PicturesOverFrames(uint32_t count) {
    std::vector<int> pictures;
    // The counter is the stage's own frame, and it is left at count when the loop ends.
    for (stage.frame = 0; stage.frame < count; ++stage.frame) {
      pictures.push_back(Build().parts[0].picture);
    }
    return pictures;
  }
};

TEST(PlacementWordTest, KeepsPicturesInsideTheSquareAndIsNotMasked) {
  const Size quarter{60, 60};
  // The word holds x in its low five bits, y in the next five, and 0x400 above them.
  EXPECT_EQ(SpritePoint(0, quarter, false, {16, 0}), 16 | 4 << 5 | 0x400);
  EXPECT_EQ(SpritePoint(1, quarter, true, {0, 2}), 30 | 4 << 5 | 0x400);
  // Mirroring turns 0 into 32, which is bit 5 and so the lowest bit of y: 4 << 5 and 32 together
  // make 5 << 5.
  EXPECT_EQ(SpritePoint(1, quarter, true, {0, 0}), 5 << 5 | 0x400);  // An x of 32 spills into y.
  // A picture this wide gets x and y of 1, whatever offset was asked for.
  EXPECT_EQ(SpritePoint(2, {336, 10}, false, {9, 9}), 0x421);

  // This word has three fields of five bits each, so no field may exceed 31.
  EXPECT_EQ(SpritePoint3(0, quarter, 8, 16), 10 | 1 << 5 | 13 << 10);
  EXPECT_EQ(SpritePoint3(3, quarter, 16, 1), 1 | 16 << 5 | 1 << 10);
  EXPECT_EQ(SpritePoint3(2, {336, 240}, 3, 9), 16 | 31 << 5 | 9 << 10);
}

TEST_F(ObjectDrawingTest, EachStandingClassHasItsRecordSymbolAndPictures) {
  struct Case {
    ObjectKind kind;
    int record;
    int symbol;
    int pictureOn;
    int pictureOff;
  };
  using enum ObjectKind;
  // Most classes look the same on and off. Flower, FloorSwitch and Web go on to their second
  // picture when off, Stand and Hole do so when on, and BlockAnim and WallOfForce vanish when off.
  for (const Case& each : std::vector<Case>{
           {TextureDecor, 6, 38, 100, 100},
           {Wall, 2, 41, 100, 100},
           {Block, 1, 1, 100, 100},
           {BlockAnim, 1, 1, 100, 0},
           {Pillar, 4, 28, 100, 100},
           {Tree, 1, 40, 100, 100},
           {Bush, 1, 2, 100, 100},
           {Flower, 1, 18, 100, 101},
           {Stand, 1, 35, 101, 100},
           {Table, 1, 36, 100, 100},
           {Hole, 1, 19, 101, 100},
           {Teleport, 1, 37, 100, 100},
           {FloorSwitch, 1, 17, 100, 101},
           {Trap, 13, 39, 100, 100},
           {Web, 10, 52, 100, 101},
           {WallOfForce, 10, 50, 100, 0},
           {Stair, 3, 34, 0, 0},
           {Position, 0, 0, 0, 0},
       }) {
    SCOPED_TRACE(static_cast<int>(each.kind));
    Put(each.kind, 3);
    // The flag is read while building, so each state needs a Build of its own. The record and the
    // symbol are then checked in the on state.
    instance.Set(InstanceFlag::Off);
    EXPECT_EQ(Build().parts[0].picture, each.pictureOff);
    instance.Clear(InstanceFlag::Off);
    EXPECT_EQ(Build().parts[0].picture, each.pictureOn);
    EXPECT_EQ(static_cast<int>(cell.object.kind), each.record);
    EXPECT_EQ(cell.object.mapPicture, each.symbol);
  }
}

TEST_F(ObjectDrawingTest, EachWallFittingHasItsSymbolAndPictures) {
  struct Case {
    ObjectKind kind;
    int symbol;
    int pictureOn;
    int pictureOff;
    bool flat;
  };
  using enum ObjectKind;
  // Only Lever and SecretSwitch change with the flag, and they do so in opposite directions.
  for (const Case& each : std::vector<Case>{
           {WallDecor, 42, 100, 100, false},
           {WallFloorDecor, 46, 100, 100, false},
           {CityWindow, 7, 100, 100, true},
           {CityDoor, 3, 100, 100, true},
           {Container, 11, 100, 100, false},
           {Shelf, 29, 100, 100, true},
           {Npc, 24, 100, 100, false},
           {Sign, 0, 100, 100, false},
           {Lever, 20, 100, 101, true},
           {SecretSwitch, 0, 101, 100, true},
       }) {
    SCOPED_TRACE(static_cast<int>(each.kind));
    Put(each.kind, 4);
    for (const bool off : {false, true}) {
      instance.Set(InstanceFlag::Off, off);
      Build();
      EXPECT_EQ(BuiltSide().decoration.picture, off ? each.pictureOff : each.pictureOn);
    }
    EXPECT_EQ(BuiltSide().decoration.flat, each.flat);
    EXPECT_EQ(BuiltSide().mapPicture, each.symbol);
  }
}

TEST_F(ObjectDrawingTest, NoClassNeedsPicturesFramesOrAnInstance) {
  for (int kind = 1; kind < kObjectKindCount; ++kind) {
    SCOPED_TRACE(kind);
    Put(static_cast<ObjectKind>(kind), 0);
    // The type links to itself and is its own wall, so a class that draws something linked ends up
    // at a type without pictures again.
    type->linkedType = square.wallType = type;
    square.objectExtra = 0x7F;
    stage.frame = 7;

    // The null stands for the missing instance. Each build, update and tick must cope with it, and
    // with a frame number beyond the zero pictures there are.
    const CellView view{world, nullptr, square, kAt, cell};
    const SideView side{world, nullptr, square, kSide, cell};
    type->BuildCell(view);
    type->UpdateCell(view);
    type->Tick(view);
    type->BuildSide(side);
    type->UpdateSide(side);
    type->BuildCell2({world, nullptr, stage.grid->UpperAt(kAt.x, kAt.y), cell});
    // 0 in each part shows that no class made up a picture number from the frame.
    for (const ViewPart& part : cell.object.parts) EXPECT_EQ(part.picture, 0);
    EXPECT_EQ(BuiltSide().decoration.picture, 0);

    for (const Trigger trigger : {Trigger::StepOn, Trigger::Use, Trigger::Spell}) {
      // Events arrive without an instance too, and must pass without a message or a sound.
      ObjectEvent event{world, trigger, map, nullptr, &square, kAt};
      type->HandleEvent(event);
    }
    EXPECT_THAT(audience.TakeBoxes(), testing::IsEmpty());
    EXPECT_THAT(audience.TakeEvents(), testing::IsEmpty());
  }
}

TEST_F(ObjectDrawingTest, ATeleportSwingsToAndFroEvenWithOneFrame) {
  Put(ObjectKind::Teleport, 5).frameCount1 = 4;
  // There and back over 4 frames takes 2 * (4 - 1) = 6 steps, so frame 6 is at 101 again. For a
  // single frame that length is 0, which cannot serve as a divisor, so it needs a case of its own.
  EXPECT_THAT(PicturesOverFrames(8), ElementsAre(101, 102, 103, 104, 103, 102, 101, 102));
  type->frameCount1 = 1;
  EXPECT_THAT(PicturesOverFrames(2), ElementsAre(101, 101));
}

TEST_F(ObjectDrawingTest, ANightFireRestsByDayEverywhereButFallsSilentOnlyOutdoors) {
  Put(ObjectKind::BlockAnim, 2).frameCount1 = 2;
  type->soundNames[0] = "crackle";
  Give(PlacementBit::NightLight);
  // Indoors by day the fire shows its first picture but can still be heard. Going outdoors
  // silences it, and only night sets it moving.
  EXPECT_THAT(PicturesOverFrames(2), ElementsAre(100, 100));
  EXPECT_EQ(LoopSound(), "crackle");
  audience.outdoors = true;
  EXPECT_EQ(LoopSound(), "");
  audience.night = true;
  EXPECT_THAT(PicturesOverFrames(3), ElementsAre(100, 101, 100));
}

TEST_F(ObjectDrawingTest, TorchesAndWindowsLightTheSquareAfterDark) {
  audience.outdoors = true;
  const auto burn = [&](bool night, std::initializer_list<uint32_t> rolls) {
    audience.night = night;
    // Building first resets the light, so one call's glow does not carry over into the next: the
    // window starts from 256 again after the torch's 544.
    Build();
    dice.WillRoll(rolls);
    type->UpdateSide(Side());
    return std::pair<int, int>(BuiltSide().decoration.picture, cell.light);
  };

  Put(ObjectKind::WallDecor, 10).frameCount1 = 3;
  type->frameCount2 = 1;
  Give(PlacementBit::NightLight);
  stage.frame = 4;
  // By day no die is rolled and the light keeps its 256. After dark the torch takes one roll and
  // the window two.
  EXPECT_EQ(burn(false, {}), std::pair(100, 256));
  EXPECT_EQ(burn(true, {1}), std::pair(102, 512 + 0x20));

  Put(ObjectKind::CityWindow, 8).frameCount1 = 3;
  type->frameCount2 = 3;
  Give(PlacementBit::NightLight);
  EXPECT_EQ(burn(false, {}), std::pair(100, 256));
  EXPECT_EQ(burn(true, {1, 0}), std::pair(103, 384 + 0x40));
}

TEST_F(ObjectDrawingTest, ASignOrALineAsTheFaceLeavesTheDecorationAlone) {
  Put(ObjectKind::Lever);
  Build();
  for (const ObjectKind kind : {ObjectKind::Sign, ObjectKind::WallLine}) {
    square.side2Type[kSide] = &DefineType(kind, 1, 200);
    // Only this side is built again, over the record that already holds the lever. The new type
    // must write to the face and leave the lever's picture 100 in place.
    square.side2Type[kSide]->BuildSide(Side());
    EXPECT_EQ(BuiltSide().face.picture, 200);
    EXPECT_EQ(BuiltSide().face.painted, kind == ObjectKind::WallLine);
    EXPECT_EQ(BuiltSide().decoration.picture, 100);
  }
}

TEST_F(ObjectDrawingTest, AGroupTakesTheFirstFourOfItsPlaces) {
  Put(ObjectKind::BlockAnim, 3).frameCount1 = 3;
  type = &DefineType(ObjectKind::Group, 0);
  // 0xFD has every bit but bit 1 set, so the first four places taken are 0, 2, 3 and 4. The cast
  // is needed because the field is signed and holds this as -3; the value has to be read as bits.
  square.objectExtra = static_cast<int8_t>(0xFD);

  std::vector<std::array<int, 3>> copies;
  for (const ViewPart& part : Build().parts) {
    // Dividing by 0x2000 turns a position into eighths of 0x10000.
    if (part.picture != 0) copies.push_back({part.picture, part.x / 0x2000, part.y / 0x2000});
  }
  EXPECT_EQ(copies,
            (std::vector<std::array<int, 3>>{{100, 1, 1}, {101, 3, 3}, {102, 7, 4}, {100, 2, 5}}));
}

}  // namespace
