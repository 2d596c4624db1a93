#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "data/items/item_drop.h"
#include "data/items/item_pictures.h"
#include "data/items/item_type.h"
#include "data/tables/content_table.h"

class SItemContainer;
class SRandom;

// The item types of the loaded worlds with their looks and pictures, and the lists from which loot
// and shop stock are drawn.
class SItemTypeTable {
 public:
  ContentTable<SItemPicture, SectionTag::ItemPictures> pictures;
  ContentTable<SFpsItem, SectionTag::FpsItems> fpsItems;
  ContentTable<SItemLook, SectionTag::ItemLooks> looks;
  RecordList<SItemType> types;

  void Reset();
  [[nodiscard]] bool LoadFromWorld(WorldReader& world);
  [[nodiscard]] bool WriteToWorld(WorldWriter& world);

  // Once all worlds are loaded: first PreloadPictures, then BuildIndexes. The latter also sets the
  // flags of the ground pictures to 0.
  void PreloadPictures(SResourceDir& resources) const;
  void BuildIndexes(SResourceDir& resources);
  // The part of BuildIndexes that the random choices need.
  void BuildLootLists();

  const SItemType* FindType(std::string_view name) const { return types.FindByName(name); }
  const SItemLook* FindLook(std::string_view name) const { return looks.FindByName(name); }
  const SItemPicture* FindPicture(std::string_view name) const { return pictures.FindByName(name); }
  // Loads the pictures of the record that it finds.
  const SFpsItem* FindFpsItem(std::string_view name, SResourceDir& resources) const;
  // Loads the type's icon and returns it; null when the type has none.
  const SItemPicture* LoadIcon(const SItemType& type, SResourceDir& resources) const;

  // Null, without a draw, when there is nothing to choose from. Within a class all types are
  // equally likely; within a class and category each has tickets by its lootWeight.
  const SItemType* RandomOfClass(int lootClass, SRandom& random) const;
  const SItemType* RandomOfClassAndCategory(int lootClass, ItemCategory category,
                                            SRandom& random) const;
  std::span<const SItemType* const> GetTickets(int lootClass, ItemCategory category) const;

  // Rolls every entry and adds what comes up to `target`.
  void CreateRandomItems(std::span<const SItemDrop> drops, SItemContainer& target,
                         SRandom& random) const;
  // Adds what CreateRandomItems adds at every roll: the items of a named type that are sure to
  // come up. `random` gives only what such an item draws for itself.
  void CreateCertainItems(std::span<const SItemDrop> drops, SItemContainer& target,
                          SRandom& random) const;

 private:
  struct LootClass {
    std::vector<const SItemType*> types;
    std::array<std::vector<const SItemType*>, kItemCategoryCount + 1> tickets;
  };

  std::array<LootClass, kLootClassCount + 1> lootClasses_;
};
