/*
 * Keeps the map-object types of the loaded worlds and works out what their stored records leave
 * open. Reading a world makes each type through CreateType, lets it read itself and then puts it
 * in types_; writing runs through the same Serialize. ResolvePictures then turns names into
 * picture ids, links and frame counts. On entering a map, the used marks and the links between
 * types decide, through CollectNeeded, whose pictures are unlocked and whose are locked.
 */
#include "world/objects/map_object_type_table.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "core/resources/resource_dir.h"
#include "data/tables/content_table.h"
#include "world/objects/object_kind_table.h"

namespace {

// The frames of every door's and stair's lights.
constexpr std::string_view kFireTypeName = "bres_animfire";
constexpr std::string_view kDoorFittingsName = "bres_doormain";

// Two pictures stand on a row of their own, whatever their type says.
constexpr int kDoorJambSlot = 2;
constexpr uint8_t kDoorJambAnchor = 20;
constexpr int kCityDoorSecondSlot = 1;
constexpr uint8_t kCityDoorSecondAnchor = 2;

// The fixed rows for the two special slots come before the type's own. Otherwise only the low byte
// of x1 counts, so an x1 of 0x0114 gives row 20.
uint8_t AnchorOf(const SMapObjectType& type, int slot) {
  if (type.IsDoor() && slot == kDoorJambSlot) return kDoorJambAnchor;
  if (type.kind == ObjectKind::CityDoor && slot == kCityDoorSecondSlot)
    return kCityDoorSecondAnchor;
  return static_cast<uint8_t>(type.x1);
}

// Stops at the first empty slot, so pictures behind a gap are not counted. For the run {1, 7} with
// slots 1, 2 and 4 filled, the length is 2.
uint8_t LengthOfRun(const SMapObjectType& type, FrameRun run) {
  uint8_t length = 0;
  while (length < run.most && type.GetPicture(run.firstSlot + length) != 0) ++length;
  return length;
}

std::pair<uint8_t, uint8_t> CountFrames(const SMapObjectType& type, FrameRule rule) {
  const auto slots = static_cast<uint8_t>(type.pictureNames.size());
  switch (rule) {
    case FrameRule::AllSlots: return {slots, 0};
    // The subtraction is done in int, so a type without slots gives -1 here and ends up at 0.
    case FrameRule::AllButFirst: return {std::max(slots - 1, 0), 0};
    case FrameRule::DecorRuns:
      return {LengthOfRun(type, kDecorRuns[0]), LengthOfRun(type, kDecorRuns[1])};
    case FrameRule::WindowRuns:
      return {LengthOfRun(type, kWindowRuns[0]), LengthOfRun(type, kWindowRuns[1])};
    case FrameRule::None: break;
  }
  return {};
}

// WithFrames reads the counts, so they must be set before this is called. WithLinkedType looks at
// the name alone, so a type whose link was not found still counts as animated.
bool IsAnimated(const SMapObjectType& type, AnimationRule rule) {
  if (rule == AnimationRule::WithFrames) return type.frameCount1 != 0 || type.frameCount2 != 0;
  if (rule == AnimationRule::WithLinkedType) return !type.linkedTypeName.empty();
  return rule == AnimationRule::Always;
}

bool Contains(const std::vector<const SMapObjectType*>& types, const SMapObjectType& type) {
  return std::ranges::find(types, &type) != types.end();
}

}  // namespace

std::unique_ptr<SMapObjectType> SMapObjectTypeTable::CreateType(ObjectKind kind) {
  const ObjectKindRow* row = FindObjectKind(kind);
  if (row == nullptr) return nullptr;
  std::unique_ptr<SMapObjectType> type = row->create();
  type->kind = kind;
  // Set before the type reads its record, so that the kind's usual bits remain where the record
  // holds none.
  type->placement = row->placement;
  type->triggerMask = row->triggerMask;
  return type;
}

SMapObjectType& SMapObjectTypeTable::Add(std::unique_ptr<SMapObjectType> type) {
  return types_.Insert(std::move(type));
}

void SMapObjectTypeTable::Reset() {
  // This points into types_, so it must not outlive the list's contents.
  doorFittings_ = nullptr;
  types_.Reset();
}

bool SMapObjectTypeTable::LoadFromWorld(WorldReader& world) {
  return world.ReadRecord([&](SStream& stream) { Serialize(stream, world.Version()); });
}

bool SMapObjectTypeTable::WriteToWorld(WorldWriter& world) {
  return world.WriteRecord([&](SStream& stream) { Serialize(stream, world.Version()); });
}

