/*
 * Holds what a map object type does unless its class overrides it: reading and writing its record,
 * handing out pictures and animation frames, locking its pictures, and answering script commands.
 * Serialize fills in the names and numbers that the rest works from. ExecCommand tries a query
 * first, then a change to the instance, and passes what is left to the items of the instance's
 * container.
 */
#include "world/objects/map_object_type.h"

#include <algorithm>

#include "core/resources/resource_dir.h"
#include "core/sound/sound_table.h"
#include "core/stream/stream.h"
#include "data/script/command_call.h"
#include "world/map/map.h"
#include "world/objects/object_kind_table.h"
#include "world/objects/object_reactions.h"

namespace {

constexpr int kVersionWithItemName = 8;
constexpr int kVersionWithPlacement = 11;
constexpr int kVersionWithInitByte = 59;
// Indexed by sound slot: a stream of version 107 has the first two names, one of version 50 just
// the first.
constexpr std::array<int, 3> kVersionWithSound{10, 106, 108};

constexpr size_t kNpcPortraitSlot = 1;

// Scripts rely on "isdead" answering the flag's own value.
constexpr int kDeadAnswer = static_cast<int>(InstanceFlag::Off);

// True means that the command has been dealt with, so ExecCommand stops there. The same goes for
// ExecChange.
bool ExecQuery(const SResourceEx& instance, CommandCall& call) {
  switch (call.opcode) {
    case Opcode::IsOpened:
    case Opcode::IsOn: call.Return(!IsOff(&instance)); return true;
    case Opcode::IsDead: call.Return(IsOff(&instance) ? kDeadAnswer : 0); return true;
    case Opcode::IsVisible: call.Return(IsShown(&instance)); return true;
    case Opcode::GetLockedState: call.Return(instance.GetLock()); return true;
    case Opcode::GetTrappedState: call.Return(instance.GetTrap()); return true;
    case Opcode::GetState: call.Return(instance.state); return true;
    default: return false;
  }
}

bool ExecChange(SResourceEx& instance, CommandCall& call) {
  switch (call.opcode) {
    case Opcode::Open:
    // Open and shut share the Off flag with on and off, and change at once. SMapObjectDoor handles
    // both commands itself, so that its leaf can move.
    case Opcode::Close: instance.Set(InstanceFlag::Off, call.opcode == Opcode::Close); return true;
    case Opcode::SetOn:
    case Opcode::SetOff:
      instance.Set(InstanceFlag::Off, call.opcode == Opcode::SetOff);
      call.changed = true;
      return true;
    case Opcode::SetVisible:
    case Opcode::SetHidden:
      instance.Set(InstanceFlag::Visible, call.opcode == Opcode::SetVisible);
      call.changed = true;
      return true;
    case Opcode::SetLockedState: instance.SetLock(call.Number(0)); return true;
    case Opcode::SetTrappedState: instance.SetTrap(call.Number(0)); return true;
    case Opcode::SetState: instance.state = static_cast<int8_t>(call.Number(0)); return true;
    default: return false;
  }
}

}  // namespace

uint16_t SMapObjectType::GetPicture(int slot) const {
  return slot >= 0 && slot < std::ssize(pictureIds) ? pictureIds[slot] : 0;
}

uint16_t SMapObjectType::GetFrame(uint32_t count) const {
  // The count wraps round: with 4 frames, 10 gives slot 2. A type with 0 frames keeps to slot 0,
  // which also avoids dividing by 0.
  return GetPicture(frameCount1 != 0 ? static_cast<int>(count % frameCount1) : 0);
}

int SMapObjectType::CountNonEmpty() const {
  return static_cast<int>(std::ssize(pictureNames) - std::ranges::count(pictureNames, ""));
}

std::string_view SMapObjectType::GetNpcPictureName() const {
  if (kind != ObjectKind::Npc || pictureNames.size() <= kNpcPortraitSlot) return {};
  return pictureNames[kNpcPortraitSlot];
}

void SMapObjectType::MarkUsed(SSoundTable& sounds) const {
  usedOnMap_ = true;
  for (const std::string& sound : soundNames) {
    if (!sound.empty()) sounds.MarkNeeded(sound);
  }
}

void SMapObjectType::LockPictures(SResourceDir& resources) {
  for (const std::string& picture : pictureNames) resources.LockPicture(picture);
  LoadPalettes(resources);
  picturesLoaded_ = true;
}

void SMapObjectType::UnlockPictures(SResourceDir& resources) {
  // These have to be the names that LockPictures went through, so pictureNames may not change in
  // between.
  for (const std::string& picture : pictureNames) resources.UnlockPicture(picture);
  ReleasePalettes(resources);
  picturesLoaded_ = false;
}

// The same calls read and write, so their order is the format. It doesn't follow the versions:
// initByte, from version 59, stands before placement, from version 11.
void SMapObjectType::Serialize(SStream& stream, int version) {
  stream.Name(name);
  stream.String(description);
  stream.Value8(kind);
  const ObjectKindRow* row = FindObjectKind(kind);
  // An unknown kind stops here, since the row supplies values further down.
  if (!stream.Require(row != nullptr)) return;
  stream.String(linkedTypeName);
  for (int16_t* place : {&x0, &y0, &x1, &y1, &x2, &y2}) stream.Value16s(*place);
  if (version >= kVersionWithItemName) stream.String(itemName);
  for (size_t i = 0; i < soundNames.size(); ++i) {
    if (version >= kVersionWithSound[i]) stream.String(soundNames[i]);
  }
  if (version >= kVersionWithInitByte) stream.Value8(initByte);
  if (version >= kVersionWithPlacement) stream.Value16(placement);
  stream.Strings(pictureNames);
  SerializePalettes(stream);
  if (stream.IsWriting()) return;

  if (version < kVersionWithPlacement) placement = row->placement;
  if (kind == ObjectKind::CityDoor || kind == ObjectKind::Stair) {
    // Added to the bits from the stream or the table, which stay as they are.
    placement |= static_cast<uint16_t>(PlacementBit::Passage);
  }
  // This mask isn't in the stream, so after reading it comes from the kind's row in any version.
  triggerMask = row->triggerMask;
}

void SMapObjectType::ExecCommand(const ObjectTarget& target, CommandCall& call) const {
  if (ExecQuery(target.instance, call) || ExecChange(target.instance, call)) return;
  ExecItemCommand(target.world, target.map.FindContainerById(target.instance.containerId), call);
}
