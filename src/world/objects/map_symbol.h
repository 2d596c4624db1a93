#pragma once

#include <cstdint>

// The automap's pictures for map objects. Those for the side of a wall are the first of four, one
// for each side of the square.
enum class MapSymbol : uint16_t {
  None = 0,
  Block = 1,
  Bush = 2,
  CityDoor = 3,
  CityWindow = 7,
  Container = 11,
  DoorInWallAlongY = 15,
  DoorInWallAlongX = 16,
  FloorSwitch = 17,
  Flower = 18,
  Hole = 19,
  Lever = 20,
  Npc = 24,
  Pillar = 28,
  Shelf = 29,
  StairInWallAlongX = 33,
  StairInWallAlongY = 34,
  Stand = 35,
  Table = 36,
  Teleport = 37,
  FloorDecoration = 38,
  Trap = 39,
  Tree = 40,
  Wall = 41,
  WallDecor = 42,
  WallFloorDecor = 46,
  ForceAlongY = 50,
  ForceAlongX = 51,
  WebAlongY = 52,
  WebAlongX = 53,
  // The ground, which the others are drawn over.
  Ground = 54,
  Water = 59,
  Road = 60,  // A second floor.
};