void SMapObjectTypeTable::Serialize(SStream& stream, int version) {
  stream.Tag(SectionTag::MapObjectTypes);
  // When reading, the count comes from the stream; types from worlds loaded earlier stay in the
  // list and the new ones join them.
  const size_t count = stream.Count16(Count());
  if (stream.IsReading()) {
    for (size_t i = 0; i < count && stream.Ok(); ++i) ReadType(stream, version);
  } else {
    for (SMapObjectType& type : types_) {
      stream.Value8(type.kind);
      type.Serialize(stream, version);
    }
  }
  SerializePaletteAppendix(stream, version, types_);
}

void SMapObjectTypeTable::ReadType(SStream& stream, int version) {
  ObjectKind kind = ObjectKind::None;
  stream.Value8(kind);
  std::unique_ptr<SMapObjectType> type = CreateType(kind);
  if (!stream.Require(type != nullptr)) return;
  type->Serialize(stream, version);
  // A type enters the list only when it was read in full; a broken one is destroyed on return.
  // Adding has to wait for the name in any case, because the list is ordered by it.
  if (stream.Ok()) Add(std::move(type));
}

// First means first in the order of name hashes, not in order of loading. Null when there is no
// such type.
const SMapObjectType* SMapObjectTypeTable::FindFirstOfKind1() const {
  const auto found = std::ranges::find(types_, ObjectKind::Texture, &SMapObjectType::kind);
  return found != types_.end() ? &*found : nullptr;
}

// Can be run again, since each list of ids is cleared first. It needs all worlds, because a link
// may name a type from another one.
void SMapObjectTypeTable::ResolvePictures(SResourceDir& resources) {
  for (SMapObjectType& type : types_) {
    type.pictureIds.clear();
    for (const std::string& pictureName : type.pictureNames) {
      const uint16_t id = resources.FindPictureIndex(pictureName);
      // The id is not yet appended, so the size of the list is the number of the slot at hand.
      // Empty names get an entry too, which keeps ids and names in step.
      resources.SetPictureFlag(id, AnchorOf(type, static_cast<int>(type.pictureIds.size())));
      type.pictureIds.push_back(id);
    }
    type.linkedType = FindByName(type.linkedTypeName);
    if (const ObjectKindRow* row = FindObjectKind(type.kind)) {
      // The runs are counted over the ids just filled in, and IsAnimated in turn reads these
      // counts.
      std::tie(type.frameCount1, type.frameCount2) = CountFrames(type, row->frames);
      type.animated = IsAnimated(type, row->animation);
    }
  }
  doorFittings_ = FindByName(kDoorFittingsName);
}

void SMapObjectTypeTable::ClearUsedMarks(SSoundTable& sounds) {
  for (SMapObjectType& type : types_) {
    type.ClearUsedMark();
    // These are marked again at once because they must stay resident whether or not a square holds
    // them.
    if (type.kind == ObjectKind::Resident || type.name.EqualsText(kFireTypeName)) {
      type.MarkUsed(sounds);
    }
  }
}

// Follows the links from each used type until they end or reach a type already collected, whose
// own links were followed then. With A used and A and B linked to each other, it collects A, then
// B, and stops at A.
std::vector<const SMapObjectType*> SMapObjectTypeTable::CollectNeeded() const {
  std::vector<const SMapObjectType*> needed;
  for (const SMapObjectType& used : types_) {
    if (!used.IsUsed()) continue;
    // Links may run in a circle.
    for (const auto* type = &used; type && !Contains(needed, *type); type = type->linkedType) {
      needed.push_back(type);
    }
  }
  return needed;
}

// Must run before LockUsedPictures: unlocking a type also releases pictures that it shares with a
// needed one, and the locking that follows brings those back.
void SMapObjectTypeTable::UnlockUnusedPictures(SResourceDir& resources) {
  const std::vector<const SMapObjectType*> needed = CollectNeeded();
  for (SMapObjectType& type : types_) {
    if (type.ArePicturesLoaded() && !Contains(needed, type)) type.UnlockPictures(resources);
  }
}

void SMapObjectTypeTable::LockUsedPictures(SResourceDir& resources) {
  // Locks are not counted, so a type that was locked before may have lost a picture that it shares.
  const std::vector<const SMapObjectType*> needed = CollectNeeded();
  for (SMapObjectType& type : types_) {
    if (Contains(needed, type)) type.LockPictures(resources);
  }
}
