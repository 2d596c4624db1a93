/*
 * Holds items and passes them through streams in two forms. The world form stores only the drop
 * entries. The saved form stores a byte that tells which fields follow, then those fields, then
 * the items. Write and ReadSaved share SerializeSavedHead, so both directions keep one layout.
 */
#include "data/items/item_container.h"

#include <algorithm>

#include "core/stream/stream.h"

namespace {

constexpr uint8_t kContainerTag = 75;

// The fields that a saved container has.
constexpr uint8_t kSavedFlags = 0x01;
constexpr uint8_t kSavedSquare = 0x02;
constexpr uint8_t kSavedItems = 0x04;

}  // namespace

int SItemContainer::CountType(const SItemType* type) const {
  return static_cast<int>(
      std::count_if(begin(), end(), [type](const SItem& item) { return item.type == type; }));
}

SItem* SItemContainer::FindByType(const SItemType* type) const {
  return items_.FindIf([type](const SItem& item) { return item.type == type; });
}

void SItemContainer::AddItems(const SItemType* type, int count, SRandom& random) {
  if (!type) return;
  for (int i = 0; i < count; ++i) AddItem(SItem::Create(*type, SItem::kFullCondition, random));
}

void SItemContainer::DeleteItemsOfType(const SItemType* type, int count) {
  // A negative count never equals `deleted`, so the loop then ends only when no item of the type
  // is left.
  for (int deleted = 0; deleted != count; ++deleted) {
    const SItem* item = FindByType(type);
    if (!item) return;
    RemoveAndDelete(item);
  }
}

void SItemContainer::Transfer(SItemContainer& from) {
  // The count is taken beforehand, so the loop ends even when `from` is this container. Taking
  // from the front keeps the order.
  for (int left = from.GetCount(); left > 0; --left) AddItem(from.items_.RemoveAt(0));
}

void SItemContainer::Serialize(SStream& stream, int version, ItemTypeIndex itemTypes) {
  stream.Tag(kContainerTag);
  stream.Value8(id);
  stream.Value8(flags);
  stream.Value8(x);
  stream.Value8(y);
  SerializeDrops(stream, version, itemTypes, drops);
}

void SItemContainer::Write(SStream& stream, SaveNames& names) {
  stream.Value8(id);
  if (!SerializeSavedHead(stream)) return;
  stream.Count16(GetCount());
  for (SItem& item : items_) item.SerializeSaved(stream, names);
}

void SItemContainer::ReadContents(SStream& stream, SaveNames& names) { ReadSaved(stream, names); }

std::vector<SItem*> SItemContainer::ReadInventory(SStream& stream, SaveNames& names) {
  stream.Value8(id);
  return ReadSaved(stream, names);
}

bool SItemContainer::SerializeSavedHead(SStream& stream) {
  // One coordinate other than kNoSquare is enough to store both.
  uint8_t fields = (flags != 0 ? kSavedFlags : 0) |
                   (x != kNoSquare || y != kNoSquare ? kSavedSquare : 0) |
                   (IsEmpty() ? 0 : kSavedItems);
  stream.Value8(fields);
  if (fields & kSavedFlags) stream.Value8(flags);
  if (fields & kSavedSquare) {
    stream.Value8(x);
    stream.Value8(y);
  } else {
    // Needed when reading: a fresh container has 0 here, which would pass for a square.
    x = kNoSquare;
    y = kNoSquare;
  }
  return (fields & kSavedItems) != 0;
}

std::vector<SItem*> SItemContainer::ReadSaved(SStream& stream, SaveNames& names) {
  std::vector<SItem*> read;
  const size_t count = SerializeSavedHead(stream) ? stream.Count16(0) : 0;
  // A failed stream ends the loop early, whatever count was read.
  while (read.size() < count && stream.Ok()) {
    auto item = std::make_unique<SItem>();
    item->SerializeSaved(stream, names);
    // A null holds the place: if the second of three types is gone, the result is item, null,
    // item.
    read.push_back(item->type && stream.Ok() ? &AddItem(std::move(item)) : nullptr);
  }
  return read;
}
