#pragma once

#include <cstdint>
#include <string_view>

#include "graphics/view/view_records.h"
#include "world/objects/map_object_type.h"
#include "world/objects/map_symbol.h"

class SRandom;

// What the classes that stand on a square share when they fill its view record.

// A picture of the square's object type.
uint16_t ObjectPicture(const CellView& view, int slot);
// The frame that an animated type shows now, or `ahead` frames later; 0 without a type.
uint16_t CurrentFrame(const WorldContext& world, const SMapObjectType* type, int ahead = 0);

void SetSymbol(const CellView& view, MapSymbol symbol);
// The object's first part, in its palette and the middle of the square.
void DrawCentred(const CellView& view, ViewObjectKind kind, uint16_t picture);
// Whether there is a wall both to the east and to the west.
bool IsBetweenWalls(const CellView& view);

// Out of doors by day, when lamps are out.
bool IsDaylit(const WorldContext& world);
inline bool IsNightLight(const SMapObjectType* type) {
  return type != nullptr && type->Has(PlacementBit::NightLight);
}
// The type burns only at night, and it is not dark here.
bool IsUnlit(const WorldContext& world, const SMapObjectType* type);
// The type's first sound, unless the object is switched off or unlit.
std::string_view SoundWhileBurning(const SMapObjectType& type, const SoundSource& source);

// A flame wavers by one of so many steps, each twice the one before.
inline constexpr int kFlickerSteps = 3;
inline constexpr int kSmallestFlicker = 0x10;
// The first flame on a square doubles its light, and each makes it waver.
void AddFlameLight(SViewCell2& cell, SRandom& random);
