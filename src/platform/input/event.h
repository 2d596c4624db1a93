#pragma once

#include <cstdint>

enum class EventKind : uint16_t {
  Nil = 0,
  PenDown = 1,
  PenUp = 2,
  PenMove = 3,
  KeyDown = 4,
  AppStop = 22,
  Sleep = 0x5000,
  WakeUp = 0x5001,
};

// The characters of key-down events.
enum class EventCharacter : uint16_t {
  None = 0,
  PowerOff = 0x011E,
  HardKey = 0x0204,  // Any button but power.
  HardPower = 0x0208,
};

struct SystemEvent {
  EventKind kind = EventKind::Nil;
  EventCharacter character = EventCharacter::None;
};

// In standard coordinates, which are half the screen's pixels.
struct PenSample {
  int x = 0;
  int y = 0;
  bool down = false;

  bool operator==(const PenSample&) const = default;
};

// The bits of KeyCurrentState and KeySetMask. Navigators differ in which of them they report.
inline constexpr uint32_t kKeyBitPower = 0x1;
inline constexpr uint32_t kKeyBitPageUp = 0x2;
inline constexpr uint32_t kKeyBitPageDown = 0x4;
inline constexpr uint32_t kKeyBitApp1 = 0x8;
inline constexpr uint32_t kKeyBitApp2 = 0x10;
inline constexpr uint32_t kKeyBitApp3 = 0x20;
inline constexpr uint32_t kKeyBitApp4 = 0x40;
inline constexpr uint32_t kKeyBitRockerUp = 0x10000;
inline constexpr uint32_t kKeyBitRockerDown = 0x20000;
inline constexpr uint32_t kKeyBitRockerLeft = 0x40000;
inline constexpr uint32_t kKeyBitRockerRight = 0x80000;
inline constexpr uint32_t kKeyBitRockerCentre = 0x100000;
inline constexpr uint32_t kKeyBitNavLeft = 0x1000000;
inline constexpr uint32_t kKeyBitNavRight = 0x2000000;
inline constexpr uint32_t kKeyBitsAll = 0xFFFFFFFF;
