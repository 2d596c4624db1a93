/*
 * Reads and writes a format through the same methods, which branch on the direction. Bytes pass
 * through Take when reading and Extend when writing; both check bounds with Require and move
 * position_. On failure they give empty spans, which the methods above turn into zeros or empty
 * values, so a caller can check Ok at the end.
 */
#include "core/stream/stream.h"

#include <algorithm>
#include <climits>

#include "core/names/name.h"
#include "core/text/string.h"
#include "core/text/variant.h"

SStream SStream::OpenRead(std::span<const uint8_t> block) {
  SStream stream;
  stream.block_ = block;
  return stream;
}

SStream SStream::OpenWrite(size_t capacity) {
  SStream stream;
  stream.writing_ = true;
  stream.capacity_ = capacity;
  return stream;
}

void SStream::Rewind() {
  position_ = 0;
  written_.clear();
}

void SStream::Skip(size_t count) {
  if (writing_) {
    // The skipped bytes are written as zeros, because resize fills them so.
    Extend(count);
  } else {
    Take(count);
  }
}

// At position 6 a boundary of 4 skips 2 bytes; at position 8 the outer remainder turns 4 into 0.
void SStream::Align(size_t boundary) { Skip((boundary - position_ % boundary) % boundary); }

void SStream::Block(std::span<uint8_t> bytes) {
  if (writing_) {
    const std::span<uint8_t> room = Extend(bytes.size());
    if (Ok()) std::ranges::copy(bytes, room.begin());
  } else {
    // Zeroed first, so that a failed read leaves no old bytes behind.
    std::ranges::fill(bytes, 0);
    std::ranges::copy(Take(bytes.size()), bytes.begin());
  }
}

void SStream::SizedBlock(std::vector<uint8_t>& bytes) {
  const size_t size = Count16(bytes.size());
  if (IsReading()) bytes.resize(size);
  Block(bytes);
}

void SStream::String(std::string& text) {
  if (writing_) {
    // A zero inside the text would end it early for the reader and shift all that follows.
    const std::string_view stored = text.c_str();
    const std::span<uint8_t> room = Extend(stored.size() + 1);
    if (Ok()) std::ranges::copy(stored, room.begin());
  } else {
    const std::span<const uint8_t> rest = block_.subspan(position_);
    // Without a closing zero this takes all the rest, Skip then fails, and the text comes back
    // empty.
    const std::span<const uint8_t> bytes = Take(std::ranges::find(rest, 0) - rest.begin());
    Skip(1);
    text = Ok() ? std::string(bytes.begin(), bytes.end()) : std::string();
  }
}

void SStream::String(SString& text) { String(text.text_); }

void SStream::Strings(std::vector<std::string>& texts) {
  List16(texts, [this](std::string& text) { String(text); });
}

void SStream::Name(SName& name) { name.Serialize(*this); }

void SStream::Object(SVariant& value) { value.Serialize(*this); }

bool SStream::TagByte(uint8_t tag) {
  // A mismatch consumes nothing and is no failure, so the caller can test the same byte for
  // another tag.
  if (IsReading() && (Remaining() == 0 || block_[position_] != tag)) return false;
  Value8(tag);
  return Ok();
}

// Aligns to the value's own size and stores the lowest byte first: 0x1234 in two bytes becomes 34
// 12.
uint32_t SStream::Bits(uint32_t bits, size_t size) {
  Align(size);
  int shift = 0;
  if (writing_) {
    for (uint8_t& byte : Extend(size)) {
      byte = static_cast<uint8_t>(bits >> shift);
      shift += CHAR_BIT;
    }
    return bits;
  }
  uint32_t read = 0;
  for (const uint32_t byte : Take(size)) {
    read |= byte << shift;
    shift += CHAR_BIT;
  }
  return read;
}

size_t SStream::Count(size_t size, size_t width) {
  // A size of 65536 in two bytes leaves 1 after the shift and fails, where storing it would give
  // 0.
  if (writing_) Require(size >> (width * CHAR_BIT) == 0);
  const uint32_t count = Bits(static_cast<uint32_t>(size), width);
  return Ok() ? count : 0;
}

std::span<const uint8_t> SStream::Take(size_t count) {
  // Comparing with what remains, instead of adding to position_, keeps a huge count from wrapping
  // round.
  if (!Require(count <= Remaining())) return {};
  position_ += count;
  return block_.subspan(position_ - count, count);
}

std::span<uint8_t> SStream::Extend(size_t count) {
  if (!Require(count <= capacity_ - position_)) return {};
  position_ += count;
  written_.resize(position_);
  // The span points into written_ and has to be filled before the next Extend, whose resize may
  // move the buffer.
  return std::span(written_).last(count);
}
