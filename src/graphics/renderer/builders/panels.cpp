#include <algorithm>
#include <cstdint>

#include "graphics/fixed_math.h"
#include "graphics/renderer/builders/builders.h"
#include "graphics/renderer/builders/upright.h"

namespace {

// Things in one plane are put in order by their far depth. A frame comes before the walls beside
// it, and the others are counted from the frame.
constexpr int kFrameBias = 4;
constexpr int kLeafBehindFrame = 2;
constexpr int kOverlayBehindFrame = 1;
constexpr int kTrimBehindFrame = -1;
constexpr int kForcePlaneBias = 10;

// Panels stop this short of the walls on either side.
constexpr int kWallGap = 1;

// Of a picture that is stretched across a whole square.
int HeightAcrossSquare(const SPictureData& picture) {
  return static_cast<int>(int64_t{kStoreyHeight} * kPixelsPerSquare * picture.Height() /
                          (int64_t{kPixelsPerStorey} * picture.Width()));
}

// Across the passage through a square, on the side of the eye. A picture narrower than a square is
// set back to where it looks its own size to a player on the next square.
Baseline LineAcross(const Scene& scene, Point square, Storey storey, const SPictureData& picture,
                    int gap) {
  const int inset =
      Camera::FocalDistance() * kPixelsPerSquare / picture.Width() - Camera::FocalDistance();
  const int farInset = kSquareSize - inset;
  const int end = kSquareSize - gap;
  const Point fromEye = scene.FromEye(square);
  if (scene.HasBlocksNorthAndSouth(square, storey)) {
    return fromEye.x >= 0 ? Baseline{{inset, gap}, {inset, end}}
                          : Baseline{{farInset, end}, {farInset, gap}};
  }
  return fromEye.y >= 0 ? Baseline{{end, inset}, {gap, inset}}
                        : Baseline{{gap, farInset}, {end, farInset}};
}

// A picture in the plane of a frame. Its place is in the frame's texture coordinates.
struct Inlay {
  SPictureData picture;
  Point corner;

  static Inlay Of(Scene& scene, const ViewPart& part) {
    return {scene.PictureOf(part),
            {static_cast<int16_t>(part.x) * kSubpixels, static_cast<int16_t>(part.y) * kSubpixels}};
  }

  Rect Place() const { return Rect::At(corner, {TexelEnd(picture).x, TexelEnd(picture).y}); }
  Inlay Moved(Point by) const { return {picture, corner + by}; }

  // What lies inside `window` of it. `pixelsAcross` pixels of the frame span a square.
  Upright On(const Upright& frame, int pixelsAcross, const Rect& window) const {
    const Rect shown = Place().Intersection(window);
    if (shown.IsEmpty()) return {};
    const auto along = [&](int64_t x) {
      return frame.line.At(
          static_cast<int>(kSquareSize * x / (int64_t{pixelsAcross} * kSubpixels)));
    };
    const auto height = [&](int64_t y) {
      return frame.top - static_cast<int>((frame.top - frame.bottom) * y / frame.texels.height);
    };
    return {frame.square,
            {along(shown.x), along(shown.Right())},
            height(shown.y),
            height(shown.Bottom()),
            {PolygonKind::Panel, picture},
            frame.storey,
            shown.Moved(Point{} - corner)};
  }
};

// A door or a stair from outside: a frame, a leaf that moves behind it, and trimmings before it.
class PanelBuilder {
 public:
  PanelBuilder(Scene& scene, const Upright& frame)
      : scene_(scene), frame_(frame), object_(scene.Cell(frame.square).object) {}

  void Build() {
    const auto pieces = frame_.AddAcrossStoreys(scene_);
    frameDepth_ = (pieces[0] ? pieces[0]->farDepth : frame_.FarDepth(scene_)) - kFrameBias;
    SortBehindFrame(pieces, 0);
    AddTrim(PanelPart::kTrim);
    if (object_.openAmount < kLeafFullyOpen) AddLeaf();
    for (const size_t part :
         {PanelPart::kLeftLight, PanelPart::kMechanism, PanelPart::kRightLight}) {
      AddTrim(part);
    }
  }

