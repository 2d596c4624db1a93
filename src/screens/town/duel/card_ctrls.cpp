/*
 * Draws the cards, slots and piles of a duel from pictures that the controls point to but do not
 * own. The setters store the new state and invalidate the control, and Draw later reads that
 * state. Setup comes first, since it supplies the fallback pictures or the home position that the
 * other methods use.
 */
#include "screens/town/duel/card_ctrls.h"

#include <algorithm>

#include "graphics/display/display.h"
#include "ui/ui_context.h"

namespace {

// From a card's corner to its picture.
constexpr Point kLargeInset{10, 6};
constexpr Point kSmallInset{8, 5};

constexpr int kCardsPerLargeLayer = 5;
constexpr int kCardsPerSmallLayer = 8;

// A face without a base draws nothing. The frame goes first, as the picture lies on top of it; a
// back has no picture.
void DrawFace(UiContext& ui, const CardFace& face, Point at) {
  if (!face.base) return;
  ui.display.DrawPictureTransparent(face.base, at);
  const Point inset = ui.IsSmallScreen() ? kSmallInset : kLargeInset;
  if (face.picture) ui.display.DrawPicture(face.picture, {at.x + inset.x, at.y + inset.y});
}

}  // namespace

void SCardCtrl::Setup(int lift) {
  face_ = {};
  home_ = GetRect().Origin();
  lift_ = lift;
}

void SCardCtrl::SetCard(const CardFace& face) {
  face_ = face;
  Invalidate();
}

// The height is counted from home, not from the present place, so repeated calls don't add up:
// with home at y 200 and a lift of 10, raising twice still gives 190.
void SCardCtrl::SetRaised(bool raised) { SetPos({GetRect().x, home_.y - (raised ? lift_ : 0)}); }

void SCardCtrl::Draw() { DrawFace(Ui(), face_, GetRect().Origin()); }

void SCardSignCtrl::Setup(const SResource* empty, const SResource* struckMark,
                          const SResource* actedMark) {
  empty_ = empty;
  struckMark_ = struckMark;
  actedMark_ = actedMark;
  picture_ = nullptr;
  mark_.reset();
}

// The mark stays as it was, so a new card would inherit it unless SetMark clears it.
void SCardSignCtrl::SetPicture(const SResource* picture) {
  picture_ = picture;
  Invalidate();
}

void SCardSignCtrl::SetMark(std::optional<SlotMark> mark) {
  mark_ = mark;
  Invalidate();
}

void SCardSignCtrl::Draw() {
  const Point at = GetRect().Origin();
  if (!picture_) return Display().DrawPictureTransparent(empty_, at);
  Display().DrawPicture(picture_, at);
  if (!mark_) return;
  Display().DrawPictureTransparent(mark_ == SlotMark::Struck ? struckMark_ : actedMark_, at);
}

void SDeckCtrl::Setup(const SResource* empty) {
  empty_ = empty;
  // The default face has no base, which is what makes Draw show the empty picture.
  Set({});
}

void SDeckCtrl::Set(const CardFace& top, int count) {
  top_ = top;
  count_ = count;
  Invalidate();
}

void SDeckCtrl::Draw() {
  const Point at = GetRect().Origin();
  if (!top_.base) return Display().DrawPictureTransparent(empty_, at);
  // Only a single card shows its picture; a higher pile draws just the base in layers.
  if (count_ == 1) return DrawFace(Ui(), top_, at);
  const int cardsPerLayer = Ui().IsSmallScreen() ? kCardsPerSmallLayer : kCardsPerLargeLayer;
  // Piles of 2 to 4 cards would round down to no layer, hence the minimum. 55 cards give 11 layers
  // on a large screen and 6 on a small one.
  const int layers = std::max(1, count_ / cardsPerLayer);
  // Every other layer is mirrored, which makes pale and dark edges alternate.
  for (int layer = 0; layer < layers; ++layer) {
    const Point corner{at.x - layer, at.y - layer};
    if (layer % 2 == 1) {
      Display().DrawPictureVariant2(top_.base, corner);
    } else {
      Display().DrawPictureTransparent(top_.base, corner);
    }
  }
}
