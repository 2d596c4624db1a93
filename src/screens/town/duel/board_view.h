#pragma once

#include <array>

#include "core/layouts/control_ids.h"
#include "game/widgets/face_ctrl.h"
#include "screens/town/duel/card_ctrls.h"
#include "ui/controls/text_ctrl.h"
#include "ui/skin/interface_pictures.h"

// The control ids of one side of the table.
struct BoardIds {
  int deck;
  int face;
  int hp;
  int firstSign;
  std::array<int, SCardBoard::kHandSize> hand;
};

inline constexpr BySide<BoardIds> kBoardIds{
    .computer = {DuelControls::kDeck[1],
                 DuelControls::kFace[1],
                 DuelControls::kHp[0],
                 DuelControls::kSign[3],
                 {DuelControls::kCard[5], DuelControls::kCard[6], DuelControls::kCard[7],
                  DuelControls::kCard[8], DuelControls::kCard[9]}},
    .player = {DuelControls::kDeck[0],
               DuelControls::kFace[0],
               DuelControls::kHp[1],
               DuelControls::kSign[0],
               {DuelControls::kCard[0], DuelControls::kCard[1], DuelControls::kCard[2],
                DuelControls::kCard[3], DuelControls::kCard[4]}}};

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
inline constexpr PictureId kEmptyPilePicture{Pictures::kEmptyPile};
