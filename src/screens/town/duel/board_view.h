#pragma once

#include <array>

#include "game/widgets/face_ctrl.h"
#include "screens/town/duel/card_ctrls.h"
#include "ui/controls/text_ctrl.h"

// The control ids of one side of the table.
struct BoardIds {
  int deck;
  int face;
  int hp;
  int firstSign;
  std::array<int, SCardBoard::kHandSize> hand;
};

inline constexpr BySide<BoardIds> kBoardIds{
    .computer = {129, 124, 130, 125, {115, 116, 117, 118, 119}},
    .player = {128, 109, 131, 121, {108, 111, 112, 113, 114}}};

// The controls that show one side of a duel.
struct BoardView {
  // The hands are placed after everything else, so that their cards fly over it.
  void Place(SDialog& screen, DuelSide side, CardPictures& pictures);
  void PlaceHand(SDialog& screen, DuelSide side);

  // The deck, the hit points and the lasting cards.
  void Show(const SCardBoard& board, CardPictures& pictures);
  void ClearMarks();

  SDeckCtrl deck;
  SFaceCtrl face;
  STextCtrl hp;
  std::array<SCardSignCtrl, SCardBoard::kSlotCount> signs;
  std::array<SCardCtrl, SCardBoard::kHandSize> hand;
};

// Marks where a pile belongs.
inline constexpr PictureId kEmptyPilePicture{3052, 3946};
