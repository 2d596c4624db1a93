#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/geometry/geometry.h"

// What is to be drawn on and around one square. The game fills these records, the renderer and the
// automap read them. `picture` and `palette` are indices of the resource directory: picture 0 is
// nothing, palette 0 the picture's own colours. A record is cleared by assigning {}.

// Places inside a square run from 0 (west, north) to kWholeSquare; heights count kWholeStorey
// to a storey.
inline constexpr int kWholeSquare = 0x10000;
inline constexpr int kSquareCentre = kWholeSquare / 2;
inline constexpr int kWholeStorey = 0x10000;

// Less light fades a square into the fog; more only pushes the fog back.
inline constexpr int kNormalLight = 256;

struct ViewFloorLayer {
  uint16_t picture = 0;
  uint16_t palette = 0;
  // The edge picture that says where this layer covers those below. Without one it covers them
  // everywhere; the bottom layer has no use for one.
  uint16_t mask = 0;
};

struct SViewFloor {
  std::array<ViewFloorLayer, 3> layers;  // from the bottom up
  bool sunken = false;                   // a pit, whose sides show layer 0
};

enum class ViewObjectKind : uint8_t {
  None = 0,
  Standing = 1,         // part 0 at its place and `elevation`; parts 1-5 are laid over it
  Block = 2,            // fills the storey; see BlockPart
  Panel = 3,            // a door or a stair from outside; see PanelPart
  Pillar = 4,           // part 0 at the four corners
  Group = 5,            // parts 0-5, each at its own place
  FloorDecoration = 6,  // part 0 is painted on the floor
  Hanging = 7,          // as Standing, from the ceiling
  Footbridge = 8,       // upper storey: part 0 is its side
  Doorway = 9,          // a door from inside: part 0 is the jamb, parts 1 and 2 are laid over it
  ForcePlane = 10,      // a web or a wall of force: part 0 across the square; see `runsAlongX`
  Ceiling = 11,         // upper storey: part 0 is the ceiling, part 1 the roof above it
  LargeSprite = 12,     // part 0 at its place and `elevation`, a third larger than Standing
  Trap = 13,            // parts 0-5, each at its own place, all at `elevation`
};

struct BlockPart {
  static constexpr size_t kWall = 0;
  static constexpr size_t kRoof = 1;
  static constexpr size_t kUnderside = 2;  // of an upper block over an open square
};

struct PanelPart {
  static constexpr size_t kTrim = 0;  // fixed, in front of the frame
  static constexpr size_t kLeaf = 1;
  static constexpr size_t kLeafOverlay = 2;  // or the second half of a leaf that splits
  static constexpr size_t kFrame = 3;
  static constexpr size_t kLeftLight = 4;
  static constexpr size_t kMechanism = 5;
  static constexpr size_t kRightLight = 6;
};

enum class LeafMotion : uint8_t { Sinks = 0, Rises = 1, Splits = 2, None = 3 };

inline constexpr int kLeafFullyOpen = 63;

struct ViewPart {
  uint16_t picture = 0;
  uint16_t palette = 0;
  // A part that stands by itself: its place in the square. A part that is laid over another
  // picture: its signed offset from that picture's top-left corner, in pixels.
  int x = 0;
  int y = 0;
};

// The object of one storey of a square.
struct SViewObject {
  ViewObjectKind kind = ViewObjectKind::None;
  std::array<ViewPart, 7> parts;
  int elevation = 0;        // above the floor; negative for spikes that are still rising
  uint8_t roofModel = 0;    // Block, Ceiling: the wall-join code, 0 to 47
  bool runsAlongX = false;  // ForcePlane: from west to east
  LeafMotion leafMotion = LeafMotion::Sinks;  // Panel
  int openAmount = 0;                         // Panel: 0 (shut) to kLeafFullyOpen
  bool leafGlows = false;                     // Panel: the leaf is drawn white
  uint16_t mapPicture = 0;                    // the automap's symbol for it, 0 for none
};

// A point of a square in three fields of five bits: x, y << 5 and the height << 10. Each runs
// from 1 to 31, with 16 in the middle. The top bit is ignored.
using PackedPoint = uint16_t;

// What is fixed to a wall: a torch, a window, a lever, a shelf.
struct ViewDecoration {
  PackedPoint point = 0;
  uint16_t picture = 0;
  uint16_t palette = 0;
  bool flat = false;  // lies on the wall (its type has a second picture); else it faces the eye
};

// The wall's own face: an overlay that is painted on it, or else a sign that stands at `point`.
struct ViewFace {
  PackedPoint point = 0;
  uint16_t picture = 0;
  uint16_t palette = 0;
  bool painted = false;
};

// What the wall on one side of a square shows to that square.
struct ViewSide {
  ViewDecoration decoration;
  ViewFace face;
  uint16_t shelfPile = 0;   // the SViewPile that lies on a flat decoration, 0 for none
  uint16_t mapPicture = 0;  // the automap's symbol for the decoration, 0 for none
};

// North, east, south, west.
using SViewSides = std::array<ViewSide, 4>;

// The pictures of the first items of a container.
struct SViewPile {
  std::array<uint16_t, 10> pictures{};
};

struct SViewMonster {
  uint16_t picture = 0;
  uint16_t palette = 0;
  uint16_t x = 0;  // its place in the square
  uint16_t y = 0;
  uint16_t elevation = 0;  // above the floor; nothing is scaled by it
  bool mirrored = false;
  bool secondHitMark = false;
  uint8_t frameCounter = 0;     // 0 to 7, the monster type's own; the renderer ignores it
  uint16_t hitMarkPercent = 0;  // the size of the mark drawn over it, 0 for none

  Point GetPlace() const { return {x, y}; }
  void SetPlace(Point place) {
    x = static_cast<uint16_t>(place.x);
    y = static_cast<uint16_t>(place.y);
  }
};

// A missile that is crossing the square.
struct ViewMissile {
  uint16_t picture = 0;
  uint16_t palette = 0;
  uint16_t x = 0;  // its place in the square
  uint16_t y = 0;
  uint16_t elevation = 0;
};

// The upper storey of a square, and what the lower one has in common with it.
struct SViewCell2 {
  SViewObject object;
  SViewSides sides;
  int light = kNormalLight;
};

// The lower storey of a square.
struct SViewCell : SViewCell2 {
  SViewFloor floor;
  uint16_t pileIndex = 0;                 // into SViewGrid::piles, 0 for none
  std::array<uint16_t, 2> monsterSlot{};  // into SViewGrid::monsters, 0 for none
  ViewMissile missile;
  uint16_t groundMapPicture = 0;  // the automap's symbol for the floor
};
