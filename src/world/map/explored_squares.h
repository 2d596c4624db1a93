#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class SStream;

enum class Exploration : uint8_t { None, All, Some };

// Which squares of a map the automap shows. Squares outside the map are never explored.
class ExploredSquares {
 public:
  // A square map of that size, with nothing explored.
  void InitExplored(int size);

  bool TestExplored(int x, int y) const;
  void SetExplored(int x, int y);
  void ClearExplored();
  void SetAllExplored();
  Exploration ExploredState() const;

  // Writing stores `state`, and the bits only when that is Some.
  void Serialize(SStream& stream, Exploration state);

 private:
  bool Contains(int x, int y) const { return x >= 0 && x < size_ && y >= 0 && y < size_; }
  size_t ByteOf(int x, int y) const;

  int size_ = 0;
  std::vector<uint8_t> bits_;
};
