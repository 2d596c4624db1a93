#include "screens/character/inventory/inventory_view.h"

#include "core/stream/stream.h"

namespace {

constexpr uint8_t kInventoryTag = 88;

}  // namespace

void InventoryView::StartVisit() {
  *this = {.returnPage = returnPage, .showsInfo = showsInfo, .school = school};
}

void InventoryView::Serialize(SStream& stream) {
  stream.Tag(kInventoryTag);
  stream.Value32(page);
  stream.Value32(returnPage);
  stream.Value32(tab);
  stream.Value32(showsInfo);
  stream.Value32(itemFilter);
  stream.Value32(effectFilter);
  stream.Value32(questFilter);
  stream.Value32(school);
}
