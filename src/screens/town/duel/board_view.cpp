/*
 * Lays out and refreshes the controls for one side of a duel, with kBoardIds choosing the ids by
 * side. Place and PlaceHand bind the controls to the screen and must run before Show, which copies
 * the state of a board into them. Marks are separate from that state: Show leaves them alone and
 * ClearMarks takes them off.
 */
#include "screens/town/duel/board_view.h"

#include "core/text/format.h"
#include "core/text/number_text.h"
#include "ui/dialog.h"
#include "ui/skin/interface_pictures.h"

namespace {

constexpr PictureId kEmptySignPicture{Pictures::kEmptySign};
constexpr PictureId kStruckMarkPicture{Pictures::kStruckMark};
constexpr PictureId kActedMarkPicture{Pictures::kActedMark};

constexpr int kLargeLift = 10;
constexpr int kSmallLift = 5;

// On a tiny screen both sides are centred; otherwise the player's text takes the right-aligned
// style and the computer's the plain one.
TextStyle HpStyle(const UiContext& ui, DuelSide side) {
  if (ui.IsTinyScreen()) return kBodyText.Centred();
  return side == DuelSide::Player ? kBodyText.Right() : kBodyText;
}

}  // namespace

void BoardView::Place(SDialog& screen, DuelSide side, CardPictures& pictures) {
  const BoardIds& ids = kBoardIds[side];
  screen.Place(deck, ids.deck).Setup(pictures.Get(kEmptyPilePicture));
  screen.Place(face, ids.face);
  screen.Place(hp, ids.hp).SetStyle(HpStyle(screen.Ui(), side));
  for (int slot = 0; slot < SCardBoard::kSlotCount; ++slot) {
    // Only the first sign's id is stored, so the ids of a side's three signs must be consecutive:
    // the computer's run from kSign[3], the player's from kSign[0].
    screen.Place(signs[slot], ids.firstSign + slot)
        .Setup(pictures.Get(kEmptySignPicture), pictures.Get(kStruckMarkPicture),
               pictures.Get(kActedMarkPicture));
  }
}

void BoardView::PlaceHand(SDialog& screen, DuelSide side) {
  const int lift = screen.Ui().IsSmallScreen() ? kSmallLift : kLargeLift;
  for (int place = 0; place < SCardBoard::kHandSize; ++place) {
    // Setup must follow Place, because it records the control's present position as the card's
    // home.
    screen.Place(hand[place], kBoardIds[side].hand[place]).Setup(lift);
    hand[place].Hide();
  }
}

void BoardView::Show(const SCardBoard& board, CardPictures& pictures) {
  deck.Set(pictures.Back(board.group), static_cast<int>(board.deck.size()));
  hp.SetText(ToNumberGlyphs(FormatText("hp: %u/%u", board.hp, board.maxHp)));
  for (int slot = 0; slot < SCardBoard::kSlotCount; ++slot) {
    const SCard* card = board.slots[slot].card;
    // A null picture makes the sign draw its empty slot.
    signs[slot].SetPicture(card ? pictures.PictureOf(*card) : nullptr);
  }
}

void BoardView::ClearMarks() {
  face.ClearPicture();
  for (SCardSignCtrl& sign : signs) sign.SetMark(std::nullopt);
}
