/*
 * Lays two flames over a picture that is already in the view record and adds their flickering
 * light to the cell. Drawing and sound share one test, so they start and stop together.
 */
#include "world/objects/torch_pair.h"

#include "core/random/random.h"
#include "core/resources/resource_dir.h"
#include "world/world_context.h"

namespace {

constexpr int kTorchLight = 0x40;

bool AreBurning(const WorldContext& world, const SMapObjectType& type) {
  return type.linkedType != nullptr && !IsDaylit(world);
}

}  // namespace

TorchPair PanelTorches(const SMapObjectType& type, int rightLead) {
  return {PanelPart::kFrame,
          PanelPart::kLeftLight,
          PanelPart::kRightLight,
          {type.x0, type.y0},
          rightLead};
}

void DrawTorches(const CellView& view, const SMapObjectType& type, const TorchPair& torches) {
  const WorldContext& world = view.world;
  if (!AreBurning(world, type)) return;
  auto& parts = view.cell.object.parts;
  const uint16_t flame = CurrentFrame(world, type.linkedType);
  // The frame part must be filled before this call, as its width places the right flame. With a
  // frame of 200, a left x of 20 and a flame of 30, the right one starts at 150, leaving 20 on its
  // far side.
  const int rightX = world.resources.GetEntrySize(parts[torches.framePart].picture).width -
                     torches.left.x - world.resources.GetEntrySize(flame).width;
  parts[torches.leftPart] = {flame, 0, torches.left.x, torches.left.y};
  parts[torches.rightPart] = {CurrentFrame(world, type.linkedType, torches.rightLead), 0, rightX,
                              torches.left.y};
  // Each random step doubles the flicker.
  view.cell.light += kTorchLight + (kSmallestFlicker << world.random.Next(torches.flickerSteps));
}

std::string_view TorchSound(const WorldContext& world, const SMapObjectType& type) {
  return AreBurning(world, type) ? "bsnd_fire" : "";
}
