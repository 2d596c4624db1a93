/*
 * Paints one item slot from stored values: the setters keep the icon, count, mark and background
 * and ask for a repaint, and Draw does the rest. An icon without a picture stands for an empty
 * slot, which shows neither count nor mark.
 */
#include "game/widgets/item_ctrl.h"

#include <string>

#include "core/text/number_text.h"
#include "graphics/display/display.h"
#include "ui/skin/interface_pictures.h"
#include "ui/skin/skin.h"
#include "ui/skin/text_styles.h"
#include "ui/ui_context.h"

namespace {

constexpr PictureId kEmptySlot{Pictures::kEmptySlotMark};
constexpr PictureId kChosenMark{Pictures::kChosenMark};

// From the control's corner.
constexpr int kSmallCountTop = 25;
constexpr int kLargeCountTop = 35;
constexpr int kCountBottom = 50;
constexpr int kCountMargin = 3;

}  // namespace

void SItemCtrl::SetItem(const ItemIcon& icon, int count, bool marked, Colour background) {
  icon_ = icon;
  count_ = count;
  background_ = background;
  // SetMark also invalidates the control, so the other fields are set before it.
  SetMark(marked);
}

void SItemCtrl::SetMark(bool marked) {
  marked_ = marked;
  Invalidate();
}

void SItemCtrl::Draw() {
  const Rect& rect = GetRect();
  const bool small = Ui().IsSmallScreen();
  const IconSize size = small ? IconSize::Medium : IconSize::Full;
  const int side = SideOf(size);
  Point at = rect.Origin();
  // On a large screen the icon is centred: a control 60 wide leaves 5 pixels on either side of a
  // 50 pixel icon. On a small one it starts in the corner.
  if (!small) at = at + Point{(rect.width - side) / 2, (rect.height - side) / 2};

  Display().FillRect(rect, background_.ToRgb565());
  if (!icon_.picture) {
    Display().DrawPictureTransparent(Ui().skin.Picture(kEmptySlot), at);
    return;
  }
  icon_.Draw(Display(), at, size);
  DrawCount(Rect::FromEdges(rect.x, rect.y + (small ? kSmallCountTop : kLargeCountTop),
                            rect.x + (small ? rect.width : side) - kCountMargin,
                            rect.y + kCountBottom));
  // Drawn last, so that the mark lies over the icon and the count.
  if (marked_) Display().DrawPictureTransparent(Ui().skin.Picture(kChosenMark), rect.Origin());
}

void SItemCtrl::DrawCount(const Rect& box) {
  if (count_ <= 1) return;
  Fonts().SetFont(FontSlot::Normal, kWhite, kBlack);
  Fonts().DrawText(box, ToNumberGlyphsLarge(std::to_string(count_)), kTextRight);
}
