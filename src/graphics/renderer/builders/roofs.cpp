/*
 * Builds the sloping rim of a roof from edge and corner pieces. BuildRoofModel chooses the object,
 * height and light, and RoofModelOf turns the object's code into two sets of bits. BuildRoof
 * describes each piece once, in its northern or north-western position, and turns it by quarters
 * for the rest.
 */
#include <initializer_list>

#include "graphics/renderer/builders/builders.h"
#include "graphics/renderer/builders/scene.h"

namespace {

// A roof is a rim that rises from the edges of its square. Its picture has the ridge in row 0.
constexpr int kRimWidth = 305;
constexpr int kRimHeight = 396;
constexpr int kPictureEnd = 4096;
constexpr int kEavesTexel = 1999;
// The texture's share of one rim width at a mitred end: such a ridge runs from 1219 to 4096 - 1219
// = 2877.
constexpr int kRimTexels = 1219;

// Bit n of both sets is the piece that n quarter turns make of the first.
constexpr int kTurns = 4;
enum RoofEdge { kNorth = 1, kWest = 2, kSouth = 4, kEast = 8 };
enum RoofCorner { kNorthWest = 1, kSouthWest = 2, kSouthEast = 4, kNorthEast = 8 };

struct RoofModel {
  int edges = 0;
  int corners = 0;
};

constexpr size_t kFirstCornerModel = 16;
constexpr size_t kFirstMixedModel = 32;
// Indexed by code minus 32, so the order of the entries matters.
constexpr RoofModel kMixedModels[] = {
    {kSouth | kEast, kNorthWest}, {kNorth, kSouthEast},
    {kNorth, kSouthWest},         {kNorth, kSouthEast | kSouthWest},
    {kEast | kNorth, kSouthWest}, {kWest, kNorthEast},
    {kWest, kSouthEast},          {kWest, kSouthEast | kNorthEast},
    {kNorth | kWest, kSouthEast}, {kSouth, kNorthWest},
    {kSouth, kNorthEast},         {kSouth, kNorthEast | kNorthWest},
    {kWest | kSouth, kNorthEast}, {kEast, kSouthWest},
    {kEast, kNorthWest},          {kEast, kSouthWest | kNorthWest},
};

// Codes 0 to 15 are edge bits, 16 to 31 corner bits and 32 to 47 entries of the table; a higher
// code gives no roof. Code 19 leaves 3, the north-west and south-west corners.
RoofModel RoofModelOf(size_t code) {
  if (code < kFirstCornerModel) return {.edges = static_cast<int>(code)};
  if (code < kFirstMixedModel) return {.corners = static_cast<int>(code - kFirstCornerModel)};
  const size_t mixed = code - kFirstMixedModel;
  return mixed < std::size(kMixedModels) ? kMixedModels[mixed] : RoofModel{};
}

// The remainder is taken before the shift, so turn 4 is turn 0 again. Callers ask for the previous
// piece as turns + 3, because turns - 1 would be negative at 0.
bool HasPiece(int pieces, int turns) { return (pieces >> turns % kTurns & 1) != 0; }

struct RoofVertex {
  Point point;
  int height;
  Point texel;
};

RoofVertex Eaves(int x, int u) { return {{x, 0}, 0, {u, kEavesTexel}}; }
RoofVertex Ridge(Point point, int u) { return {point, kRimHeight, {u, 0}}; }

void BuildRoof(Scene& scene, Point square, const SViewObject& object, int base, int light) {
  const Material material = {PolygonKind::Roof, scene.PictureOf(object.parts[BlockPart::kRoof])};
  const auto addFace = [&](int turns, std::initializer_list<RoofVertex> vertices) {
    Outline outline;
    for (auto [point, height, texel] : vertices) {
      // A quarter turn takes the north edge to the west one: {x, 0} becomes {0, kSquareSize - x}.
      // The bits of RoofEdge and RoofCorner follow this same order.
      for (int i = 0; i < turns; ++i) point = {point.y, kSquareSize - point.x};
      outline.Add(scene.Corner(square, point, base + height, texel));
    }
    scene.AddPolygon(outline, material, light, Layer::UpperStorey);
  };

  constexpr Point kInner = {kRimWidth, kRimWidth};
  const RoofModel model = RoofModelOf(object.roofModel);
  for (int turns = 0; turns < kTurns; ++turns) {
    // For the north edge the previous piece is the east edge and the next is the west. With north
    // and west both set, each ridge ends at {305, 305}, so the slopes meet without overlapping.
    if (HasPiece(model.edges, turns)) {
      // Two edges that meet are mitred.
      addFace(turns, {Eaves(0, kPictureEnd), Eaves(kSquareSize, 0),
                      HasPiece(model.edges, turns + kTurns - 1)
                          ? Ridge({kSquareSize - kRimWidth, kRimWidth}, kRimTexels)
                          : Ridge({kSquareSize, kRimWidth}, 0),
                      HasPiece(model.edges, turns + 1) ? Ridge(kInner, kPictureEnd - kRimTexels)
                                                       : Ridge({0, kRimWidth}, kPictureEnd)});
    }
    if (HasPiece(model.corners, turns)) {
      // Two triangles share the line from the square's corner up to kInner. Their outer ridge
      // points lie on the square's sides, 305 from the corner, where the ridge of an unmitred rim
      // on the next square ends.
      addFace(turns, {Eaves(0, 0), Ridge({kRimWidth, 0}, 0), Ridge(kInner, kRimTexels)});
      addFace(turns, {Ridge(kInner, kPictureEnd - kRimTexels), Ridge({0, kRimWidth}, kPictureEnd),
                      Eaves(0, kPictureEnd)});
    }
  }
}

}  // namespace

void BuildRoofModel(Scene& scene, Point square) {
  const SViewCell& lower = scene.Cell(square);
  const SViewCell2& upper = scene.Cell(square, Storey::Upper);
  // At most one roof is built, and the highest solid thing wins: a block above, then a block below
  // that has a roof picture, then a low ceiling.
  if (upper.object.kind == ViewObjectKind::Block) {
    BuildRoof(scene, square, upper.object, kSecondCeiling, upper.light);
  } else if (lower.object.kind == ViewObjectKind::Block &&
             lower.object.parts[BlockPart::kRoof].picture != 0) {
    BuildRoof(scene, square, lower.object, kFirstCeiling, lower.light);
  } else if (upper.object.kind == ViewObjectKind::Ceiling) {
    BuildRoof(scene, square, upper.object, kFirstCeiling, lower.light);
  }
}
