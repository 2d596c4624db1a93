/*
 * Draws what is fixed to a wall, from torches and windows to signs, chests and shelves, and
 * handles its use. The build methods put the picture at rest into the side record; the update
 * methods replace it with animation frames while the fitting burns or is lit, and otherwise leave
 * it as it is. BuildSide mostly adds a map symbol to what BuildSide2 draws. Flames and windows
 * also raise the light of the cell, which all fittings drawn into that cell share.
 */
#include "world/objects/wall_fittings.h"

#include "core/random/random.h"
#include "world/map/object_instance.h"
#include "world/objects/cell_drawing.h"
#include "world/objects/object_kind_table.h"
#include "world/objects/object_reactions.h"
#include "world/objects/side_drawing.h"
#include "world/roles/object_actions.h"
#include "world/roles/world_time.h"
#include "world/world_context.h"

namespace {

// A decoration at rest shows slot 0, with this one as its second picture.
constexpr int kSecondAtRest = 8;

const SMapObjectType* FixedType(const SideView& view) { return view.square.sideType[view.side]; }

bool IsBurning(const SideView& view) {
  return !IsOff(view.instance) && !IsUnlit(view.world, FixedType(view));
}

// 0 for a run without frames.
uint16_t FrameOfRun(const SideView& view, FrameRun run, int frameCount, uint32_t count) {
  if (frameCount == 0) return 0;
  return SidePicture(view, run.firstSlot + static_cast<int>(count % frameCount));
}

void UseContainer(ObjectEvent& event) {
  if (event.trigger != Trigger::Use) return;
  // Set before the container opens and whatever comes of it, so any use counts as a change.
  event.changed = true;
  event.world.objectActions.OpenContainer(event.map, event.instance);
}

}  // namespace

void AnimatedFitting::Place(SResourceEx& instance) const { instance.lockTrap |= initByte; }

// Both views of the side animate alike; GetLoopSound2 does the same for the sound.
void AnimatedFitting::UpdateSide2(const SideView& view) const { UpdateSide(view); }

std::string_view AnimatedFitting::GetLoopSound(const SoundSource& source) const {
  return SoundWhileBurning(*this, source);
}

std::string_view AnimatedFitting::GetLoopSound2(const SoundSource& source) const {
  return GetLoopSound(source);
}

void SMapObjectWallDecor::BuildSide(const SideView& view) const {
  BuildSide2(view);
  SetSymbol(view, MapSymbol::WallDecor);
}

void SMapObjectWallDecor::BuildSide2(const SideView& view) const {
  DrawOnWall(view, WallPlace(*this), SidePicture(view, 0), SidePicture(view, kSecondAtRest));
}

void SMapObjectWallDecor::UpdateSide(const SideView& view) const {
  // Both runs need frames here, because a decoration on a wall is drawn from a pair of pictures.
  if (!IsBurning(view) || frameCount1 == 0 || frameCount2 == 0) return;
  AddFlameLight(view.cell, view.world.random);
  // The torches of one square burn out of step.
  const uint32_t count = view.world.time.GetSideFrame() + OppositeSide(view.side);
  DrawOnWall(view, WallPlace(*this), FrameOfRun(view, kDecorRuns[0], frameCount1, count),
             FrameOfRun(view, kDecorRuns[1], frameCount2, count));
}

void SMapObjectWallDecor::HandleEvent(ObjectEvent& event) const {
  // The passage comes first; the text is shown only if UseAsPassage returns false.
  if (event.trigger == Trigger::Use && !UseAsPassage(*this, event)) ShowInstanceText(event);
}

void SMapObjectWallFloorDecor::BuildSide(const SideView& view) const {
  BuildSide2(view);
  SetSymbol(view, MapSymbol::WallFloorDecor);
}

void SMapObjectWallFloorDecor::BuildSide2(const SideView& view) const {
  DrawOnFloor(view, *this, SidePicture(view, 0), SidePicture(view, kSecondAtRest));
}

