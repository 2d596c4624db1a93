#pragma once

#include <cstdint>

// Chooses a map-object type's class. Worlds store these values.
enum class ObjectKind : uint8_t {
  None = 0,
  Texture = 1,  // A floor or a ceiling.
  FloorEdge = 2,
  AnimatedFloor = 3,  // Water and the like: it cannot be walked on.
  TextureDecor = 4,
  Wall = 5,
  WallLine = 6,
  Block = 7,
  Block2 = 8,
  WallDecor = 9,
  CityWindow = 10,
  CityDoor = 11,
  Npc = 12,
  Flower = 13,
  Container = 14,
  Hole = 15,
  Lever = 16,
  Shelf = 17,
  Sign = 18,
  Table = 19,
  Door = 20,
  DoorLeaf = 21,
  HeavyDoor = 22,  // Slower, with a smaller opening.
  HeavyDoorLeaf = 23,
  Footbridge = 24,
  Teleport = 25,
  Tree = 26,
  Group = 27,
  SecretSwitch = 28,
  Pillar = 29,
  Animation = 30,
  FloorSwitch = 31,
  Stand = 32,
  Stair = 33,
  Resident = 34,  // Pictures that stay locked on every map.
  Web = 35,
  Overlay = 36,
  WallOfForce = 37,
  Bush = 38,
  Position = 39,
  WallFloorDecor = 40,
  BlockAnim = 41,
  Trap = 42,
  AmbientSound = 43,
};
inline constexpr int kObjectKindCount = 44;

// The bits of a type's `placement` that the rules read.
enum class PlacementBit : uint16_t {
  Solid = 0x0040,    // A block, tree or bush that cannot be walked through.
  Raised = 0x0400,   // A block that floats a little above the floor.
  Hanging = 0x0800,  // From the ceiling.
  NightLight = 0x2000,
  Passage = 0x4000,  // Leads somewhere else.
  Large = 0x8000,  // A block drawn a third larger; a floor decoration that bridges water or a pit.
};

// How a door is opened.
enum class DoorMechanism : uint8_t { None, Lock, Handle, Dead };

// A door's objectExtra: how its leaf moves (a LeafMotion), its mechanism, and its kind of trap.
struct DoorExtra {
  int leafMotion = 0;
  DoorMechanism mechanism = DoorMechanism::None;
  int trapKind = 0;

  static constexpr DoorExtra Unpack(int8_t extra) {
    return {extra & 3, static_cast<DoorMechanism>((extra >> 2) & 3), (extra >> 4) & 7};
  }
  constexpr int8_t Pack() const {
    return static_cast<int8_t>(leafMotion | static_cast<int>(mechanism) << 2 | trapKind << 4);
  }
};
