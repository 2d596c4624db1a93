// The types of the things on maps.

#include <algorithm>
#include <array>

#include "pack/world/fields.h"
#include "pack/world/records.h"

namespace pack {
namespace {

using enum ObjectKind;

// The words for "kind". Content writes them, so changing one here breaks the records that use it.
// Two kinds carry rules of their own in ReadObjectType: a floor edge must have a full set of
// masks, and a teleport may not be a passage.
constexpr auto kKinds = std::to_array<Choice<ObjectKind>>({{"texture", Texture},
                                                           {"floor edge", FloorEdge},
                                                           {"animated floor", AnimatedFloor},
                                                           {"texture decor", TextureDecor},
                                                           {"wall", Wall},
                                                           {"wall line", WallLine},
                                                           {"block", Block},
                                                           {"block2", Block2},
                                                           {"wall decor", WallDecor},
                                                           {"city window", CityWindow},
                                                           {"city door", CityDoor},
                                                           {"npc", Npc},
                                                           {"flower", Flower},
                                                           {"container", Container},
                                                           {"hole", Hole},
                                                           {"lever", Lever},
                                                           {"shelf", Shelf},
                                                           {"sign", Sign},
                                                           {"table", Table},
                                                           {"door", Door},
                                                           {"door leaf", DoorLeaf},
                                                           {"heavy door", HeavyDoor},
                                                           {"heavy door leaf", HeavyDoorLeaf},
                                                           {"footbridge", Footbridge},
                                                           {"teleport", Teleport},
                                                           {"tree", Tree},
                                                           {"group", Group},
                                                           {"secret switch", SecretSwitch},
                                                           {"pillar", Pillar},
                                                           {"animation", Animation},
                                                           {"floor switch", FloorSwitch},
                                                           {"stand", Stand},
                                                           {"stair", Stair},
                                                           {"resident", Resident},
                                                           {"web", Web},
                                                           {"overlay", Overlay},
                                                           {"wall of force", WallOfForce},
                                                           {"bush", Bush},
                                                           {"position", Position},
                                                           {"wall floor decor", WallFloorDecor},
                                                           {"block anim", BlockAnim},
                                                           {"trap", Trap},
                                                           {"ambient sound", AmbientSound}});

// ReadObjectType adds these bits to the placement that the new type already has, so the words of
// "flags" can set a bit but have no way to clear one.
constexpr auto kFlags =
    std::to_array<Choice<PlacementBit>>({{"solid", PlacementBit::Solid},
                                         {"raised", PlacementBit::Raised},
                                         {"hanging", PlacementBit::Hanging},
                                         {"night light", PlacementBit::NightLight},
                                         {"passage", PlacementBit::Passage},
                                         {"large", PlacementBit::Large}});

// "none" spells out the fallback that ReadMoveMode passes. The other words cover the ways of
// leaving a square, with one entry for each direction of ladders and stairs.
constexpr auto kMoveModes = std::to_array<Choice<MoveMode>>({{"none", MoveMode::None},
                                                             {"teleport", MoveMode::Teleport},
                                                             {"hole", MoveMode::Hole},
                                                             {"fall", MoveMode::Fall},
                                                             {"ladder down", MoveMode::LadderDown},
                                                             {"ladder up", MoveMode::LadderUp},
                                                             {"stair down", MoveMode::StairDown},
                                                             {"stair up", MoveMode::StairUp}});

// The number of picture slots that a floor edge must have. The error text in ReadObjectType spells
// the same number out, so the two have to change together.
constexpr size_t kEdgeMaskCount = 47;

// Gives the picture names in slot order. A map sets the first slot of each run: with a at key 0
// and the list b, c at key 4, the result has six entries, a, three empty ones, b and c. Each
// picture also goes through the catalogue as it is read.
std::vector<std::string> ReadSlots(const YamlNode& pictures, Catalogue& names) {
  // Without a map there are no slot numbers, so the names fill the slots from 0 in the order
  // written.
  if (!pictures.IsMap()) return names.UseAll(Kind::Picture, pictures);
  std::vector<std::string> slots;
  for (const auto& [key, value] : pictures.Fields()) {
    // The key numbers only the first picture of its run; the increment below moves on by one slot
    // for each further picture.
    size_t slot = Narrowed<uint8_t>(ParseGrowth(key, value).base, value);
    for (const std::string& picture : names.UseAll(Kind::Picture, value)) {
      // The list may only grow, because keys can come in any order. Once slot 4 is filled the size
      // is 5, and a later key 1 gives max(5, 2) = 5, where a plain resize to 2 would drop slot 4.
      // Slots added on the way hold empty text.
      slots.resize(std::max(slots.size(), slot + 1));
      // Empty text marks a free slot, which is how overlapping runs are found: three pictures from
      // key 0 take slots 0 to 2, so a further key 2 is refused.
      if (!slots[slot].empty()) value.Fail("slot " + std::to_string(slot) + " is filled twice");
      slots[slot++] = picture;
    }
  }
  return slots;
}

// Three x, y pairs, each number read into the field of the same name. Nothing here compares one
// pair with another.
void ReadPlaces(const Record& record, SMapObjectType& type) {
  ReadNumber(record["x0"], type.x0);
  ReadNumber(record["y0"], type.y0);
  ReadNumber(record["x1"], type.x1);
  ReadNumber(record["y1"], type.y1);
  ReadNumber(record["x2"], type.x2);
  ReadNumber(record["y2"], type.y2);
}

}  // namespace

// Declared in records.h so that other readers can share these words with object types.
MoveMode ReadMoveMode(const YamlNode& word) { return Choose(word, kMoveModes, MoveMode::None); }

// Builds the type completely before handing it to its world. The kind is chosen first, since the
// type is created from it and two later checks depend on it. Other records are referred to by
// name, and those names pass through the catalogue under their own kind.
void ReadObjectType(const Record& record, WorldBuild& build) {
  // A key has to be listed here as well as read below; adding only the reading code leaves the key
  // refused.
  record.source.AllowKeys({"kind", "description", "pictures", "x0", "y0", "x1", "y1", "x2", "y2",
                           "flags", "linked", "sounds", "item", "move", "with", "edges"});
  Catalogue& names = build.names;
  auto type = SMapObjectTypeTable::CreateType(Choose(record["kind"], kKinds));
  type->name.Assign(record.name);
  type->description = ReadShownText(record["description"]);
  type->pictureNames = ReadSlots(record["pictures"], names);
  // Counts slots, not names: the size is the last filled slot plus one, with the gaps included.
  // For 47 slots the last one is number 46.
  if (type->kind == FloorEdge && type->pictureNames.size() != kEdgeMaskCount) {
    record.source.Fail("a floor edge has 47 masks");
  }
  // Works from the picture names, so it has to follow ReadSlots.
  build.HoldPalettes(*type, type->pictureNames);
  ReadPlaces(record, *type);
  // Or-ed in, not assigned, to keep the bits that CreateType may have set for the kind.
  type->placement |= ChooseFlags(record["flags"], kFlags);
  // Tests the merged placement, so it must come after the flags are added. It would also catch a
  // passage bit that came with the kind.
  if (type->kind == Teleport && type->Has(PlacementBit::Passage)) {
    record["flags"].Fail("a teleport works by being stepped on, which 'passage' would prevent");
  }
  type->linkedTypeName = names.Use(Kind::Object, record["linked"]);
  const std::vector<std::string> sounds = names.UseAll(Kind::Sound, record["sounds"]);
  // This check has to precede the copy, because std::ranges::copy does not look at the room left
  // in its destination. With fewer sounds than places, the remaining names stay as they were.
  if (sounds.size() > type->soundNames.size()) record["sounds"].Fail("at most three sounds");
  std::ranges::copy(sounds, type->soundNames.begin());
  type->itemName = names.Use(Kind::Item, record["item"]);
  // The move mode travels as a plain number in the type's initial byte, so whoever reads that byte
  // must use the same enum values.
  type->initByte = static_cast<uint8_t>(ReadMoveMode(record["move"]));
  // The names under "with" and "edges" are kept in the build, by object name, and not in the type
  // itself.
  build.objectDefaults[record.name] = {names.Use(Kind::Object, record["with"]),
                                       names.Use(Kind::Object, record["edges"])};
  // The record's name decides which world gets the type. The move leaves the local pointer null,
  // so nothing after this line may use it.
  build.WorldOf(record.name, record.source.Where()).draft.objectTypes.Add(std::move(type));
}

}  // namespace pack
