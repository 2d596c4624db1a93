#include "screens/town/duel/card_pictures.h"

namespace {

constexpr PictureId kFirstBack{3048, 3942};
constexpr PictureId kInstantFrame{3054, 3948};
constexpr PictureId kLastingFrame{3055, 3949};
// By class.
constexpr PictureId kFirstPictures[] = {PictureId{3570, 3952}, PictureId{3600, 3977},
                                        PictureId{3630, 4002}};

}  // namespace

const SResource* CardPictures::PictureOf(const SCard& card) {
  return Get(kFirstPictures[static_cast<size_t>(card.group)] + card.index);
}

CardFace CardPictures::Front(const SCard& card) {
  return {Get(card.IsLasting() ? kLastingFrame : kInstantFrame), PictureOf(card)};
}

CardFace CardPictures::Back(CardClass group) { return {Get(kFirstBack + static_cast<int>(group))}; }