void SMapObjectWallFloorDecor::UpdateSide(const SideView& view) const {
  // Only the first run is required. With no frames in the second, FrameOfRun gives 0, and
  // DrawOnFloor then draws a standing picture instead of a flat one.
  if (!IsBurning(view) || frameCount1 == 0) return;
  // Something like a fountain may animate without giving light, so the light depends on the type.
  if (IsNightLight(FixedType(view))) AddFlameLight(view.cell, view.world.random);
  const uint32_t count = view.world.time.GetSideFrame();
  DrawOnFloor(view, *this, FrameOfRun(view, kDecorRuns[0], frameCount1, count),
              FrameOfRun(view, kDecorRuns[1], frameCount2, count));
}

void SMapObjectWallFloorDecor::HandleEvent(ObjectEvent& event) const {
  if (event.trigger == Trigger::Use) UseAsPassage(*this, event);
}

void SMapObjectCityWindow::BuildSide(const SideView& view) const {
  BuildSide2(view);
  SetSymbol(view, MapSymbol::CityWindow);
}

void SMapObjectCityWindow::BuildSide2(const SideView& view) const {
  DrawOnWall(view, WallPlace(*this), SidePicture(view, 0), SidePicture(view, 1));
}

// The two views differ only in the base light: one and a half times the normal light here, twice
// in UpdateSide2.
void SMapObjectCityWindow::UpdateSide(const SideView& view) const {
  Flicker(view, kNormalLight + kNormalLight / 2);
}

void SMapObjectCityWindow::UpdateSide2(const SideView& view) const {
  Flicker(view, 2 * kNormalLight);
}

void SMapObjectCityWindow::Flicker(const SideView& view, int firstLight) const {
  if (IsOff(view.instance) || IsDaylit(view.world) || frameCount1 == 0 || frameCount2 == 0) return;
  // The two frames are drawn independently, so the pictures of the pair need not match in step.
  const int frame = view.world.random.Next(frameCount1);
  const int secondFrame = view.world.random.Next(frameCount2);
  if (IsNightLight(FixedType(view))) {
    // Only a cell still at normal light gets the base. A second window finds a raised value and
    // just adds its flicker.
    if (view.cell.light == kNormalLight) view.cell.light = firstLight;
    // Earlier frames are brighter: of 4 frames, frame 0 adds 16 times the smallest flicker and
    // frame 3 adds twice.
    view.cell.light += kSmallestFlicker << (frameCount1 - frame);
  }
  DrawOnWall(view, WallPlace(*this), SidePicture(view, kWindowRuns[0].firstSlot + frame),
             SidePicture(view, kWindowRuns[1].firstSlot + secondFrame));
}

void SMapObjectSign::BuildSide(const SideView& view) const {
  // Taken from this type and not through SidePicture, since the type fixed to the side may be
  // another one.
  const uint16_t picture = GetPicture(0);
  if (FixedType(view) == this) {
    DrawOnFloor(view, *this, picture);
  } else {
    // As a face the sign takes the palette of side2 and leaves the decoration of the record
    // untouched.
    SideRecord(view).face = {FloorPoint(view, *this, picture), picture,
                             view.square.side2Palette[view.side]};
  }
}

void SMapObjectContainer::BuildSide(const SideView& view) const {
  // No second picture is passed, so the chest stands on the floor and its y is scaled to keep it
  // inside the square.
  DrawOnFloor(view, *this, SidePicture(view, 0));
  SetSymbol(view, MapSymbol::Container);
}

void SMapObjectContainer::HandleEvent(ObjectEvent& event) const { UseContainer(event); }

void SMapObjectShelf::BuildSide(const SideView& view) const {
  DrawOnWall(view, WallPlace(*this), SidePicture(view, 0), SidePicture(view, 1));
  SetSymbol(view, MapSymbol::Shelf);
}

void SMapObjectShelf::HandleEvent(ObjectEvent& event) const { UseContainer(event); }
