/*
 * Keeps one bit per square, row after row, with each row padded to whole bytes. InitExplored sets
 * the size on which all positions depend, so it must come before Serialize.
 */
#include "world/map/explored_squares.h"

#include <algorithm>

#include "core/stream/stream.h"

namespace {

constexpr int kBitsPerByte = 8;

// Rounds up: a map of size 10 takes 2 bytes a row, and square 10 of a larger one is bit 2 of byte
// 1.
int RowBytes(int size) { return (size + kBitsPerByte - 1) / kBitsPerByte; }
uint8_t BitOf(int x) { return static_cast<uint8_t>(1 << x % kBitsPerByte); }

}  // namespace

void ExploredSquares::InitExplored(int size) {
  size_ = size;
  bits_.assign(static_cast<size_t>(RowBytes(size)) * size, 0);
}

size_t ExploredSquares::ByteOf(int x, int y) const {
  return static_cast<size_t>(y) * RowBytes(size_) + x / kBitsPerByte;
}

bool ExploredSquares::TestExplored(int x, int y) const {
  return Contains(x, y) && (bits_[ByteOf(x, y)] & BitOf(x)) != 0;
}

void ExploredSquares::SetExplored(int x, int y) {
  if (Contains(x, y)) bits_[ByteOf(x, y)] |= BitOf(x);
}

void ExploredSquares::ClearExplored() { std::ranges::fill(bits_, 0); }
// This sets the padding bits too, which is why ExploredState counts squares instead of comparing
// bytes.
void ExploredSquares::SetAllExplored() { std::ranges::fill(bits_, UINT8_MAX); }

Exploration ExploredSquares::ExploredState() const {
  int count = 0;
  for (int y = 0; y < size_; ++y) {
    for (int x = 0; x < size_; ++x) count += TestExplored(x, y) ? 1 : 0;
  }
  if (count == 0) return Exploration::None;
  return count == size_ * size_ ? Exploration::All : Exploration::Some;
}

void ExploredSquares::Serialize(SStream& stream, Exploration state) {
  stream.Value8(state);
  if (state == Exploration::Some) stream.Block(bits_);
  // When reading, the bits are already in place for Some; None and All are rebuilt from the state
  // alone.
  if (stream.IsWriting()) return;
  if (state == Exploration::None) ClearExplored();
  if (state == Exploration::All) SetAllExplored();
}
