#pragma once

#include <cstdint>

// Four characters packed into a word, the first in the top byte. Creators, database types and
// notifications are named this way.
using FourCc = uint32_t;

constexpr FourCc MakeFourCc(const char (&text)[5]) {
  FourCc code = 0;
  for (int i = 0; i < 4; ++i) code = code << 8 | static_cast<uint8_t>(text[i]);
  return code;
}

// What a system call answers.
enum class SysError : uint16_t {
  None = 0,
  NotEnoughSpace = 0x0102,
  InvalidParameter = 0x0103,
  ReadOnly = 0x0204,
  NotFound = 0x0207,
  LibraryNotFound = 0x050A,
  InputOutput = 0x2A01,
};

struct ScreenExtent {
  int width = 0;
  int height = 0;

  bool operator==(const ScreenExtent&) const = default;
};

struct ScreenPoint {
  int x = 0;
  int y = 0;

  bool operator==(const ScreenPoint&) const = default;
};
