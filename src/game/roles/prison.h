#pragma once

#include <string_view>

// Whether the player sits in a prison, as the clock and the moves about the world see it.
class Prison {
 public:
  virtual ~Prison() = default;

  [[nodiscard]] virtual bool IsJailed() const = 0;
  virtual void ClearJailed() = 0;
  // Without a name: the current map's prison. Failing that, one of a section nearby.
  virtual void SendToJail(std::string_view mapName) = 0;
  // Each minute: the sentence is served once the player has paced the cell for long enough.
  virtual void CheckTerm() = 0;
};
