#pragma once

#include "screens/town/duel/card.h"
#include "ui/skin/picture_set.h"

// One side of a card as it is drawn: a frame with the card's picture in it, or just a back.
struct CardFace {
  const SResource* base = nullptr;
  const SResource* picture = nullptr;
};

// The pictures of the duel, which are held only while one is played.
class CardPictures : public PictureSet {
 public:
  using PictureSet::PictureSet;

  const SResource* PictureOf(const SCard& card);
  CardFace Front(const SCard& card);
  CardFace Back(CardClass group);
};
