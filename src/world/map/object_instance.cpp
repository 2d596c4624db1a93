/*
 * Gives access to the small numbers packed in an instance's lockTrap word and moves the instance
 * to and from its two stored forms. The getters and setters scale strengths by kStrengthStep.
 * Serialize follows the field order of the given version, while SerializeSaved stores just what
 * play can change and leaves out groups that are 0.
 */
#include "world/map/object_instance.h"

#include "core/stream/stream.h"
#include "world/map/bit_field.h"
#include "world/map/presence_mask.h"

namespace {

// The spike fields lie over the bits of lock and trap, so setting one pair spoils the other; an
// instance can use only one of them.
constexpr BitField kLock{6, 4};
constexpr BitField kTrap{10, 4};
constexpr BitField kSpikeDamage{8, 4};
constexpr BitField kSpikePhase{12, 4};

constexpr int kVersionWithLockFirst = 53;
constexpr int kVersionWithSquare = 54;

}  // namespace

void SResourceEx::Set(InstanceFlag flag, bool on) { SetFlag(flags, flag, on); }

int SResourceEx::GetLock() const { return kLock.Get(lockTrap) * kStrengthStep; }
// A strength of 57 is stored as 5 and read back as 50.
void SResourceEx::SetLock(int strength) { kLock.Set(lockTrap, strength / kStrengthStep); }
int SResourceEx::GetTrap() const { return kTrap.Get(lockTrap) * kStrengthStep; }
void SResourceEx::SetTrap(int strength) { kTrap.Set(lockTrap, strength / kStrengthStep); }

int SResourceEx::GetSpikeDamage() const { return kSpikeDamage.Get(lockTrap) * kStrengthStep; }
void SResourceEx::SetSpikeDamage(int damage) { kSpikeDamage.Set(lockTrap, damage / kStrengthStep); }
int SResourceEx::GetSpikePhase() const {
  // Four bits with a sign.
  constexpr int kSignBit = 1 << (kSpikePhase.width - 1);
  const int phase = kSpikePhase.Get(lockTrap);
  // Stored values from 8 up are negative: 13 gives 13 - 16 = -3.
  return phase >= kSignBit ? phase - 2 * kSignBit : phase;
}
void SResourceEx::SetSpikePhase(int phase) { kSpikePhase.Set(lockTrap, phase); }

void SResourceEx::Serialize(SStream& stream, int version) {
  if (version >= kVersionWithLockFirst) stream.Value16(lockTrap);
  stream.Name(name);
  stream.String(text);
  stream.String(scriptName);
  if (version < kVersionWithLockFirst) stream.Value16(lockTrap);
  stream.Value8(id);
  stream.Value8(containerId);
  // An older record leaves x and y as they are, which is kOffTheMap in a new instance.
  if (version >= kVersionWithSquare) {
    stream.Value8(x);
    stream.Value8(y);
  }
  stream.Value8(flags);
}

void SResourceEx::SerializeSaved(SStream& stream) {
  // The bits must stand in the order of the Next calls. An absent group is read as 0 and not as
  // the field's initial value, so an instance with no flags comes back hidden, although a new one
  // is Visible.
  PresenceMask mask(stream, {containerId != 0, lockTrap != 0, flags != 0, state != 0});
  mask.Next(containerId);
  mask.Next(lockTrap);
  mask.Next(flags);
  mask.Next(state);
}
