/*
 * Gives three obstacles their look and effect: floor spikes, a web and a field of force. The
 * spikes run on a phase number kept in the instance: HandleEvent sets it to 1 and deals the
 * damage, then each UpdateCell draws one phase and moves on, until the player leaves the square or
 * the last phase resets it to 0. The web and the field are flat planes that bar the way while they
 * are switched on and shown, and the lowest bit of the square's extra data gives their direction.
 */
#include "world/objects/hazards.h"

#include <array>

#include "data/player/player.h"
#include "world/map/object_instance.h"
#include "world/objects/cell_drawing.h"
#include "world/objects/object_reactions.h"
#include "world/roles/window_view.h"
#include "world/world_context.h"

namespace {

// The spikes shoot up in the first phase, and sink back until the last.
constexpr int kFirstPhase = 1;
constexpr int kRestingPhase = 7;  // The spikes are down again.
constexpr int kFirstElevation = -8000;
// Phase 1 stands at -8000, and phases 2 to 6 go from -10000 down to -30000. Phase 7 would give
// -35000, which 16 bits can't hold, but UpdateCell ends the run before drawing it.
constexpr int kElevationPerPhase = -5000;

// For each way that the player can face, so that the spikes stand in a row across the view.
constexpr std::array<std::array<Point, 4>, 4> kSpikePlaces{{
    {{{14000, 18000}, {26000, 25000}, {40000, 19000}, {52000, 22000}}},
    {{{18000, 14000}, {25000, 26000}, {19000, 40000}, {22000, 52000}}},
    {{{51536, 47536}, {39536, 40536}, {25536, 46536}, {13536, 43536}}},
    {{{47536, 51536}, {40536, 39536}, {46536, 25536}, {43536, 13536}}},
}};

void DrawSpikes(const CellView& view, int phase) {
  SViewObject& object = view.cell.object;
  object.kind = ViewObjectKind::Trap;
  // A word of the view record.
  object.elevation =
      phase == kFirstPhase ? kFirstElevation : static_cast<int16_t>(kElevationPerPhase * phase);
  // The facing serves as an index, so it has to be 0..3.
  const auto& places = kSpikePlaces[view.world.surroundings.GetFacing()];
  for (size_t i = 0; i < places.size(); ++i) {
    object.parts[i] = {ObjectPicture(view, 1), view.square.objectPalette, places[i].x, places[i].y};
  }
}

bool IsUnderPlayer(const CellView& view) {
  return view.at == view.world.playerInWindow.GetPlayerSquare();
}

bool IsPlaneInTheWay(const SResourceEx* instance) { return !IsOff(instance) && IsShown(instance); }

void OrientPlane(const CellView& view, MapSymbol alongX, MapSymbol alongY) {
  view.cell.object.runsAlongX = (view.square.objectExtra & 1) != 0;
  SetSymbol(view, view.cell.object.runsAlongX ? alongX : alongY);
}

}  // namespace

void SMapObjectTrap::BuildCell(const CellView& view) const {
  // DrawCentred sets just the kind and the first part. Without this reset the other three spikes
  // and the elevation would stay in the record.
  view.cell.object = {};
  DrawCentred(view, ViewObjectKind::Trap, ObjectPicture(view, 0));
  SetSymbol(view, MapSymbol::Trap);
}

void SMapObjectTrap::UpdateCell(const CellView& view) const {
  const int phase = view.instance != nullptr ? view.instance->GetSpikePhase() : 0;
  // This also covers a missing instance, so the lines below can use it.
  if (phase == 0) return;
  if (!IsUnderPlayer(view) || phase == kRestingPhase) {
    view.instance->SetSpikePhase(0);
    BuildCell(view);
    return;
  }
  if (phase == kFirstPhase) PlayNearSound(view.world, "bsnd_trapback");
  DrawSpikes(view, phase);
  view.instance->SetSpikePhase(phase + 1);
}

void SMapObjectTrap::HandleEvent(ObjectEvent& event) const {
  if (event.trigger != Trigger::StepOn || event.instance == nullptr || IsOff(event.instance))
    return;
  SPlayer& player = event.world.player;
  event.instance->SetSpikePhase(kFirstPhase);
  const int damage = player.PierceArmor(event.instance->GetSpikeDamage(), player.GetArmorClass());
  // Armour can take up the whole blow; the spikes still rise and sound.
  if (damage > 0) player.TakeDamage(damage, PlayerView::kNoSide);
  PlayNearSound(event.world, "bsnd_trap");
}

bool SMapObjectWeb::IsBlocking(const SResourceEx* instance) const {
  return IsPlaneInTheWay(instance);
}

void SMapObjectWeb::BuildCell(const CellView& view) const {
  if (IsUnderPlayer(view)) return;
  // A torn web is still drawn, with the picture in slot 1.
  DrawCentred(view, ViewObjectKind::ForcePlane, ObjectPicture(view, IsOff(view.instance) ? 1 : 0));
  OrientPlane(view, MapSymbol::WebAlongX, MapSymbol::WebAlongY);
}

void SMapObjectWeb::HandleEvent(ObjectEvent& event) const {
  if (event.trigger != Trigger::Hit || event.instance == nullptr) return;
  // From now on IsBlocking leaves the way free.
  event.instance->Set(InstanceFlag::Off);
  event.changed = true;
}

bool SMapObjectWallOfForce::IsBlocking(const SResourceEx* instance) const {
  return IsPlaneInTheWay(instance);
}

void SMapObjectWallOfForce::BuildCell(const CellView& view) const {
  if (IsOff(view.instance)) return;
  OrientPlane(view, MapSymbol::ForceAlongX, MapSymbol::ForceAlongY);
  // UpdateCell draws the first frame too, so building and animating pick the picture in the same
  // way.
  UpdateCell(view);
}

void SMapObjectWallOfForce::UpdateCell(const CellView& view) const {
  if (IsPlaneInTheWay(view.instance)) {
    DrawCentred(view, ViewObjectKind::ForcePlane, CurrentFrame(view.world, view.square.objectType));
  }
}

std::string_view SMapObjectWallOfForce::GetLoopSound(const SoundSource& source) const {
  if (IsOff(source.instance)) return {};
  return soundNames[0];
}
