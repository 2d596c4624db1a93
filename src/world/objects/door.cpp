// How a door looks and moves. What it takes to open one is in door_rules.cpp.

#include "world/objects/door.h"

#include <algorithm>

#include "core/sound/sound_table.h"
#include "world/map/object_instance.h"
#include "world/objects/map_object_type_table.h"
#include "world/objects/torch_pair.h"
#include "world/roles/window_view.h"
#include "world/world_context.h"

namespace {

constexpr int kFrameSlot = 0;
constexpr int kTrimSlot = 1;
constexpr int kJambSlot = 2;

// The slots of the door fittings.
constexpr int kKeyholeSlot = 0;
constexpr int kHandleSlot = 1;
constexpr int kTurnedHandleSlot = 2;

// The handle is turned while the leaf has only just begun to move.
constexpr int kHandleTurnedOpeningUpTo = 19;
constexpr int kHandleTurnedClosingAbove = 53;

constexpr int kRightTorchLead = 2;
constexpr int kInsideTorchDrop = 10;
// Keeps the light within 16 bits, however many frames the flame has.
constexpr int kMostFlickerSteps = 12;

struct DoorBuild {
  Point trim;
  Point leaf;
  int stepPerTick;
};

// The leaf moves by stepPerTick, so a heavy door is slower: from 0 to 20 takes 4 ticks at 5 a
// tick, but 7 at 3.
DoorBuild BuildOf(const SMapObjectType& door) {
  constexpr DoorBuild kUsual{{43, 43}, {43, 43}, 5};
  constexpr DoorBuild kHeavy{{55, 71}, {43, 71}, 3};
  return door.kind == ObjectKind::HeavyDoor ? kHeavy : kUsual;
}

TorchPair InsideTorches(const SMapObjectType& door) {
  return {0, 1, 2, {door.x1, door.y1 + kInsideTorchDrop}, kRightTorchLead};
}

void PlayAt(const WorldContext& world, std::string_view sound, Point at) {
  if (!sound.empty()) world.sounds.PlaySound(sound, world.playerInWindow.DistanceVolume(at));
}

// The countdown is the world's, not the door's, and CastOnDoor sets it to 10. Ten calls then light
// the leaf, and the eleventh finds 0 and clears DayMark, after which Tick no longer comes here.
// Several marked doors use up the same countdown together.
void FadeGlow(const CellView& view) {
  const bool glows = view.world.glowCountdown != 0;
  if (glows) --view.world.glowCountdown;
  view.instance->Set(InstanceFlag::DayMark, glows);
  view.cell.object.leafGlows = glows;
}

}  // namespace

// Off means shut, and it stays set until the leaf has opened fully. So Opening has to override it:
// the way is free as soon as the door starts to open, and barred as soon as it starts to close.
bool SMapObjectDoor::IsBlocking(const SResourceEx* instance) const {
  return instance != nullptr && (IsOff(instance) || instance->Has(InstanceFlag::Closing)) &&
         !instance->Has(InstanceFlag::Opening);
}

void SMapObjectDoor::Open(const WorldContext& world, const SMapObjectType& type,
                          SResourceEx& instance, Point at) {
  // Tick looks at Opening first, so a Closing left behind would shut the door again once it had
  // opened. Off isn't touched here; TickOpening clears it at the end.
  instance.Clear(InstanceFlag::Closing);
  instance.Set(InstanceFlag::Opening);
  PlayAt(world, type.soundNames[0], at);
}

void SMapObjectDoor::Close(const WorldContext& world, const SMapObjectType& type,
                           SResourceEx& instance, Point at) {
  // With Opening left set, IsBlocking would keep the way free and Tick would go on opening.
  instance.Clear(InstanceFlag::Opening);
  instance.Set(InstanceFlag::Closing);
  PlayAt(world, type.soundNames[1], at);
}

void SMapObjectDoor::BuildCell(const CellView& view) const {
  if (view.at == view.world.playerInWindow.GetPlayerSquare()) {
    view.cell.object.kind = ViewObjectKind::Doorway;
    view.cell.object.parts[0] = {GetPicture(kJambSlot), view.square.objectPalette};
    DrawTorches(view, *this, InsideTorches(*this));
  } else {
    BuildPanel(view);
  }
  SetSymbol(view, IsBetweenWalls(view) ? MapSymbol::DoorInWallAlongX : MapSymbol::DoorInWallAlongY);
}

