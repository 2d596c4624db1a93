/*
 * Adds what hangs on or stands by the four sides of a square, for the lower storey and then the
 * upper. Packed points are spread over the square and storey, and then become either flat pictures
 * along an edge or billboards. Decorations of all sides come first, then the faces that are not
 * painted on a wall. Biases on the sorting depth settle the order among things at the same depth.
 */
#include <algorithm>

#include "graphics/renderer/builders/billboard.h"
#include "graphics/renderer/builders/builders.h"
#include "graphics/renderer/builders/upright.h"

namespace {

// A wall seen head-on is as deep as what hangs on it. These put the wall first, then its
// pictures, then the items on a shelf.
constexpr int kPictureBias = 5;
constexpr int kShelfItemBias = 11;

struct SidePoint {
  Point point;
  int height = 0;
};

// Spreads the steps 1 to 31 over the square and the storey, less `shortfall` units of each.
SidePoint Unpack(PackedPoint packed, Storey storey, int shortfall) {
  // The three fields, lowest bits first, are x, y and height. Steps 0 and 1 both mean the near
  // end. Step 16 gives 1024 * 15 / 30 = 512, the middle of the square; step 31 gives the full
  // 1024, or 1023 with a shortfall of 1, which is still inside the square.
  constexpr int kFieldBits = 5;
  constexpr int kLastStep = (1 << kFieldBits) - 1;
  const auto field = [&](int index, int length) {
    const int step = std::max(packed >> index * kFieldBits & kLastStep, 1);
    return (length - shortfall) * (step - 1) / (kLastStep - 1);
  };
  return {{field(0, kSquareSize), field(1, kSquareSize)}, BaseOf(storey) + field(2, kStoreyHeight)};
}

// The side objects of one storey of one square.
class SideBuilder {
 public:
  SideBuilder(Scene& scene, Point square, Storey storey)
      : scene_(scene), square_(square), storey_(storey) {}

  void Build() {
    const SViewSides& sides = scene_.Cell(square_, storey_).sides;
    for (size_t side = 0; side < sides.size(); ++side) {
      if (sides[side].decoration.picture != 0) AddDecoration(sides[side], kSquareSides[side].edge);
    }
    // Painted faces are left to the block walls, which lay them over their own picture.
    std::for_each(sides.rbegin(), sides.rend(), [this](const ViewSide& side) {
      if (side.face.picture == 0 || side.face.painted) return;
      AddBillboard(Unpack(side.face.point, storey_, 1), side.face.picture, side.face.palette);
    });
  }

 private:
  void AddDecoration(const ViewSide& side, Baseline edge) {
    const ViewDecoration& decoration = side.decoration;
    const SidePoint at = Unpack(decoration.point, storey_, 0);
    if (!decoration.flat) return AddBillboard(at, decoration.picture, decoration.palette);
    AddFlatPicture(at, decoration, edge);
    // Pile 0 stands for no pile. Only a flat decoration gets as far as this, so a billboard never
    // carries one.
    if (side.shelfPile != 0 && side.shelfPile < SViewGrid::kPileCount) {
      BuildSidePile(at, scene_.grid.piles[side.shelfPile]);
    }
  }

  void AddBillboard(const SidePoint& at, int picture, int palette) {
    const auto spot = FindSpot(scene_, square_, at.point, at.height, SpriteSize::Natural);
    if (!spot) return;
    Billboard billboard =
        StandingBillboard(scene_, *spot, picture, palette, scene_.Cell(square_, storey_).light);
    billboard.mirrored = IsLeftOfMiddle(scene_.camera.Heading(), at.point);
    billboard.sortBias = kPictureBias;
    // What starts in the lower storey may reach past the first ceiling, so it is added across both
    // layers.
    if (storey_ == Storey::Lower) {
      billboard.AddAcrossStoreys(scene_);
    } else {
      billboard.AddTo(scene_, Layer::UpperStorey);
    }
  }

  void AddFlatPicture(const SidePoint& at, const ViewDecoration& decoration, Baseline edge) {
    const SPictureData picture = scene_.textures.GetTexture(decoration.picture, decoration.palette);
    const Point fromLeft = at.point - edge.left;
    // The south and west edges run toward smaller coordinates, hence the absolute value. On the
    // south edge, which starts at x 1024, a point at x 256 is 768 from the left end. A picture 168
    // pixels wide covers 512 units, so it runs from 512 to 1024 along the edge, which is x 512
    // down to x 0.
    const int middle = std::abs(edge.left.y == edge.right.y ? fromLeft.x : fromLeft.y);
    const int width = kSquareSize * picture.Width() / kPixelsPerSquare;
    const int left = middle - width / 2;
    const int bottom = at.height - RowsToHeight(scene_.textures.Anchor(decoration.picture));
    const Upright upright = {
        square_, {edge.At(left), edge.At(left + width)}, bottom + RowsToHeight(picture.Height()),
        bottom,  {PolygonKind::WallPicture, picture},    storey_};
    // In the upper storey there is one piece, and the second entry of the array stays null.
    const auto pieces = storey_ == Storey::Lower
                            ? upright.AddAcrossStoreys(scene_)
                            : std::array<SPolygon*, 2>{upright.AddTo(scene_, Layer::UpperStorey)};
    for (SPolygon* piece : pieces) {
      if (piece) piece->farDepth -= kPictureBias;
    }
  }

  // All at one point, the later items in front.
  void BuildSidePile(const SidePoint& at, const SViewPile& pile) {
    const auto spot = FindSpot(scene_, square_, at.point, at.height, SpriteSize::Natural);
    if (!spot) return;
    // Empty entries are skipped but keep their number, so the item at index 3 has a bias of 14
    // whether or not those before it exist.
    for (size_t i = 0; i < pile.pictures.size(); ++i) {
      if (pile.pictures[i] == 0) continue;
      Billboard item =
          StandingBillboard(scene_, *spot, pile.pictures[i], 0, scene_.Cell(square_).light);
      item.sortBias = kShelfItemBias + static_cast<int>(i);
      item.AddTo(scene_, Layer::LowerStorey);
    }
  }

  Scene& scene_;
  Point square_;
  Storey storey_;
};

}  // namespace

void BuildSideObjects(Scene& scene, Point square) {
  SideBuilder(scene, square, Storey::Lower).Build();
  SideBuilder(scene, square, Storey::Upper).Build();
}
