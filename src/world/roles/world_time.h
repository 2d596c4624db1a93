#pragma once

#include <cstdint>

// The time as maps and their objects see it.
class WorldTime {
 public:
  virtual ~WorldTime() = default;

  // Game minutes since the start of the game.
  [[nodiscard]] virtual int32_t GetMinutes() const = 0;
  // The two 200 ms animation counters: A drives the objects on squares, B those on walls.
  [[nodiscard]] virtual uint32_t GetObjectFrame() const = 0;
  [[nodiscard]] virtual uint32_t GetSideFrame() const = 0;
};