void SMapObjectDoor::BuildPanel(const CellView& view) const {
  const SMapSquare& square = view.square;
  const DoorBuild build = BuildOf(*this);
  const auto leafPart = [&](uint16_t picture) {
    return ViewPart{picture, square.wallPalette, build.leaf.x, build.leaf.y};
  };
  const bool hasOverlay = square.wallType != nullptr && square.wallType->CountNonEmpty() > 1;

  SViewObject& object = view.cell.object;
  object.kind = ViewObjectKind::Panel;
  object.leafMotion = static_cast<LeafMotion>(DoorExtra::Unpack(square.objectExtra).leafMotion);
  // The flag knows just the two ends, so a door rebuilt in mid-motion starts that motion afresh:
  // an opening one still has Off and gets 0, a closing one gets kLeafFullyOpen.
  object.openAmount = IsOff(view.instance) ? 0 : kLeafFullyOpen;
  object.parts[PanelPart::kTrim] = {GetPicture(kTrimSlot), square.objectPalette, build.trim.x,
                                    build.trim.y};
  object.parts[PanelPart::kLeaf] = leafPart(PictureOf(square.wallType, 0));
  object.parts[PanelPart::kLeafOverlay] = leafPart(hasOverlay ? PictureOf(square.wallType, 1) : 0);
  object.parts[PanelPart::kFrame] = {GetPicture(kFrameSlot), square.objectPalette};
  DrawTorches(view, *this, PanelTorches(*this, kRightTorchLead));
  DrawMechanism(view, false);
}

void SMapObjectDoor::DrawMechanism(const CellView& view, bool turned) const {
  const DoorMechanism mechanism = DoorExtra::Unpack(view.square.objectExtra).mechanism;
  if (x2 == 0 || y2 == 0 || mechanism == DoorMechanism::None) return;
  // The turned handle is what remains when neither test below applies. A Lock shows its keyhole
  // whatever `turned` says.
  int slot = kTurnedHandleSlot;
  if (mechanism == DoorMechanism::Lock) slot = kKeyholeSlot;
  if (mechanism == DoorMechanism::Handle && !turned) slot = kHandleSlot;
  const uint16_t picture = PictureOf(view.world.objectTypes.GetDoorFittings(), slot);
  if (picture != 0) view.cell.object.parts[PanelPart::kMechanism] = {picture, 0, x2, y2};
}

void SMapObjectDoor::UpdateCell(const CellView& view) const {
  if (linkedType == nullptr) return;
  const PlayerInWindow& player = view.world.playerInWindow;
  const bool standsInside = view.at == player.GetPlayerSquare() && !player.IsStepping();
  // BuildCell gives the doorway no frame picture, so a 0 here tells that the record doesn't show
  // the panel.
  if (standsInside || view.cell.object.parts[PanelPart::kFrame].picture == 0) {
    DrawTorches(view, *this, InsideTorches(*this));
    return;
  }
  TorchPair torches = PanelTorches(*this, kRightTorchLead);
  const int frames = linkedType->frameCount1;
  // 3 frames give 3 steps, 8 give 4, and 30 would give 15 but stop at 12.
  torches.flickerSteps = std::min(frames > kFlickerSteps ? frames / 2 : frames, kMostFlickerSteps);
  DrawTorches(view, *this, torches);
}

std::string_view SMapObjectDoor::GetLoopSound(const SoundSource& source) const {
  return TorchSound(source.world, *this);
}

void SMapObjectDoor::Tick(const CellView& view) const {
  if (view.instance == nullptr) return;
  // Motion goes before the glow, so a marked door that moves keeps its mark and fades once it has
  // come to rest.
  if (view.instance->Has(InstanceFlag::Opening)) {
    TickOpening(view);
  } else if (view.instance->Has(InstanceFlag::Closing)) {
    TickClosing(view);
  } else if (view.instance->Has(InstanceFlag::DayMark)) {
    FadeGlow(view);
  }
}

void SMapObjectDoor::TickOpening(const CellView& view) const {
  int& amount = view.cell.object.openAmount;
  if (amount >= kLeafFullyOpen) {
    view.instance->Clear(InstanceFlag::Opening);
    view.instance->Clear(InstanceFlag::Off);
    return;
  }
  // The handle goes by the amount before this tick's move. At 5 a tick it is turned for 0, 5, 10
  // and 15, and back again at 20.
  DrawMechanism(view, amount <= kHandleTurnedOpeningUpTo);
  amount = std::min(amount + BuildOf(*this).stepPerTick, kLeafFullyOpen);
}

void SMapObjectDoor::TickClosing(const CellView& view) const {
  int& amount = view.cell.object.openAmount;
  // Off is set here and not in Close, so until the tick after the leaf has reached 0 the door
  // still counts as open for IsOff.
  if (amount == 0) {
    PlayAt(view.world, "bsnd_ddoorcloseok", view.at);
    view.instance->Clear(InstanceFlag::Closing);
    view.instance->Set(InstanceFlag::Off);
    return;
  }
  DrawMechanism(view, amount > kHandleTurnedClosingAbove);
  amount = std::max(amount - BuildOf(*this).stepPerTick, 0);
}
