/*
 * Switches the box between an item's description and a status text, with the duration telling
 * HandleTick whether a status is still to run out.
 */
#include "game/widgets/item_info_box.h"

#include <string>

#include "core/clock/clock.h"
#include "core/text/number_text.h"
#include "game/widgets/item_cells.h"
#include "ui/ui_context.h"

void ItemInfoBox::ShowItem(const SItem& item, const GameContent& content,
                           std::string_view description) {
  TitleColour colour = TitleColour::First;
  if (EmphasisOf(item) == ItemEmphasis::Magic) colour = TitleColour::Second;
  if (EmphasisOf(item) == ItemEmphasis::NotForSale) colour = TitleColour::Third;
  SetText(item.GetName(content), ToNumberGlyphs(std::string(description)), colour);
  // Ends a running status, so that its timeout does not fire while the item is shown.
  statusDuration_ = kNoTimeout;
}

void ItemInfoBox::ShowStatus(std::string_view text, uint32_t milliseconds) {
  SetText({}, ToNumberGlyphs(std::string(text)));
  statusStart_ = Ui().clock.GetMilliseconds();
  statusDuration_ = milliseconds;
}

int ItemInfoBox::HandleTick() {
  if (statusDuration_ == kNoTimeout) return kNoCommand;
  // The unsigned difference stays right when the clock wraps. A status of 3000 begun at 1000 runs
  // out at 4001.
  if (Ui().clock.GetMilliseconds() - statusStart_ <= statusDuration_) return kNoCommand;
  // Cleared first, so each status is answered only once.
  statusDuration_ = kNoTimeout;
  return Id();
}