 private:
  Inlay PartAt(size_t part) { return Inlay::Of(scene_, object_.parts[part]); }

  // How far a leaf of this length has moved.
  int Opened(int length) const { return std::max(object_.openAmount, 0) * length / kLeafFullyOpen; }

  void AddTrim(size_t part) {
    const Inlay trim = PartAt(part);
    Add(trim, trim.Place(), kTrimBehindFrame, false);
  }

  // What moves is cut off where it leaves the place of the shut leaf.
  void AddLeaf() {
    const Inlay leaf = PartAt(PanelPart::kLeaf);
    const Inlay overlay = PartAt(PanelPart::kLeafOverlay);
    const Rect shut = (leaf.picture.IsEmpty() ? overlay : leaf).Place();
    if (object_.leafMotion == LeafMotion::Splits) return AddHalves(leaf, overlay, shut);

    Point moved;
    if (object_.leafMotion == LeafMotion::Sinks) moved.y = Opened(shut.height);
    if (object_.leafMotion == LeafMotion::Rises) moved.y = -Opened(shut.height);
    Add(leaf.Moved(moved), shut, kLeafBehindFrame, object_.leafGlows);
    Add(overlay.Moved(moved), shut, kOverlayBehindFrame, object_.leafGlows);
  }

  // The second picture may be the right half alone or a whole leaf: it is aligned on the right.
  void AddHalves(const Inlay& leaf, const Inlay& second, const Rect& shut) {
    const Inlay right = second.picture.IsEmpty()
                            ? leaf
                            : Inlay{second.picture, {shut.Right() - second.Place().width, shut.y}};
    const int slid = Opened(shut.width / 2);
    const Size rest = {shut.width / 2 - slid, shut.height};
    Add(leaf.Moved({-slid, 0}), Rect::At(shut.Origin(), rest), kLeafBehindFrame, object_.leafGlows);
    Add(right.Moved({slid, 0}), Rect::At({shut.Right() - rest.width, shut.y}, rest),
        kLeafBehindFrame, object_.leafGlows);
  }

  void Add(const Inlay& inlay, const Rect& window, int behindFrame, bool glows) {
    Upright upright = inlay.On(frame_, frame_.material.picture.Width(), window);
    upright.material.glows = glows;
    SortBehindFrame(upright.AddAcrossStoreys(scene_), behindFrame);
  }

  void SortBehindFrame(const std::array<SPolygon*, 2>& pieces, int distance) const {
    for (SPolygon* piece : pieces) {
      if (piece) piece->farDepth = frameDepth_ + distance;
    }
  }

