/*
 * Turns the types and palettes of a square into the parts of its view record. The cell methods
 * write view.cell.object, while the wall overlay writes the face of one side through SideRecord.
 * Floor decoration lets its update method choose the picture for the first build too, so both
 * follow one rule. Its commands try the item pile under the player before they reach the base
 * class.
 */
#include "world/objects/walls_and_floors.h"

#include "world/map/map.h"
#include "world/objects/cell_drawing.h"
#include "world/objects/object_reactions.h"
#include "world/objects/side_drawing.h"
#include "world/roles/window_view.h"
#include "world/world_context.h"

namespace {

ViewPart FirstPicture(const SMapObjectType* type, PaletteId palette) {
  return {PictureOf(type, 0), palette};
}

// Where the square has no wallType, kRoof is left as it was.
void DrawBlock(const SquareLayer& square, SViewObject& object) {
  object.kind = ViewObjectKind::Block;
  object.parts[BlockPart::kWall] = FirstPicture(square.objectType, square.objectPalette);
  if (square.wallType != nullptr) {
    object.parts[BlockPart::kRoof] = FirstPicture(square.wallType, square.wallPalette);
  }
}

}  // namespace

bool SMapObjectWall::IsBlocking(const SResourceEx* instance) const { return IsShown(instance); }

void SMapObjectWall::BuildCell(const CellView& view) const {
  DrawBlock(view.square, view.cell.object);
  SetSymbol(view, MapSymbol::Wall);
}

void SMapObjectWall::BuildCell2(const UpperCellView& view) const {
  DrawBlock(view.square, view.cell.object);
  const SMap* map = view.world.window.GetCurrentMap();
  // The map's ceiling is stored in the square itself, so this must come before the underside takes
  // its picture, and later readers of the square find it too.
  if (view.square.floorType == nullptr && map != nullptr) view.square.floorType = map->ceilingType;
  view.cell.object.parts[BlockPart::kUnderside] =
      FirstPicture(view.square.floorType, view.square.floorPalette);
}

void SMapObjectWallLine::BuildSide(const SideView& view) const {
  // The whole face is replaced, so a field not named here falls back to its default.
  SideRecord(view).face = {.picture = PictureOf(view.square.side2Type[view.side], 0),
                           .palette = view.square.side2Palette[view.side],
                           .painted = true};
}

void SMapObjectWallLine::BuildSide2(const SideView& view) const { BuildSide(view); }

void SMapObjectTexture::BuildCell2(const UpperCellView& view) const {
  SViewObject& object = view.cell.object;
  object.kind = ViewObjectKind::Ceiling;
  object.parts[0] = FirstPicture(view.square.floorType, view.square.floorPalette);
  object.parts[1] = FirstPicture(view.square.objectType, view.square.objectPalette);
}

void SMapObjectFootbridge::BuildCell2(const UpperCellView& view) const {
  view.cell.object.kind = ViewObjectKind::Footbridge;
  view.cell.object.parts[0] = FirstPicture(view.square.objectType, view.square.objectPalette);
}

void SMapObjectTextureDecor::BuildCell(const CellView& view) const {
  view.cell.object.kind = ViewObjectKind::FloorDecoration;
  UpdateCell(view);
  SetSymbol(view, MapSymbol::FloorDecoration);
}

void SMapObjectTextureDecor::UpdateCell(const CellView& view) const {
  const uint16_t picture = IsOff(view.instance) ? ObjectPicture(view, 0)
                                                : CurrentFrame(view.world, view.square.objectType);
  view.cell.object.parts[0] = {picture, view.square.objectPalette};
}

std::string_view SMapObjectTextureDecor::GetLoopSound(const SoundSource& source) const {
  const SMapObjectType* drawn = source.square.objectType;
  // Only a type with several frames has a loop: with frameCount1 at 1 the answer is empty, at 2 it
  // is soundNames[0].
  if (IsOff(source.instance) || drawn == nullptr || drawn->frameCount1 <= 1) return {};
  return soundNames[0];
}

void SMapObjectTextureDecor::ExecCommand(const ObjectTarget& target, CommandCall& call) const {
  const WindowView& window = target.world.window;
  const SMapSquare* underfoot = window.GetSquare(target.world.playerInWindow.GetPlayerSquare());
  // Without a square the pile is null and is handed on as such; the base class gets the command
  // only when ExecItemCommand answers false.
  SItemContainer* pile = underfoot ? target.map.FindContainerById(underfoot->containerId) : nullptr;
  if (!ExecItemCommand(target.world, pile, call)) SMapObjectType::ExecCommand(target, call);
}
