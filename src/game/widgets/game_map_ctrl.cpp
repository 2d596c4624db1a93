/*
 * Draws the automap from the squares of the window around the player, either as a small map that
 * follows him or as a full map that the pen can drag. Setup must come first, since it fixes the
 * cell size and the centre from which the other methods reckon. ScreenPlaceOf turns a square into
 * a screen position relative to origin_, which SetScroll centres and a drag shifts. Draw lays down
 * the backdrop, the squares, and then the signs and the player's arrow.
 */
#include "game/widgets/game_map_ctrl.h"

#include <array>
#include <string>

#include "core/resources/resource_dir.h"
#include "game/game_context.h"
#include "game/motion/player_position.h"
#include "game/roles/screen_roles.h"
#include "game/window/square_window.h"
#include "game/window/window_area.h"
#include "graphics/display/display.h"
#include "graphics/view/view_grid.h"
#include "ui/skin/skin.h"
#include "ui/skin/text_styles.h"
#include "ui/ui_context.h"
#include "world/map/map.h"
#include "world/objects/map_object_type.h"

namespace {

constexpr int kLargeCell = 10;
constexpr int kSmallCell = 8;
constexpr int kMarkerSize = 10;
constexpr int kSignMarkerSlot = 1;

// Among the automap's pictures.
constexpr int kBlankSymbol = 0;
constexpr int kFirstArrowSymbol = 55;
constexpr int kFirstFrameSymbol = 61;

constexpr TextStyle kDenialText{FontSlot::Normal, Colour{0x151C34}, Colour{0x336FAB}};

// The piece of the frame around the current section that lies on that square, if any.
std::optional<int> FrameSymbolOf(Point square) {
  constexpr int kFirst = SquareWindow::kBorder;
  constexpr int kLast = kFirst + kSectionSize - 1;
  constexpr int kNone = -1;
  // Clockwise from the top.
  constexpr std::array<std::array<int, 3>, 3> kPieces{{{7, 0, 1}, {6, kNone, 2}, {5, 4, 3}}};

  if (!Rect{kFirst, kFirst, kSectionSize, kSectionSize}.Contains(square)) return std::nullopt;
  // 0 for the first row or column of the section, 2 for the last and 1 for those between. The top
  // left corner thus takes piece 7 and symbol 68, the middle of the right edge piece 2 and symbol
  // 63.
  const auto band = [](int at) { return at == kFirst ? 0U : at == kLast ? 2U : 1U; };
  const int piece = kPieces[band(square.y)][band(square.x)];
  return piece == kNone ? std::nullopt : std::optional(kFirstFrameSymbol + piece);
}

}  // namespace

SGameMapCtrl& SGameMapCtrl::Setup(const GameContext& context) {
  context_ = &context;
  cellSize_ = Ui().IsSmallScreen() ? kSmallCell : kLargeCell;
  // The number of cells on each side of the middle one. A width of 90 with cells of 10 gives 4, so
  // 9 cells show; a width of 100 also gives 4, and ClipBox leaves the rest uncovered.
  centreCell_ = {(GetRect().width / cellSize_ - 1) / 2, (GetRect().height / cellSize_ - 1) / 2};
  isFullMap_ = false;
  drag_ = {};
  SetScroll();
  return *this;
}

void SGameMapCtrl::SetScroll() {
  origin_ = GetRect().Origin() + centreCell_ * cellSize_;
  Invalidate();
}

int SGameMapCtrl::HandlePen(const PenEvent& pen) {
  // The small map acts as a button and answers with its id. The full map uses the pen for dragging
  // and gives no command.
  if (!isFullMap_) return pen.IsLift() && GetRect().Contains(pen.at) ? Id() : kNoCommand;
  if (const Point pull = drag_.Follow(pen, GetRect()); pull != Point{}) {
    origin_ = origin_ + pull;
    Invalidate();
  }
  return kNoCommand;
}

// Without a context or a map this is false, so Draw tests for those itself.
bool SGameMapCtrl::IsDenied() const {
  const SMap* map = context_ ? context_->place.GetCurrentMap() : nullptr;
  return map && map->Has(MapFlag::NoAutomap);
}

std::string SGameMapCtrl::ShownText() const {
  if (!IsDenied()) return {};
  return Ui().IsSmallScreen() ? "Denied" : "Denied by strong magic.";
}

void SGameMapCtrl::DrawDenial() {
  const Rect& rect = GetRect();
  const int margin = Ui().IsSmallScreen() ? 2 : 10;
  kDenialText.Select(Fonts());
  Fonts().DrawText(Rect::FromEdges(rect.x + margin, rect.y + margin, rect.Right(), rect.Bottom()),
                   ShownText());
}

