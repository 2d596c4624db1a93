#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

class SMapObjectType;
class SSoundTable;
class SStream;
class WorldIndex;

// A palette of the resource directory, by its index; 0 is a picture's own colours.
using PaletteId = uint16_t;

// Sides count 0 north, 1 east, 2 south, 3 west.
inline constexpr int kSideCount = 4;
constexpr int OppositeSide(int side) { return (side + kSideCount / 2) % kSideCount; }

// What both storeys of a square have. Each type goes with a palette, and an object with the id of
// its instance on the map (0 for none).
struct SquareLayer {
  const SMapObjectType* floorType = nullptr;
  const SMapObjectType* objectType = nullptr;
  // A second type that the object is drawn with: a wall's roof, a door's leaf, a block's overlay.
  const SMapObjectType* wallType = nullptr;
  std::array<const SMapObjectType*, kSideCount> sideType{};   // What is fixed to each side.
  std::array<const SMapObjectType*, kSideCount> side2Type{};  // The face of each side.
  PaletteId floorPalette = 0;
  PaletteId objectPalette = 0;
  PaletteId wallPalette = 0;
  std::array<PaletteId, kSideCount> sidePalette{};
  std::array<PaletteId, kSideCount> side2Palette{};
  std::array<uint8_t, kSideCount> sideObjectId{};
  uint8_t objectObjectId = 0;

  bool operator==(const SquareLayer&) const = default;

  template <class Visit>
  void ForEachType(Visit visit) const {
    VisitPresent(std::array{floorType, objectType, wallType}, visit);
    VisitPresent(sideType, visit);
    VisitPresent(side2Type, visit);
  }

 protected:
  template <class Types, class Visit>
  static void VisitPresent(const Types& types, Visit visit) {
    for (const SMapObjectType* type : types) {
      if (type != nullptr) visit(*type);
    }
  }
};

// The upper storey of a square. Most squares have none, and leave this empty.
struct SMapSquare2 : SquareLayer {
  void Reset() { *this = {}; }
  bool IsEmpty() const { return *this == SMapSquare2{}; }
  void MarkTypesUsed(SSoundTable& sounds) const;

  // Reading leaves the fields that the record lacks as they are.
  void Serialize(SStream& stream, int version, const WorldIndex& index);
};

// The ground storey of a square.
struct SMapSquare : SquareLayer {
  const SMapObjectType* floorEdgeType = nullptr;  // Draws the floor's edges to unlike neighbours.
  const SMapObjectType* floor2Type = nullptr;     // A second floor, laid over the first.
  const SMapObjectType* floor2EdgeType = nullptr;
  PaletteId floor2Palette = 0;
  // Its bits are the object class's own; a negative value scatters the object as a group.
  int8_t objectExtra = 0;

  // Not stored: the ids of what stands and lies here now, 0 for none.
  std::array<uint8_t, 2> monsterSlot{};
  uint8_t containerId = 0;

  bool operator==(const SMapSquare&) const = default;

  template <class Visit>
  void ForEachType(Visit visit) const {
    SquareLayer::ForEachType(visit);
    VisitPresent(std::array{floorEdgeType, floor2Type, floor2EdgeType}, visit);
  }
  void MarkTypesUsed(SSoundTable& sounds) const;

  // `hasUpperStorey` says whether an SMapSquare2 follows. Reading leaves the fields that the record
  // lacks as they are.
  void Serialize(SStream& stream, int version, const WorldIndex& index, bool& hasUpperStorey);
};

// The window's size, which is also that of a whole map.
inline constexpr int kWindowSize = 35;

// The squares of the window, or of one map from its north-west corner on. It is large: keep it on
// the heap.
struct SquareGrid {
  static constexpr size_t kSquareCount = kWindowSize * kWindowSize;

  std::array<SMapSquare, kSquareCount> squares;
  std::array<SMapSquare2, kSquareCount> squares2;

  static constexpr bool Contains(int x, int y) {
    return x >= 0 && x < kWindowSize && y >= 0 && y < kWindowSize;
  }
  // The square must lie in the grid.
  static constexpr size_t IndexOf(int x, int y) {
    return static_cast<size_t>(y) * kWindowSize + static_cast<size_t>(x);
  }
  SMapSquare& At(int x, int y) { return squares[IndexOf(x, y)]; }
  const SMapSquare& At(int x, int y) const { return squares[IndexOf(x, y)]; }
  SMapSquare2& UpperAt(int x, int y) { return squares2[IndexOf(x, y)]; }
  const SMapSquare2& UpperAt(int x, int y) const { return squares2[IndexOf(x, y)]; }
};
