/*
 * Draws levers, secret switches and pressure plates, and reports their changes through
 * event.changed. The Off flag of the instance is the whole state: Place sets it, Flip inverts it
 * on use, and the build methods choose pictures by it.
 */
#include "world/objects/switches.h"

#include "world/map/object_instance.h"
#include "world/objects/cell_drawing.h"
#include "world/objects/object_reactions.h"
#include "world/objects/side_drawing.h"

namespace {

// A lever's two second pictures, and a secret switch's one, follow the pictures for on and off.
constexpr int kFirstSecondPicture = 2;

// The old state picks the sound: a switch that was off plays onSound. Without an instance there is
// no state to flip, and nothing happens.
void Flip(ObjectEvent& event, std::string_view onSound, std::string_view offSound) {
  if (event.trigger != Trigger::Use || event.instance == nullptr) return;
  const bool wasOff = IsOff(event.instance);
  event.instance->Set(InstanceFlag::Off, !wasOff);
  PlayNearSound(event.world, wasOff ? onSound : offSound);
  event.changed = true;
}

}  // namespace

void SwitchObject::Place(SResourceEx& instance) const { instance.Set(InstanceFlag::Off); }

void SMapObjectLever::BuildSide(const SideView& view) const {
  // On uses slots 0 and 2, off uses 1 and 3.
  const int slot = IsOff(view.instance) ? 1 : 0;
  DrawOnWall(view, WallPlace(*this), SidePicture(view, slot),
             SidePicture(view, kFirstSecondPicture + slot));
  SetSymbol(view, MapSymbol::Lever);
}

void SMapObjectLever::HandleEvent(ObjectEvent& event) const {
  Flip(event, "bsnd_switchlargeon", "bsnd_switchlargeoff");
}

void SMapObjectSecretSwitch::BuildSide(const SideView& view) const {
  // The order is the reverse of the lever's: slot 0 is off. Both states share slot 2 as second
  // picture.
  DrawOnWall(view, WallPlace(*this), SidePicture(view, IsOff(view.instance) ? 0 : 1),
             SidePicture(view, kFirstSecondPicture));
}

void SMapObjectSecretSwitch::HandleEvent(ObjectEvent& event) const {
  Flip(event, "bsnd_switchsecreton", "bsnd_switchsecretoff");
}

void SMapObjectFloorSwitch::BuildCell(const CellView& view) const {
  DrawCentred(view, ViewObjectKind::Standing, ObjectPicture(view, IsOff(view.instance) ? 1 : 0));
  SetSymbol(view, MapSymbol::FloorSwitch);
}

void SMapObjectFloorSwitch::HandleEvent(ObjectEvent& event) const {
  // Reports the step but leaves the Off flag alone.
  if (event.trigger == Trigger::StepOn || event.trigger == Trigger::StepOff) event.changed = true;
}