void SGameMapCtrl::Draw() {
  // Drawn before the checks, so that the backdrop is there even without a map or where the map is
  // denied.
  Display().DrawPictureClipped(GetRect(), Ui().skin.Picture(kAutomapPictures));
  if (!context_ || !context_->place.GetCurrentMap()) return;
  if (IsDenied()) {
    DrawDenial();
    return;
  }

  const PlayerPosition& player = context_->playerPosition;
  // One square more on each side than fits, because a step shifts the map by part of a cell and
  // because a sign is drawn on the square next to its wall.
  const Rect near =
      Rect::At(player.square - centreCell_, {2 * centreCell_.x + 1, 2 * centreCell_.y + 1})
          .Inset(-1);
  std::vector<Marker> markers;
  for (const Point square : isFullMap_ ? WindowArea::Whole() : WindowArea(near)) {
    if (context_->place.IsSquareExplored(square)) DrawSquare(square);
    // Signs are gathered now and drawn after the loop, or the ground of a later square could cover
    // them.
    CollectSigns(square, markers);
  }
  // On the full map the arrow moves with the player's square and has a picture for each facing. On
  // the small map it stays in the middle and turns by the exact angle.
  if (isFullMap_) DrawSymbol(kFirstArrowSymbol + player.Facing(), ScreenPlaceOf(player.square));
  for (const Marker& marker : markers) {
    DrawPictureWithin(Display(), ClipBox(), marker.picture, marker.at, Transparency::SeeThrough);
  }
  if (!isFullMap_) {
    Display().DrawPictureRotated(Ui().skin.Picture(kAutomapPictures + kFirstArrowSymbol),
                                 origin_ + Point{cellSize_ / 2, cellSize_ / 2}, player.angle);
  }
}

Rect SGameMapCtrl::ClipBox() const {
  return Rect::At(GetRect().Origin(),
                  {(2 * centreCell_.x + 1) * cellSize_, (2 * centreCell_.y + 1) * cellSize_});
}

// The map glides along with a step.
Point SGameMapCtrl::ScreenPlaceOf(Point square) const {
  const PlayerPosition& player = context_->playerPosition;
  const auto glide = [cell = cellSize_](int within) {
    // With cells of 10 this gives 5 at the start of a square, 0 at its middle and -5 towards its
    // end, so the player's own square lies exactly at origin_ when he stands in its middle.
    return (cell * cell - cell * cell * within / PlayerPosition::kSquareUnits) / cell - cell / 2;
  };
  return origin_ + (square - player.square) * cellSize_ +
         Point{glide(player.within.x), glide(player.within.y)};
}

void SGameMapCtrl::DrawSquare(Point square) {
  const SViewCell& cell = Display().ViewGrid().Cell(square.x, square.y);
  const Point at = ScreenPlaceOf(square);
  // The ground goes first and opaque, and the object and the sides are laid over it.
  DrawSymbol(cell.groundMapPicture, at, Transparency::Opaque);
  DrawSymbol(cell.object.mapPicture, at);
  for (const ViewSide& side : cell.sides) DrawSymbol(side.mapPicture, at);
  // The frame around the section belongs to surface maps; others go without it.
  if (context_->place.GetCurrentMap()->IsSurface()) {
    DrawSymbol(FrameSymbolOf(square).value_or(kBlankSymbol), at);
  }
}

void SGameMapCtrl::DrawSymbol(int symbol, Point at, Transparency transparency) {
  // Symbol 0 would fetch the picture that Draw uses as the backdrop.
  if (symbol == kBlankSymbol) return;
  DrawPictureWithin(Display(), ClipBox(), Ui().skin.Picture(kAutomapPictures + symbol), at,
                    transparency);
}

// A sign shows on the square in front of it, explored or not.
void SGameMapCtrl::CollectSigns(Point square, std::vector<Marker>& markers) const {
  const SMapSquare* wall = context_->place.GetSquare(square);
  if (!wall) return;
  // Centres the marker on the cell: 0 for cells of 10, and -1 for cells of 8, where it sticks out
  // by a pixel on each side.
  const int margin = (cellSize_ - kMarkerSize) / 2;
  for (int side = 0; side < kSideCount; ++side) {
    const auto index = static_cast<size_t>(side);
    // A side can hold two objects, and each that is a sign adds a marker. The one from sideType is
    // added later and so lies on top.
    for (const SMapObjectType* type : {wall->side2Type[index], wall->sideType[index]}) {
      if (!IsKind(type, ObjectKind::Sign)) continue;
      markers.push_back({context_->resources.PictureAt(type->GetPicture(kSignMarkerSlot)),
                         ScreenPlaceOf(square + StepOf(side)) + Point{margin, margin}});
    }
  }
}
