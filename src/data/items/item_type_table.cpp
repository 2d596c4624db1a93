/*
 * Loads and saves the item types with their looks and pictures, resolves names to picture numbers,
 * and draws random items. After loading, BuildIndexes fills in the picture numbers and then the
 * loot lists; the random choices by class find nothing until those lists exist. The lists hold
 * pointers into types, so they must be built again whenever types changes. LoadIcon and
 * FindFpsItem load the pictures of what they find, including those that PreloadPictures passed
 * over.
 */
#include "data/items/item_type_table.h"

#include "core/random/random.h"
#include "core/resources/resource_dir.h"
#include "data/items/item_container.h"

namespace {

constexpr int kVersionWithRecordPerType = 48;

SectionForm TypesForm(int version) {
  return version >= kVersionWithRecordPerType ? SectionForm::RecordPerEntry
                                              : SectionForm::SingleRecord;
}

bool IsLootClass(int lootClass) { return lootClass >= 1 && lootClass <= kLootClassCount; }

bool IsCategory(ItemCategory category) {
  return category != ItemCategory::None && static_cast<int>(category) <= kItemCategoryCount;
}

// A weight of 1 marks a rarity; any other counts fivefold.
size_t TicketCount(const SItemType& type) {
  constexpr size_t kTicketsPerWeight = 5;
  // Weight 2 gives 10 tickets and weight 3 gives 15, so beside a single type of weight 2, one of
  // weight 1 comes up about once in 11 draws. Weight 0 gives no tickets.
  return type.lootWeight == 1 ? 1 : type.lootWeight * kTicketsPerWeight;
}

const SItemType* Draw(std::span<const SItemType* const> choices, SRandom& random) {
  return choices.empty() ? nullptr : choices[random.Next(static_cast<int>(choices.size()))];
}

}  // namespace

void SItemTypeTable::Reset() { *this = SItemTypeTable(); }

bool SItemTypeTable::LoadFromWorld(WorldReader& world) {
  return pictures.LoadFromWorld(world) && fpsItems.LoadFromWorld(world) &&
         looks.LoadFromWorld(world) &&
         ReadSection(world, SectionTag::ItemTypes, TypesForm(world.Version()), types);
}

bool SItemTypeTable::WriteToWorld(WorldWriter& world) {
  return pictures.WriteToWorld(world) && fpsItems.WriteToWorld(world) &&
         looks.WriteToWorld(world) &&
         WriteSection(world, SectionTag::ItemTypes, TypesForm(world.Version()), types);
}

void SItemTypeTable::PreloadPictures(SResourceDir& resources) const {
  for (const SItemPicture& picture : pictures) {
    if (!picture.onDemand) picture.LoadPictures(resources);
  }
  for (const SFpsItem& hand : fpsItems) {
    if (hand.IsResident()) hand.LoadPictures(resources);
  }
}

void SItemTypeTable::BuildIndexes(SResourceDir& resources) {
  for (SFpsItem& hand : fpsItems) {
    // Cleared first, so that a second run does not add the frames twice.
    hand.frames.clear();
    for (const std::string& picture : hand.pictureNames) {
      // Number 0 means not found. Such a picture is left out, so frames can be shorter than
      // pictureNames and the positions need not match.
      if (const uint16_t number = resources.FindPictureIndex(picture))
        hand.frames.push_back(number);
    }
  }
  for (SItemPicture& picture : pictures) {
    if (!picture.onDemand) picture.pictureNumber = resources.FindPictureIndex(picture.name);
  }
  // Types copy the number of their ground picture, so the loop over the pictures must come first.
  // A type without a look or a ground picture keeps the number it had.
  for (SItemType& type : types) {
    const SItemLook* look = FindLook(type.lookName);
    const SItemPicture* ground = look ? FindPicture(look->groundPictureName) : nullptr;
    if (!ground) continue;
    type.groundPicture = ground->pictureNumber;
    resources.SetPictureFlag(type.groundPicture, 0);
  }
  BuildLootLists();
}

void SItemTypeTable::BuildLootLists() {
  lootClasses_ = {};
  for (const SItemType& type : types) {
    if (!IsLootClass(type.lootClass)) continue;
    LootClass& lootClass = lootClasses_[type.lootClass];
    // Entered before the category is checked: a type without a valid category can still come up in
    // RandomOfClass, though it gets no tickets.
    lootClass.types.push_back(&type);
    if (!IsCategory(type.category)) continue;
    std::vector<const SItemType*>& tickets = lootClass.tickets[static_cast<size_t>(type.category)];
    tickets.insert(tickets.end(), TicketCount(type), &type);
  }
}

const SFpsItem* SItemTypeTable::FindFpsItem(std::string_view name, SResourceDir& resources) const {
  const SFpsItem* hand = fpsItems.FindByName(name);
  if (hand) hand->LoadPictures(resources);
  return hand;
}

const SItemPicture* SItemTypeTable::LoadIcon(const SItemType& type, SResourceDir& resources) const {
  const SItemLook* look = FindLook(type.lookName);
  const SItemPicture* icon = look ? FindPicture(look->iconPictureName) : nullptr;
  if (icon) icon->LoadPictures(resources);
  return icon;
}

const SItemType* SItemTypeTable::RandomOfClass(int lootClass, SRandom& random) const {
  return IsLootClass(lootClass) ? Draw(lootClasses_[lootClass].types, random) : nullptr;
}

const SItemType* SItemTypeTable::RandomOfClassAndCategory(int lootClass, ItemCategory category,
                                                          SRandom& random) const {
  return Draw(GetTickets(lootClass, category), random);
}

std::span<const SItemType* const> SItemTypeTable::GetTickets(int lootClass,
                                                             ItemCategory category) const {
  if (!IsLootClass(lootClass) || !IsCategory(category)) return {};
  // A view into the loot lists, which ends with the next BuildLootLists or Reset.
  return lootClasses_[lootClass].tickets[static_cast<size_t>(category)];
}

void SItemTypeTable::CreateRandomItems(std::span<const SItemDrop> drops, SItemContainer& target,
                                       SRandom& random) const {
  for (const SItemDrop& drop : drops) {
    const SItemType* named = FindType(drop.typeName);
    // An entry whose name is not found is dropped; one without a name goes on to draw from its
    // class, afresh for each try that comes up.
    if (!named && !drop.typeName.empty()) continue;
    for (int i = 0; i < drop.tries; ++i) {
      // A chance of 30 succeeds on 0 to 29, 100 on every roll and 0 on none.
      if (random.Next(100) >= drop.chance) continue;
      const SItemType* type = named ? named : RandomOfClass(drop.randomClass, random);
      if (type) target.AddItem(SItem::Create(*type, drop.condition, random));
    }
  }
}

void SItemTypeTable::CreateCertainItems(std::span<const SItemDrop> drops, SItemContainer& target,
                                        SRandom& random) const {
  constexpr int kCertain = 100;
  for (const SItemDrop& drop : drops) {
    const SItemType* named = FindType(drop.typeName);
    // An entry that draws from a class is skipped even at 100, since the type it yields is not
    // fixed.
    if (!named || drop.chance < kCertain) continue;
    for (int i = 0; i < drop.tries; ++i)
      target.AddItem(SItem::Create(*named, drop.condition, random));
  }
}