  Scene& scene_;
  Upright frame_;
  const SViewObject& object_;
  int frameDepth_ = 0;
};

void AddJamb(Scene& scene, const Upright& jamb, std::span<const ViewPart> overlays) {
  int depth = jamb.FarDepth(scene) - kFrameBias;
  if (SPolygon* polygon = jamb.AddTo(scene, Layer::LowerStorey)) {
    polygon->farDepth -= kFrameBias;
    polygon->nearDepth -= kFrameBias;
    depth = polygon->farDepth;
  }
  for (const ViewPart& part : overlays) {
    const Inlay overlay = Inlay::Of(scene, part);
    SPolygon* polygon =
        overlay.On(jamb, kPixelsPerSquare, overlay.Place()).AddTo(scene, Layer::LowerStorey);
    if (polygon) polygon->farDepth = depth + kTrimBehindFrame;
  }
}

// The plane keeps to the eye's side of the middle, and turns its front to it.
Baseline ForcePlaneLine(const Scene& scene, Point square, bool runsAlongX) {
  constexpr int kTowardEye = 312;
  constexpr int kEnd = kSquareSize - kWallGap;
  constexpr int kQuarter = kFullTurnDegrees / 4;
  const Camera& camera = scene.camera;
  const int angle = camera.Angle();
  const Point middle = {square.x * kSquareSize + kHalfSquare, square.y * kSquareSize + kHalfSquare};
  if (runsAlongX) {
    const int y = kHalfSquare - kTowardEye * camera.Direction().y / kSquareSize;
    const bool facesSouth = angle < kQuarter || angle > 3 * kQuarter ||
                            (camera.Axis() == ViewAxis::EastWest && camera.Eye().y > middle.y);
    const Baseline line = {{kWallGap, y}, {kEnd, y}};
    return facesSouth ? line : line.Reversed();
  }
  const int x = kHalfSquare - kTowardEye * camera.Direction().x / kSquareSize;
  const bool facesWest =
      angle > 2 * kQuarter || (camera.Axis() == ViewAxis::NorthSouth && camera.Eye().x < middle.x);
  const Baseline line = {{x, kWallGap}, {x, kEnd}};
  return facesWest ? line : line.Reversed();
}

Upright AcrossSquare(Point square, Storey storey, Baseline line, const SPictureData& picture) {
  return {square,
          line,
          BaseOf(storey) + HeightAcrossSquare(picture),
          BaseOf(storey),
          {PolygonKind::Panel, picture},
          storey};
}

}  // namespace

void BuildPanelObject(Scene& scene, Point square) {
  const SPictureData frame = scene.PictureOf(scene.Cell(square).object.parts[PanelPart::kFrame]);
  if (frame.IsEmpty()) return;
  const Baseline line = LineAcross(scene, square, Storey::Lower, frame, kWallGap);
  PanelBuilder(scene, AcrossSquare(square, Storey::Lower, line, frame)).Build();
}

void BuildDoorway(Scene& scene, Point square) {
  const auto& parts = scene.Cell(square).object.parts;
  const SPictureData picture = scene.PictureOf(parts[0]);
  if (picture.IsEmpty()) return;
  const int anchor = scene.textures.Anchor(parts[0].picture);
  const int margin = kHalfSquare * (kPixelsPerSquare - picture.Width()) / kPixelsPerSquare;
  const size_t first = scene.HasBlocksNorthAndSouth(square, Storey::Lower) ? kNorthSide : kWestSide;
  for (const size_t side : {first, OppositeSide(first)}) {
    const Baseline& edge = kSquareSides[side].edge;
    const Upright jamb = {square,
                          {edge.At(margin), edge.At(kSquareSize - margin)},
                          kGround + RowsToHeight(picture.Height() - anchor),
                          kGround - RowsToHeight(anchor),
                          {PolygonKind::Panel, picture}};
    AddJamb(scene, jamb, std::span(parts).subspan(1, 2));
  }
}

void BuildForcePlane(Scene& scene, Point square) {
  const SViewObject& object = scene.Cell(square).object;
  const SPictureData picture = scene.PictureOf(object.parts[0]);
  if (picture.IsEmpty()) return;
  const Baseline line = ForcePlaneLine(scene, square, object.runsAlongX);
  SPolygon* polygon =
      AcrossSquare(square, Storey::Lower, line, picture).AddTo(scene, Layer::LowerStorey);
  if (polygon) polygon->farDepth -= kForcePlaneBias;
}

void BuildFootbridge(Scene& scene, Point square) {
  const SViewObject& object = scene.Cell(square, Storey::Upper).object;
  if (object.kind != ViewObjectKind::Footbridge) return;
  const SPictureData picture = scene.PictureOf(object.parts[0]);
  if (picture.IsEmpty()) return;
  const Baseline line = LineAcross(scene, square, Storey::Upper, picture, 0);
  AcrossSquare(square, Storey::Upper, line, picture).AddTo(scene, Layer::UpperStorey);
}
