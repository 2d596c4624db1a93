/*
 * Holds the steps that map objects share to fill the view record of their square: picking a
 * picture, placing it, setting the map symbol and adding light. The functions keep no state of
 * their own; they write through the view or cell passed in, and read time and surroundings from
 * the world.
 */
#include "world/objects/cell_drawing.h"

#include "core/random/random.h"
#include "data/roles/player_surroundings.h"
#include "world/map/object_instance.h"
#include "world/roles/window_view.h"
#include "world/roles/world_time.h"
#include "world/world_context.h"

uint16_t ObjectPicture(const CellView& view, int slot) {
  return PictureOf(view.square.objectType, slot);
}

uint16_t CurrentFrame(const WorldContext& world, const SMapObjectType* type, int ahead) {
  return type != nullptr ? type->GetFrame(world.time.GetObjectFrame() + ahead) : 0;
}

void SetSymbol(const CellView& view, MapSymbol symbol) {
  view.cell.object.mapPicture = static_cast<uint16_t>(symbol);
}

void DrawCentred(const CellView& view, ViewObjectKind kind, uint16_t picture) {
  view.cell.object.kind = kind;
  view.cell.object.parts[0] = {picture, view.square.objectPalette, kSquareCentre, kSquareCentre};
}

bool IsBetweenWalls(const CellView& view) {
  const auto isWall = [&](int dx) {
    // Beyond the window there is no square, which counts as no wall.
    const SMapSquare* square = view.world.window.GetSquare(view.at + Point{dx, 0});
    return square != nullptr && IsKind(square->objectType, ObjectKind::Wall);
  };
  return isWall(-1) && isWall(1);
}

bool IsDaylit(const WorldContext& world) {
  return world.surroundings.IsOutdoors() && !world.surroundings.IsNight();
}

bool IsUnlit(const WorldContext& world, const SMapObjectType* type) {
  return IsNightLight(type) && IsDaylit(world);
}

std::string_view SoundWhileBurning(const SMapObjectType& type, const SoundSource& source) {
  if (IsOff(source.instance) || IsUnlit(source.world, &type)) return {};
  return type.soundNames[0];
}

void AddFlameLight(SViewCell2& cell, SRandom& random) {
  // After the first flame the light no longer equals kNormalLight, so later ones add just their
  // waver of 16, 32 or 64.
  if (cell.light == kNormalLight) cell.light = 2 * kNormalLight;
  cell.light += kSmallestFlicker << random.Next(kFlickerSteps);
}
