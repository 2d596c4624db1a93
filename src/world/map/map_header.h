#pragma once

#include <cstdint>
#include <string>

#include "core/geometry/geometry.h"
#include "core/names/name.h"
#include "world/map/square.h"

// The bits of MapHeader::flags.
enum class MapFlag : uint16_t {
  NoAutomap = 0x001,
  NoMagic = 0x002,
  NoAttack = 0x004,
  NoMark = 0x008,
  NoRest = 0x010,
  Surface = 0x080,  // A section of the open country; without it, a whole map of its own.
  Dim = 0x100,
  Town = 0x200,  // The town portal leads here.
  NoTeleport = 0x400,
};

// The size of a surface section.
inline constexpr int kSectionSize = 21;

// What a world says about a map in its list of maps.
struct MapHeader {
  static constexpr uint8_t kFullViewRange = 100;

  SName name;
  std::string title;
  uint16_t flags = 0;
  uint16_t storedSkyType = 0;                // No sky: the RGB565 colour of a whole map's fog.
  uint8_t storedViewRange = kFullViewRange;  // In percent.
  // The block of squares that the world stores; the others are empty.
  uint8_t storedX = 0;
  uint8_t storedY = 0;
  uint8_t storedW = 0;
  uint8_t storedH = 0;
  const SMapObjectType* mapFloorType = nullptr;  // The ground under every square.
  PaletteId mapFloorPalette = 0;
  const SMapObjectType* ceilingType = nullptr;  // A whole map's.
  PaletteId ceilingPalette = 0;

  bool Has(MapFlag flag) const { return (flags & static_cast<uint16_t>(flag)) != 0; }
  bool IsSurface() const { return Has(MapFlag::Surface); }
  // Its width and its height.
  int GetSize() const { return IsSurface() ? kSectionSize : kWindowSize; }
  Rect GetStoredBlock() const { return {storedX, storedY, storedW, storedH}; }

  // A stored block that reaches past the map fails the stream.
  void SerializeHeader(SStream& stream, int version, const WorldIndex& index);
};
