#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/geometry/geometry.h"
#include "data/script/trigger.h"
#include "data/tables/palette_holder.h"
#include "world/map/square.h"
#include "world/objects/object_kind.h"

class SMap;
struct CommandCall;
struct SResourceEx;
struct SViewCell2;
struct WorldContext;

// In all of these `instance` is null for an object that has none, and `at` is a window square.

// The object of a square's ground storey, and the view record that it is drawn into.
struct CellView {
  WorldContext& world;
  SResourceEx* instance;
  const SMapSquare& square;
  Point at;
  SViewCell2& cell;  // The object writes `object`, and may raise `light`.
};

// The same for the upper storey.
struct UpperCellView {
  WorldContext& world;
  const SResourceEx* instance;
  SMapSquare2& square;
  SViewCell2& cell;
};

// What is on one side of a wall, in either storey.
struct SideView {
  WorldContext& world;
  const SResourceEx* instance;
  const SquareLayer& square;  // The wall's.
  int side;                   // Of the wall.
  SViewCell2& cell;           // Of the square in front of that side.
};

// An object, or what is on the side of a wall, that is listened to.
struct SoundSource {
  const WorldContext& world;
  const SResourceEx* instance;
  const SquareLayer& square;
};

// The object that a script command is addressed to.
struct ObjectTarget {
  WorldContext& world;
  SMap& map;
  SResourceEx& instance;
  Point at;
};

// Something that happens to an object.
struct ObjectEvent {
  WorldContext& world;
  Trigger trigger;
  SMap& map;
  SResourceEx* instance;
  const SMapSquare* square;  // Null in a script that runs from a conversation.
  Point at;
  bool changed = false;  // Set by an object that must be drawn anew.
};

// One kind of thing that a square can hold: a floor, a wall, a door, a lever, a tree. Its class
// draws it and makes it react; what changes in play is kept in its instance on the map. The classes
// add no data. This base alone serves the kinds that only hold pictures.
class SMapObjectType : public SPaletteHolder {
 public:
  virtual ~SMapObjectType() = default;

  ObjectKind kind = ObjectKind::None;
  std::string description;
  std::string linkedTypeName;  // The frames of its lights or its overlay.
  // Places within its pictures; each class gives them their meaning. The low byte of x1 is also the
  // anchor row of its pictures.
  int16_t x0 = 0;
  int16_t y0 = 0;
  int16_t x1 = 0;
  int16_t y1 = 0;
  int16_t x2 = 0;
  int16_t y2 = 0;
  std::string itemName;                   // What a flower yields.
  std::array<std::string, 3> soundNames;  // For most classes the first is the one that loops.
  uint8_t initByte = 0;                   // See Place.
  uint16_t placement = 0;                 // PlacementBit bits.
  std::vector<std::string> pictureNames;  // A slot that is not used is empty.

  // Not stored: the table works these out.
  TriggerMask triggerMask = 0;
  std::vector<uint16_t> pictureIds;
  const SMapObjectType* linkedType = nullptr;
  uint8_t frameCount1 = 0;
  uint8_t frameCount2 = 0;
  bool animated = false;  // Wants UpdateCell or UpdateSide in every frame.

  bool Has(PlacementBit bit) const { return (placement & static_cast<uint16_t>(bit)) != 0; }
  bool IsDoor() const { return kind == ObjectKind::Door || kind == ObjectKind::HeavyDoor; }
  // 0 for a slot that is empty or past the list.
  uint16_t GetPicture(int slot) const;
  // The picture that an animation over the first frameCount1 slots shows at that count.
  uint16_t GetFrame(uint32_t count) const;
  int CountNonEmpty() const;
  // The name of a person's portrait; empty for every other kind.
  std::string_view GetNpcPictureName() const;

  // Says that the current map needs its pictures and its sounds.
  void MarkUsed(SSoundTable& sounds) const;
  void ClearUsedMark() { usedOnMap_ = false; }
  bool IsUsed() const { return usedOnMap_; }
  // Its own pictures and palettes, not those of the linked type.
  void LockPictures(SResourceDir& resources);
  void UnlockPictures(SResourceDir& resources);
  bool ArePicturesLoaded() const { return picturesLoaded_; }

  // From behind the first kind byte, which the table reads to choose the class.
  void Serialize(SStream& stream, int version);

  // Gives a new instance the state that objects of this type start in.
  virtual void Place(SResourceEx& /*instance*/) const {}
  virtual bool IsBlocking(const SResourceEx* /*instance*/) const { return false; }

  // Build fills a cleared view record; Update refreshes it for a new frame. The "2" operations
  // serve the upper storey.
  virtual void BuildCell(const CellView& /*view*/) const {}
  virtual void BuildCell2(const UpperCellView& /*view*/) const {}
  virtual void BuildSide(const SideView& /*view*/) const {}
  virtual void BuildSide2(const SideView& /*view*/) const {}
  virtual void UpdateCell(const CellView& /*view*/) const {}
  virtual void UpdateSide(const SideView& /*view*/) const {}
  virtual void UpdateSide2(const SideView& /*view*/) const {}
  // The name of the sound that it makes just now; empty for none.
  virtual std::string_view GetLoopSound(const SoundSource& /*source*/) const { return {}; }
  virtual std::string_view GetLoopSound2(const SoundSource& /*source*/) const { return {}; }
  // Moves a door, every 30 ms.
  virtual void Tick(const CellView& /*view*/) const {}

  // The base knows the commands on an instance's state and on its container.
  virtual void ExecCommand(const ObjectTarget& target, CommandCall& call) const;
  virtual void HandleEvent(ObjectEvent& /*event*/) const {}

 private:
  // Squares hold their types as constants, and it is they that know which are in use.
  mutable bool usedOnMap_ = false;
  bool picturesLoaded_ = false;
};

inline bool IsKind(const SMapObjectType* type, ObjectKind kind) {
  return type != nullptr && type->kind == kind;
}

// 0 without a type.
inline uint16_t PictureOf(const SMapObjectType* type, int slot) {
  return type != nullptr ? type->GetPicture(slot) : 0;
}
