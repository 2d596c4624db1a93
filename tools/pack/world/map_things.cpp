/*
 * Turns the entries of a map's squares into types with palettes, instances, monsters and
 * containers. A Thing wraps one entry, and Paint resolves its words to a type. AddInstance and
 * AddMonster then decide whether the thing needs a state of its own; if so, NewInstance builds
 * what both have in common, the caller completes it, and the map stores it. The instance is linked
 * to its square or monster by its id, and to its items by the id of a container.
 */
#include "pack/world/map_things.h"

#include <algorithm>
#include <array>

#include "pack/source/words.h"
#include "pack/world/effects.h"
#include "pack/world/fields.h"
#include "pack/world/records.h"
#include "world/map/map_ids.h"

namespace pack {
namespace {

using enum ObjectKind;

// Any one of these keys gives an instance to a thing that would otherwise do without, such as a
// plain monster.
constexpr auto kInstanceKeys = std::to_array<std::string_view>(
    {"name", "text", "script", "runs", "on", "hidden", "person", "to", "loot"});

// These keep their state in an instance, so they always get one.
constexpr std::array kKindsWithState = {
    Door, HeavyDoor, Lever, SecretSwitch, FloorSwitch, Container, Shelf,    Flower, Stair,
    Hole, Teleport,  Trap,  Web,          WallOfForce, Stand,     CityDoor, Npc};

constexpr auto kLeafMotions =
    std::to_array<Choice<int>>({{"sinks", 0}, {"rises", 1}, {"splits", 2}, {"still", 3}});
constexpr auto kMechanisms =
    std::to_array<Choice<DoorMechanism>>({{"script", DoorMechanism::None},
                                          {"lock", DoorMechanism::Lock},
                                          {"handle", DoorMechanism::Handle},
                                          {"never", DoorMechanism::Dead}});
// No word gives 0, which ExtraOf uses for a door without a trap.
constexpr auto kTrapKinds = std::to_array<Choice<int>>({{"fire", 1},
                                                        {"lightning", 2},
                                                        {"harm undead", 3},
                                                        {"plague", 4},
                                                        {"warts", 5},
                                                        {"poison", 6},
                                                        {"curse", 7}});
// Not interchangeable with the facings of persons below: these begin at 1 and go clockwise, those
// begin at 0 and go the other way round, so east is 2 here and 3 there.
constexpr auto kArrivalFacings =
    std::to_array<Choice<int>>({{"north", 1}, {"east", 2}, {"south", 3}, {"west", 4}});
constexpr auto kPersonFacings =
    std::to_array<Choice<int>>({{"north", 0}, {"west", 1}, {"south", 2}, {"east", 3}});
constexpr auto kSpans = std::to_array<Choice<int>>({{"north-south", 0}, {"east-west", 1}});

constexpr int kStrongest = 150;
constexpr int kScatterPlaces = 7;
// Marks the byte as a set of places. The bits of places 0 to 6 all lie below it.
constexpr int kScattered = 0x80;
constexpr uint16_t kStairLeadsDown = 1;

// Both ends of 0 to 150 are allowed, but 45 is refused because it falls between two steps. An
// absent strength is 0.
int ReadStrength(const YamlNode& strength) {
  const int value = ReadInRange(strength, 0, kStrongest, 0);
  if (value % SResourceEx::kStrengthStep != 0) strength.Fail("strengths go in tens");
  return value;
}

// Places 0 and 2 give 0x80 + 0x01 + 0x04 = 0x85. Naming a place twice changes nothing.
int ScatterBits(const YamlNode& places) {
  int bits = kScattered;
  for (const YamlNode& place : places.Items()) {
    bits |= 1 << ReadInRange(place, 0, kScatterPlaces - 1, 0);
  }
  return bits;
}

}  // namespace

// The original node is kept for its text and for messages. An entry that is not a map has no keys
// of its own, so keys_ is then a separate node in the same file.
Thing::Thing(const YamlNode& source)
    : source_(source), keys_(source.IsMap() ? source : YamlNode::Parse("", source.Where().file)) {
  keys_.AllowKeys({"type",   "with", "under",     "edges",  "face",   "name",  "text",
                   "script", "runs", "on",        "hidden", "person", "to",    "ask",
                   "move",   "down", "loot",      "kept",   "opens",  "leaf",  "lock",
                   "key",    "trap", "trap kind", "damage", "facing", "spans", "scatter"});
}

// Presence is what counts, so even "hidden: false" asks for an instance.
bool Thing::HasInstanceKeys() const {
  return std::ranges::any_of(kInstanceKeys, [&](std::string_view key) { return bool(keys_[key]); });
}

Painted MapThings::Paint(const std::string& words, const YamlNode& source) {
  const std::vector<std::string> names = Words(words);
  if (names.empty() || names[0] == "none") return {};
  if (names.size() > 2) source.Fail("expected an object type and perhaps its palette");
  const SMapObjectType& type = build_.ObjectType(names[0], source.Where());
  if (names.size() == 1) return {&type};
  // Checked before the palette is added, so the index does not gain a palette that the type cannot
  // use.
  if (std::ranges::count(type.palettes, names[1]) == 0) {
    source.Fail(names[1] + " is no palette of " + names[0]);
  }
  return {&type, index_.AddPalette(names[1])};
}

// The meaning of this byte depends on the type. A door packs its leaf, mechanism and trap kind
// into it. For other types the first key present among "scatter", "facing" and "spans" decides.
int8_t MapThings::ExtraOf(const Thing& thing, const SMapObjectType& type) {
  if (type.IsDoor()) {
    // A door with a "lock" is opened by that lock unless "opens" says otherwise. Likewise a "trap"
    // without a kind becomes 1, fire.
    const DoorMechanism usual = thing["lock"] ? DoorMechanism::Lock : DoorMechanism::Handle;
    return DoorExtra{Choose(thing["leaf"], kLeafMotions, 1),
                     Choose(thing["opens"], kMechanisms, usual),
                     Choose(thing["trap kind"], kTrapKinds, thing["trap"] ? 1 : 0)}
        .Pack();
  }
  if (thing["scatter"]) return static_cast<int8_t>(ScatterBits(thing["scatter"]));
  if (thing["facing"]) return static_cast<int8_t>(Choose(thing["facing"], kArrivalFacings));
  return static_cast<int8_t>(Choose(thing["spans"], kSpans, 0));
}

SItemContainer& MapThings::NewContainer(const YamlNode& source) {
  SItemContainer* container = map_.AddContainer();
  if (container == nullptr) source.Fail(map_.name.GetText() + " has too many containers");
  return *container;
}

// Builds the instance but does not add it to the map; that is left to the caller, which first sets
// what is special to an object or a monster.
SResourceEx MapThings::NewInstance(const Thing& thing, Point at) {
  // Checked before the count is cast to the single byte of the id.
  if (++instanceCount_ > kLastMapId)
    thing.Source().Fail("the map has too many objects with a state");
  const Place& place = thing.Source().Where();
  const std::string name =
      thing["name"].Text(map_.name.GetText() + "_" + std::to_string(instanceCount_));
  build_.WorldOf(name, place);
  build_.names.Define(Kind::Instance, name, place);
  SResourceEx instance{SName(name), ReadShownText(thing["text"])};
  instance.id = static_cast<uint8_t>(instanceCount_);
  instance.x = static_cast<uint8_t>(at.x);
  instance.y = static_cast<uint8_t>(at.y);
  instance.Set(InstanceFlag::Visible, !thing["hidden"].Flag());
  instance.scriptName = build_.names.Use(Kind::Script, thing["runs"]);
  // A script written in place wins over "runs" and is named after the instance, such as
  // "cave_3_script".
  if (thing["script"]) {
    instance.scriptName = name + "_script";
    build_.names.Define(Kind::Script, instance.scriptName, place);
    build_.AddScript({instance.scriptName, thing["script"]});
  }
  if (thing["person"]) {
    // The text field has several uses. The person replaces the shown text here, and in AddInstance
    // a key and then a destination replace what was there.
    instance.text = build_.names.Use(Kind::Person, thing["person"]);
    instance.containerId = NewContainer(thing.Source()).id;  // For a shop's stock.
  }
  return instance;
}

void MapThings::ReadPassage(const Thing& thing, const SMapObjectType& type, SResourceEx& instance) {
  if (type.kind != Teleport && !type.Has(PlacementBit::Passage)) {
    thing["to"].Fail(type.name.GetText() + " is no passage");
  }
  instance.text = build_.names.Use(Kind::Instance, thing["to"]);
  // A question follows the destination after a '#', as in "cellar_1#Go down?". ShownText refuses
  // '#', so the question cannot contain the separator.
  if (thing["ask"]) instance.text += "#" + ReadShownText(thing["ask"]);
  // A stair keeps its direction in lockTrap instead of a way of moving, which AddInstance adds.
  if (type.kind != Stair) {
    instance.lockTrap |=
        thing["move"] ? static_cast<uint8_t>(ReadMoveMode(thing["move"])) : type.initByte;
  }
}

// Returns the id of the new instance, or 0 when the thing has no need of one.
uint8_t MapThings::AddInstance(const Thing& thing, const SMapObjectType& type, Point at) {
  if (!thing.HasInstanceKeys() && std::ranges::count(kKindsWithState, type.kind) == 0) return 0;
  SResourceEx instance = NewInstance(thing, at);
  instance.Set(InstanceFlag::MapObject);
  const bool startsOff =
      type.IsDoor() || type.kind == Lever || type.kind == SecretSwitch || type.kind == FloorSwitch;
  // Doors, levers and switches start off and everything else starts on, unless "on" says
  // otherwise.
  instance.Set(InstanceFlag::Off, !thing["on"].Flag(!startsOff));
  instance.SetLock(ReadStrength(thing["lock"]));
  instance.SetTrap(ReadStrength(thing["trap"]));
  if (thing["damage"]) instance.SetSpikeDamage(ReadStrength(thing["damage"]));
  if (thing["key"]) instance.text = build_.names.Use(Kind::Item, thing["key"]);
  // Comes after the lock and the trap are set, because ReadPassage adds its bits to lockTrap.
  if (thing["to"]) ReadPassage(thing, type, instance);
  if (thing["down"].Flag()) instance.lockTrap |= kStairLeadsDown;
  // Containers and shelves get a container even without "loot", so they can be empty.
  if (thing["loot"] || type.kind == Container || type.kind == Shelf) {
    SItemContainer& container = NewContainer(thing.Source());
    container.drops = ReadLoot(thing["loot"], build_.names);
    if (thing["kept"].Flag()) container.flags |= SItemContainer::kKept;
    instance.containerId = container.id;
  }
  return map_.AddObject(std::move(instance)).id;
}

void MapThings::AddMonster(const Thing& thing, Point at) {
  SMonster* monster = map_.CreateMonster(build_.Monster(thing.Type()), at);
  if (monster == nullptr) thing.Source().Fail(map_.name.GetText() + " has too many monsters");
  monster->SetFacing(Choose(thing["facing"], kPersonFacings, 0));
  // Most of what a monster needs is in SMonster itself; an instance is added just for the keys
  // that ask for one.
  if (!thing.HasInstanceKeys()) return;
  SResourceEx instance = NewInstance(thing, at);
  instance.Set(InstanceFlag::Monster);
  monster->objectId = map_.AddObject(std::move(instance)).id;
}

void MapThings::AddMonsters(const YamlNode& monsters, Point at) {
  // Counted before the first monster is made.
  if (monsters.Items().size() > 2) monsters.Fail("a square has room for two monsters");
  for (const YamlNode& monster : monsters.Items()) AddMonster(Thing(monster), at);
}

// A pile has no instance to give its position, so the container itself holds the square.
void MapThings::AddPile(const YamlNode& loot, Point at) {
  SItemContainer& pile = NewContainer(loot);
  pile.drops = ReadLoot(loot, build_.names);
  pile.x = static_cast<uint8_t>(at.x);
  pile.y = static_cast<uint8_t>(at.y);
}

}  // namespace pack
