/*
 * Turns the state of the keys, or of the Tapwave controls where there is a handle, into at most
 * one bound key per poll. The first active input in table order gives an entry number, the
 * preferences map that to a Key, and `Poll` then limits how often it is passed on.
 */
#include "app/loop/key_poller.h"

#include <algorithm>
#include <array>
#include <utility>

#include "app/device/tapwave_format.h"
#include "core/preferences/preferences.h"
#include "platform/handheld.h"

namespace {

constexpr uint32_t kReadInterval = 100;
constexpr uint32_t kRepeatInterval = 200;

// In the order of KeyEntry. Of several keys that are down, the first counts.
constexpr std::array kEntryBits{
    kKeyBitPageUp | kKeyBitRockerUp,
    kKeyBitPageDown | kKeyBitRockerDown,
    kKeyBitNavLeft | kKeyBitRockerLeft,
    kKeyBitNavRight | kKeyBitRockerRight,
    kKeyBitRockerCentre,
    kKeyBitApp1,
    kKeyBitApp2,
    kKeyBitApp3,
    kKeyBitApp4,
};

// Of several inputs that are active, the first counts.
constexpr std::pair<TapwaveInputCode, TapwaveKeyEntry> kTapwaveEntries[] = {
    {TapwaveInputCode::NavUp, TapwaveKeyEntry::NavUp},
    {TapwaveInputCode::NavDown, TapwaveKeyEntry::NavDown},
    {TapwaveInputCode::NavLeft, TapwaveKeyEntry::NavLeft},
    {TapwaveInputCode::NavRight, TapwaveKeyEntry::NavRight},
    {TapwaveInputCode::Function, TapwaveKeyEntry::Function},
    {TapwaveInputCode::LeftTrigger, TapwaveKeyEntry::LeftTrigger},
    {TapwaveInputCode::RightTrigger, TapwaveKeyEntry::RightTrigger},
    {TapwaveInputCode::ActionBlue, TapwaveKeyEntry::Blue},
    {TapwaveInputCode::ActionYellow, TapwaveKeyEntry::Yellow},
    {TapwaveInputCode::ActionGreen, TapwaveKeyEntry::Green},
    {TapwaveInputCode::ActionRed, TapwaveKeyEntry::Red},
    {TapwaveInputCode::NavPress, TapwaveKeyEntry::NavPress},
};

std::optional<size_t> ReadKeyEntry(EventManager& events) {
  const uint32_t bits = events.KeyCurrentState();
  const auto found = std::ranges::find_if(kEntryBits, [&](uint32_t mask) { return bits & mask; });
  if (found == kEntryBits.end()) return std::nullopt;
  // The position in the table is the entry number: with page up and the first application key both
  // down, the answer is 0.
  return found - kEntryBits.begin();
}

std::optional<size_t> ReadTapwaveEntry(TapwaveInput& input, TapwaveInputHandle handle) {
  std::array<uint32_t, kTapwaveInputTemplate.size()> record{};
  // A failed poll counts as no input.
  if (input.TapwaveInputPoll(handle, record) != SysError::None) return std::nullopt;
  for (const auto& [code, entry] : kTapwaveEntries) {
    // A field's place in the record is its code's place in the template, which differs from the
    // order here: NavUp is checked first but read from field 6.
    const auto field =
        std::ranges::find(kTapwaveInputTemplate, code) - kTapwaveInputTemplate.begin();
    if (record.at(field) != 0) return static_cast<size_t>(entry);
  }
  return std::nullopt;
}

}  // namespace

Key KeyPoller::Poll(uint32_t now, const SPreferences& preferences, bool repeatsAtOnce) {
  // Unsigned subtraction keeps the elapsed time right when the clock wraps past zero.
  if (now - lastRead_ < kReadInterval) return Key::None;
  const Key key = ReadBoundKey(preferences);
  // Leaves `lastRead_` alone, so the next poll may read again at once. `lastKey_` stays too, so a
  // key let go and pressed again is still held to the repeat interval.
  if (key == Key::None) return Key::None;
  handheld_.events.EvtResetAutoOffTimer();
  lastRead_ = now;

  const bool mustWait = key == lastKey_ && !repeatsAtOnce && !tapwaveInput_;
  // A key dispatched at 1000 and still held is read at 1100 but held back, as 100 is below 200; at
  // 1200 it is dispatched again. With Tapwave controls, or when keys repeat at once, it would
  // already act at 1100.
  if (mustWait && now - lastDispatch_ < kRepeatInterval) return Key::None;
  lastKey_ = key;
  lastDispatch_ = now;
  return key;
}

Key KeyPoller::ReadBoundKey(const SPreferences& preferences) {
  if (tapwaveInput_) {
    const auto entry = ReadTapwaveEntry(handheld_.tapwaveInput, *tapwaveInput_);
    // Tapwave entries are looked up in the Portrait bindings whatever the preferred orientation.
    return entry ? preferences.Keys(Orientation::Portrait).Get(*entry) : Key::None;
  }
  const auto entry = ReadKeyEntry(handheld_.events);
  return entry ? preferences.Keys(preferences.orientation).Get(*entry) : Key::None;
}
