/*
 * Finds a card's pictures by adding its index, or its class, to the first id of a run of pictures.
 */
#include "screens/town/duel/card_pictures.h"
#include "ui/skin/interface_pictures.h"

namespace {

constexpr PictureId kFirstBack{Pictures::kCardBacks};
constexpr PictureId kInstantFrame{Pictures::kInstantFrame};
constexpr PictureId kLastingFrame{Pictures::kLastingFrame};
// By class.
constexpr PictureId kFirstPictures[] = {Pictures::kWarriorCards, Pictures::kSorcererCards,
                                        Pictures::kNecromancerCards};

}  // namespace

const SResource* CardPictures::PictureOf(const SCard& card) {
  // The class picks the run, so kFirstPictures must keep the order of CardClass. The third card of
  // a class, index 2, takes the run's first id plus 2.
  return Get(kFirstPictures[static_cast<size_t>(card.group)] + card.index);
}

CardFace CardPictures::Front(const SCard& card) {
  return {Get(card.IsLasting() ? kLastingFrame : kInstantFrame), PictureOf(card)};
}

CardFace CardPictures::Back(CardClass group) { return {Get(kFirstBack + static_cast<int>(group))}; }
