#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/containers/ptr_array.h"
#include "data/items/item.h"
#include "data/items/item_drop.h"

// Owns items: a chest, a pile on the ground, a merchant's stock, the player's pack. A world gives
// it drop entries, which its map turns into items once; a saved game holds the items. An item
// keeps its address wherever it is moved.
class SItemContainer {
 public:
  static constexpr uint8_t kKept = 0x01;       // In flags: it survives a reload of its map.
  static constexpr uint8_t kDropsMade = 0x02;  // In flags: the drops have been turned into items.
  static constexpr uint8_t kNoSquare = 0xFF;   // As both x and y.

  std::vector<SItemDrop> drops;
  uint16_t objectId = 0;  // Given by the game screen; not stored.
  uint8_t id = 0;         // Within its map.
  uint8_t flags = 0;
  uint8_t x = 0;  // The square of a container that lies on the ground.
  uint8_t y = 0;

  int GetCount() const { return items_.GetCount(); }
  bool IsEmpty() const { return items_.IsEmpty(); }
  // Null for a position outside the list.
  SItem* GetAt(int position) const { return items_.At(position); }
  // -1 for an item that it does not hold.
  int IndexOf(const SItem* item) const { return items_.IndexOf(item); }
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  int CountType(const SItemType* type) const;
  // The first of the type, or null.
  SItem* FindByType(const SItemType* type) const;

  SItem& AddItem(std::unique_ptr<SItem> item) { return items_.Add(std::move(item)); }
  // New items in full condition; a null type adds none.
  void AddItems(const SItemType* type, int count, SRandom& random);
  // Hands the item over; null when it does not hold it.
  [[nodiscard]] std::unique_ptr<SItem> RemoveItem(const SItem* item) { return items_.Remove(item); }
  void RemoveAndDelete(const SItem* item) { items_.Remove(item); }
  // The first `count` of the type, or all of them for a negative count.
  void DeleteItemsOfType(const SItemType* type, int count);
  // The drop entries stay.
  void ClearItems() { items_.FreeElements(); }
  // Moves all items of `from` to the end of this one.
  void Transfer(SItemContainer& from);

  // The world form: the drop entries.
  void Serialize(SStream& stream, int version, ItemTypeIndex itemTypes);

  // The saved form: the items. Write puts the id first, and ReadContents starts after it, because
  // a map reads the id to find the container. Reading adds to the items that are there, and drops
  // those whose type the worlds no longer have.
  void Write(SStream& stream, SaveNames& names);
  void ReadContents(SStream& stream, SaveNames& names);
  // Reads the id as well. Returns the items by their saved positions, null for a dropped one, so
  // that the player can fill the equipment slots again.
  std::vector<SItem*> ReadInventory(SStream& stream, SaveNames& names);

 private:
  // Everything between the id and the items. Returns whether items follow.
  bool SerializeSavedHead(SStream& stream);
  std::vector<SItem*> ReadSaved(SStream& stream, SaveNames& names);

  SPtrArray<SItem> items_;
};
