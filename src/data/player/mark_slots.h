#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class SStream;

// A place that "Mark" has remembered and "Recall" returns to. A new one is a free slot.
struct SMarkedPosition {
  std::string worldName;
  std::string worldTitle = "-";
  std::string mapName;
  std::string mapTitle;
  uint8_t x = 0;
  uint8_t y = 0;
  uint8_t facing = 0;

  bool IsEmpty() const { return worldName.empty(); }
  void Serialize(SStream& stream);
};

// The slots for marked positions. They never become fewer, so what was marked in a cleverer hour
// stays.
class MarkSlots {
 public:
  std::span<const SMarkedPosition> GetAll() const { return slots_; }
  bool HasMarkedPosition() const;

  void GrowFor(int intelligence);
  // A slot that does not exist is left alone.
  void Set(size_t index, SMarkedPosition position);

  void Serialize(SStream& stream);

 private:
  std::vector<SMarkedPosition> slots_;
};
