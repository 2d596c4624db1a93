#pragma once

#include <cstdint>
#include <string_view>

#include "ui/helpers/paged_text.h"

struct GameContent;
struct SItem;

// The box beside an item grid. It describes an item, or shows a status text for a while; when that
// has run out it answers a tick with its id, so that its owner describes the selection again.
class ItemInfoBox : public PagedText {
 public:
  static constexpr uint32_t kStatusMilliseconds = 3000;
  static constexpr uint32_t kNoTimeout = 0;

  ItemInfoBox() { SetEventMask(kTickEvents); }

  // The name's colour tells magic items, and those that cannot be sold.
  void ShowItem(const SItem& item, const GameContent& content, std::string_view description);
  void ShowNothing() { ShowStatus({}, kNoTimeout); }
  void ShowStatus(std::string_view text, uint32_t milliseconds = kStatusMilliseconds);

  int HandleTick() override;

 private:
  uint32_t statusStart_ = 0;
  uint32_t statusDuration_ = kNoTimeout;
};
