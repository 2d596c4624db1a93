/*
 * Ties each object kind to its class and to the defaults and rules that its types share.
 * SMapObjectTypeTable uses a row twice: CreateType calls its factory and copies its placement and
 * triggers, and ResolvePictures applies its frame and animation rules. The rows are constant and
 * are searched by kind, so their order carries no meaning. A new kind needs its enum value, a
 * higher kObjectKindCount and a row here.
 */
#include "world/objects/object_kind_table.h"

#include <algorithm>
#include <array>

#include "world/objects/door.h"
#include "world/objects/hazards.h"
#include "world/objects/markers.h"
#include "world/objects/passages.h"
#include "world/objects/people.h"
#include "world/objects/standing_objects.h"
#include "world/objects/switches.h"
#include "world/objects/wall_fittings.h"
#include "world/objects/walls_and_floors.h"

namespace {

// Gives every class a factory of the same signature, so that its address fits the row's plain
// function pointer. The result is owned through the base, whose virtual destructor makes deleting
// it correct.
template <class Class>
std::unique_ptr<SMapObjectType> Create() {
  return std::make_unique<Class>();
}

constexpr TriggerMask kUse = MaskOfTriggers(Trigger::Use);
constexpr TriggerMask kArrive = MaskOfTriggers(Trigger::Arrive);
constexpr TriggerMask kItemChange = MaskOfTriggers(Trigger::ItemChange);
constexpr TriggerMask kStruck = MaskOfTriggers(Trigger::Hit, Trigger::Spell);
// A hit, a spell or a use.
constexpr TriggerMask kTouched = kStruck | kUse;
// Arrive is included, so rows with this mask need not add kArrive. Rows that add kArrive to
// kTouched, such as doors and trees, hear of arrivals but not of steps on or off.
constexpr TriggerMask kTrodden = MaskOfTriggers(Trigger::StepOn, Trigger::StepOff, Trigger::Arrive);

// None has no row, hence one fewer than the count. Extra rows do not compile, but a forgotten one
// leaves a zeroed entry of kind None with a null factory, which FindObjectKind would then find for
// None. Rows that end early get FrameRule::None and AnimationRule::Never. Placement may combine
// bits: 0x4002 of a city door is Passage, 0x4000, with 0x0002.
constexpr std::array<ObjectKindRow, kObjectKindCount - 1> kRows{{
    {ObjectKind::Texture, Create<SMapObjectTexture>, 0x0008, 0, FrameRule::AllSlots},
    {ObjectKind::FloorEdge, Create<SMapObjectType>, 0x0008, 0},
    {ObjectKind::AnimatedFloor, Create<SMapObjectType>, 0x0008, 0, FrameRule::AllSlots,
     AnimationRule::Always},
    {ObjectKind::TextureDecor, Create<SMapObjectTextureDecor>, 0x0008, kTrodden | kItemChange,
     FrameRule::AllSlots, AnimationRule::WithFrames},
    {ObjectKind::Wall, Create<SMapObjectWall>, 0x0002, kTouched},
    {ObjectKind::WallLine, Create<SMapObjectWallLine>, 0x0002, 0},
    {ObjectKind::Block, Create<SMapObjectBlock>, 0x0001, kTrodden | kTouched, FrameRule::None,
     AnimationRule::WithLinkedType},
    {ObjectKind::Block2, Create<SMapObjectBlock>, 0x0001, kTrodden | kTouched, FrameRule::None,
     AnimationRule::WithLinkedType},
    {ObjectKind::WallDecor, Create<SMapObjectWallDecor>, 0x0002, kTouched, FrameRule::DecorRuns,
     AnimationRule::WithFrames},
    {ObjectKind::CityWindow, Create<SMapObjectCityWindow>, 0x0002, kTouched, FrameRule::WindowRuns,
     AnimationRule::WithFrames},
    {ObjectKind::CityDoor, Create<SMapObjectCityDoor>, 0x4002, kTouched},
    {ObjectKind::Npc, Create<SMapObjectNpc>, 0x0002, kTouched},
    {ObjectKind::Flower, Create<SMapObjectFlower>, 0x0001, kTrodden | kUse},
    {ObjectKind::Container, Create<SMapObjectContainer>, 0x0002, kTouched | kItemChange},
    {ObjectKind::Hole, Create<SMapObjectHole>, 0x0001, kTrodden | kUse},
    {ObjectKind::Lever, Create<SMapObjectLever>, 0x0002, kTouched},
    {ObjectKind::Shelf, Create<SMapObjectShelf>, 0x0002, kTouched | kItemChange},
    {ObjectKind::Sign, Create<SMapObjectSign>, 0x0002, 0},
    {ObjectKind::Table, Create<SMapObjectTable>, 0x0001, kTouched},
    {ObjectKind::Door, Create<SMapObjectDoor>, 0x0005, kTouched | kArrive, FrameRule::None,
     AnimationRule::Always},
    {ObjectKind::DoorLeaf, Create<SMapObjectType>, 0x0010, 0},
    {ObjectKind::HeavyDoor, Create<SMapObjectDoor>, 0x0005, kTouched | kArrive, FrameRule::None,
     AnimationRule::Always},
    {ObjectKind::HeavyDoorLeaf, Create<SMapObjectType>, 0x0010, 0},
    {ObjectKind::Footbridge, Create<SMapObjectFootbridge>, 0x0001, 0},
    {ObjectKind::Teleport, Create<SMapObjectTeleport>, 0x0001, kTrodden | kStruck,
     FrameRule::AllButFirst, AnimationRule::Always},
    {ObjectKind::Tree, Create<SMapObjectTree>, 0x0001, kTouched | kArrive},
    {ObjectKind::Group, Create<SMapObjectGroup>, 0x0001, kTrodden},
    {ObjectKind::SecretSwitch, Create<SMapObjectSecretSwitch>, 0x0002, kTouched},
    {ObjectKind::Pillar, Create<SMapObjectPillar>, 0x0001, kTrodden},
    {ObjectKind::Animation, Create<SMapObjectType>, 0x0000, 0, FrameRule::AllSlots},
    {ObjectKind::FloorSwitch, Create<SMapObjectFloorSwitch>, 0x0001, kTrodden | kItemChange},
    {ObjectKind::Stand, Create<SMapObjectStand>, 0x0001, kTouched},
    {ObjectKind::Stair, Create<SMapObjectStair>, 0x4001, kUse, FrameRule::None,
     AnimationRule::Always},
    {ObjectKind::Resident, Create<SMapObjectType>, 0x0000, 0},
    {ObjectKind::Web, Create<SMapObjectWeb>, 0x0001, kTouched | kArrive},
    {ObjectKind::Overlay, Create<SMapObjectType>, 0x0020, 0, FrameRule::AllSlots},
    {ObjectKind::WallOfForce, Create<SMapObjectWallOfForce>, 0x4001, kTouched | kArrive,
     FrameRule::AllSlots, AnimationRule::Always},
    {ObjectKind::Bush, Create<SMapObjectBush>, 0x0001, kTrodden | kTouched},
    {ObjectKind::Position, Create<SMapObjectPosition>, 0x0001, kTrodden},
    {ObjectKind::WallFloorDecor, Create<SMapObjectWallFloorDecor>, 0x0002, kTouched,
     FrameRule::DecorRuns, AnimationRule::WithFrames},
    {ObjectKind::BlockAnim, Create<SMapObjectBlockAnim>, 0x0001, kTrodden | kTouched,
     FrameRule::AllSlots, AnimationRule::Always},
    {ObjectKind::Trap, Create<SMapObjectTrap>, 0x0001, kTrodden | kTouched, FrameRule::None,
     AnimationRule::Always},
    {ObjectKind::AmbientSound, Create<SMapObjectAmbientSound>, 0x0001, kTrodden},
}};

}  // namespace

// The kind may come straight from a byte in a world, so any value must be expected: 0 and
// everything from 44 up give null, and callers have to check for it. A row that is found is static
// data, so the pointer stays valid and is never freed.
const ObjectKindRow* FindObjectKind(ObjectKind kind) {
  const auto* row = std::ranges::find(kRows, kind, &ObjectKindRow::kind);
  return row != kRows.end() ? row : nullptr;
}
