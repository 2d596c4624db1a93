#pragma once

#include <cstddef>
#include <string_view>

#include "world/objects/cell_drawing.h"

// The two lights on either side of a door or a stair. Their frames are the linked type's.
struct TorchPair {
  size_t framePart;  // The part of the view record whose picture they are laid over.
  size_t leftPart;
  size_t rightPart;
  Point left;     // The right one mirrors this place.
  int rightLead;  // In frames.
  int flickerSteps = kFlickerSteps;
};

// Those of a door or a stair that is seen from outside.
TorchPair PanelTorches(const SMapObjectType& type, int rightLead);

// These do nothing, and are silent, while the lights do not burn.
void DrawTorches(const CellView& view, const SMapObjectType& type, const TorchPair& torches);
std::string_view TorchSound(const WorldContext& world, const SMapObjectType& type);
