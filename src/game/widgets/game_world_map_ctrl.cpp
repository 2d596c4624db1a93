/*
 * Shows a world's picture inside the control and lets the pen drag it. One offset ties the work
 * together: a drag changes it, and drawing and hit tests both go through the rectangle made from
 * it. A new touch also stores the section beneath it before the id is returned, so the owner can
 * read the touched cell on receiving that id.
 */
#include "game/widgets/game_world_map_ctrl.h"

#include <algorithm>

#include "graphics/display/display.h"
#include "ui/skin/interface_pictures.h"
#include "ui/skin/skin.h"
#include "ui/ui_context.h"
#include "world/database/world_db.h"

namespace {

constexpr PictureId kPinPicture{Pictures::kPin};
constexpr PictureId kSelectionPicture{Pictures::kMapSelection};
// From the pin's bottom-left corner to its tip.
constexpr int kPinTipInset = 2;

}  // namespace

SGameWorldMapCtrl& SGameWorldMapCtrl::SetWorld(const SWorldDb& world) {
  world_ = &world;
  picture_ = SPictureData(world.GetWorldPicture());
  // A picture 100 wide in a control 160 wide starts at 30. A larger picture would give a negative
  // number, so it starts at 0, with its top left corner showing.
  offset_ = {std::max((GetRect().width - picture_.Width()) / 2, 0),
             std::max((GetRect().height - picture_.Height()) / 2, 0)};
  touchedCell_.reset();
  drag_ = {};
  SetSelection(std::nullopt);
  return *this;
}

void SGameWorldMapCtrl::SetSelection(std::optional<Point> cell) {
  selection_ = cell;
  Invalidate();
}

Rect SGameWorldMapCtrl::PictureRect() const {
  return Rect::At(GetRect().Origin() + offset_, picture_.GetSize());
}

int SGameWorldMapCtrl::HandlePen(const PenEvent& pen) {
  // Worked out before Follow sees the event, because following may change whether a drag is
  // running.
  const bool touches = pen.down && !drag_.IsRunning() && GetRect().Contains(pen.at);
  if (const Point pull = drag_.Follow(pen, GetRect()); pull != Point{}) {
    offset_ = offset_ + pull;
    Invalidate();
  }
  if (!touches) return kNoCommand;

  touchedCell_.reset();
  if (PictureRect().Contains(pen.at)) {
    // Contains has ruled out negative distances, so the division rounds down to the cell that
    // holds the point.
    const Point square = pen.at - PictureRect().Origin();
    touchedCell_ = Point{square.x / kSectionSize, square.y / kSectionSize};
  }
  return Id();
}

void SGameWorldMapCtrl::Draw() {
  const Rect& rect = GetRect();
  Skin& skin = Ui().skin;
  Display().DrawPictureClipped(rect, skin.Picture(kAutomapPictures));
  // An empty picture ends the drawing here, before world_ is used.
  if (picture_.IsEmpty()) return;

  const Point corner = PictureRect().Origin();
  DrawPictureWithin(Display(), rect, picture_, corner, Transparency::Opaque);
  const SPictureData pin = skin.Picture(kPinPicture);
  // For a pin 20 high the tip is at 2, 18 from its top left corner. Subtracting that puts the tip,
  // not the corner, on the player's position.
  const Point tip{kPinTipInset, pin.Height() - kPinTipInset};
  DrawPictureWithin(Display(), rect, pin, corner + world_->GetPosition() - tip,
                    Transparency::SeeThrough);
  if (selection_) {
    DrawPictureWithin(Display(), rect, skin.Picture(kSelectionPicture),
                      corner + Point{selection_->x * kSectionSize, selection_->y * kSectionSize},
                      Transparency::SeeThrough);
  }
}
