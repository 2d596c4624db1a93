/*
 * Draws stairs, holes and teleports and sends the player through them. Each class picks its
 * pictures from the state of its instance when a cell is built, and HandleEvent reads the same
 * state to choose the move that it hands to OfferPassage. Stairs answer to use, the other two to
 * being stepped on. What changes from frame to frame is drawn by UpdateCell, which BuildCell also
 * calls for stairs and teleports.
 */
#include "world/objects/passages.h"

#include "core/resources/resource_dir.h"
#include "world/map/object_instance.h"
#include "world/objects/cell_drawing.h"
#include "world/objects/object_reactions.h"
#include "world/objects/torch_pair.h"
#include "world/roles/world_time.h"
#include "world/world_context.h"

namespace {

constexpr int kSurroundSlot = 0;
constexpr int kStepsUpSlot = 1;
constexpr int kStepsDownSlot = 2;
constexpr Point kStepsPlace{44, 44};

// Only bit 0 counts, so a lockTrap of 2 leads up and 3 leads down. A stair without an instance
// leads up.
bool LeadsDown(const SResourceEx* stair) { return stair != nullptr && (stair->lockTrap & 1) != 0; }

// Runs to and fro over the slots from 1 to `frames`.
int SwingingSlot(uint32_t count, int frames) {
  // One frame would make the period 0 and the remainder below undefined. No frames give slot 0,
  // the picture at rest.
  if (frames <= 1) return frames;
  const int period = 2 * frames - 2;
  const int step = static_cast<int>(count % period);
  // With 4 frames the period is 6, and steps 0 to 5 show slots 1, 2, 3, 4, 3, 2; neither end is
  // shown twice in a row.
  return (step < frames ? step : period - step) + 1;
}

}  // namespace

bool SMapObjectStair::IsBlocking(const SResourceEx* /*instance*/) const { return true; }

void SMapObjectStair::BuildCell(const CellView& view) const {
  SViewObject& object = view.cell.object;
  const PaletteId palette = view.square.objectPalette;
  const int steps = LeadsDown(view.instance) ? kStepsDownSlot : kStepsUpSlot;
  object.kind = ViewObjectKind::Panel;
  object.parts[PanelPart::kLeaf] = {ObjectPicture(view, steps), palette, kStepsPlace.x,
                                    kStepsPlace.y};
  object.parts[PanelPart::kFrame] = {ObjectPicture(view, kSurroundSlot), palette};
  SetSymbol(view,
            IsBetweenWalls(view) ? MapSymbol::StairInWallAlongX : MapSymbol::StairInWallAlongY);
  // Puts the torches into the new cell at once instead of at the next frame.
  UpdateCell(view);
}

void SMapObjectStair::UpdateCell(const CellView& view) const {
  DrawTorches(view, *this, PanelTorches(*this, 1));
}

std::string_view SMapObjectStair::GetLoopSound(const SoundSource& source) const {
  return TorchSound(source.world, *this);
}

void SMapObjectStair::HandleEvent(ObjectEvent& event) const {
  if (event.trigger != Trigger::Use) return;
  OfferPassage(event, LeadsDown(event.instance) ? MoveMode::StairDown : MoveMode::StairUp);
}

void SMapObjectHole::BuildCell(const CellView& view) const {
  // A hanging one shows slot 0 whatever its state, and gets no symbol on the automap.
  if (Has(PlacementBit::Hanging)) {
    DrawCentred(view, ViewObjectKind::Hanging, ObjectPicture(view, 0));
    return;
  }
  DrawCentred(view, ViewObjectKind::Standing, ObjectPicture(view, IsOff(view.instance) ? 0 : 1));
  SetSymbol(view, MapSymbol::Hole);
}

void SMapObjectHole::HandleEvent(ObjectEvent& event) const {
  if (event.trigger != Trigger::StepOn || !Has(PlacementBit::Passage)) return;
  // When off, the mode depends on whether a question was asked; when on, it is LadderDown either
  // way.
  if (IsOff(event.instance)) {
    OfferPassage(event, {.unasked = MoveMode::Hole, .asked = MoveMode::Fall});
  } else {
    OfferPassage(event, MoveMode::LadderDown);
  }
}

void SMapObjectTeleport::BuildCell(const CellView& view) const { UpdateCell(view); }

void SMapObjectTeleport::UpdateCell(const CellView& view) const {
  const WorldContext& world = view.world;
  const bool isOff = IsOff(view.instance);
  // frameCount1 leaves out slot 0, so with 5 slots the animation runs over 1 to 4.
  const uint16_t picture =
      ObjectPicture(view, isOff ? 0 : SwingingSlot(world.time.GetObjectFrame(), frameCount1));
  DrawCentred(view, ViewObjectKind::Standing, picture);
  SetSymbol(view, MapSymbol::Teleport);
  if (isOff) return;

  if (!IsDaylit(world)) AddFlameLight(view.cell, world.random);
  // On a teleport's square, the wall type and wall palette supply the glow.
  const uint16_t glow = CurrentFrame(world, view.square.wallType);
  const Size size = world.resources.GetEntrySize(picture);
  const Size glowSize = world.resources.GetEntrySize(glow);
  // Centred across the picture, with its lower edge y1 rows above the picture's. For a picture of
  // 100 by 80, a glow of 40 by 30 and a y1 of 10, the place is 30, 40.
  view.cell.object.parts[1] = {glow, view.square.wallPalette, (size.width - glowSize.width) / 2,
                               size.height - y1 - glowSize.height};
}

std::string_view SMapObjectTeleport::GetLoopSound(const SoundSource& source) const {
  if (IsOff(source.instance) || frameCount1 == 0) return {};
  return soundNames[0];
}

void SMapObjectTeleport::HandleEvent(ObjectEvent& event) const {
  // Arrive is in the kind's mask too, but has no effect here.
  if (event.trigger == Trigger::StepOn && !IsOff(event.instance)) {
    OfferPassage(event, MoveMode::Teleport);
  }
}
