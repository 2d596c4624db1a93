#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

class SName;
class SString;
class SVariant;

template <typename T>
concept StreamValue = std::is_integral_v<T> || std::is_enum_v<T>;

// The serializer of all world data and saved games. One stream either reads or writes, and a
// record's one `Serialize` serves both, so the two cannot drift apart.
//
// Values are little-endian and aligned to their size, counted from the start of the block. A stream
// that has failed stays failed, reads zeros and empty texts, and writes nothing: the caller asks
// `Ok` once, at the end.
class SStream {
 public:
  static constexpr size_t kUnlimited = std::numeric_limits<size_t>::max();

  // Reads from `block`, which must outlive the stream.
  [[nodiscard]] static SStream OpenRead(std::span<const uint8_t> block);
  // Writes into a block of its own, and fails when that would pass `capacity` bytes.
  [[nodiscard]] static SStream OpenWrite(size_t capacity = kUnlimited);

  bool IsWriting() const { return writing_; }
  bool IsReading() const { return !writing_; }
  [[nodiscard]] bool Ok() const { return !failed_; }
  void Fail() { failed_ = true; }
  // Fails the stream unless `condition` holds, and answers `Ok`. For counts, indexes and enums that
  // must be in range before they are used.
  bool Require(bool condition) {
    if (!condition) Fail();
    return Ok();
  }

  size_t Tell() const { return position_; }
  // The bytes not yet read.
  size_t Remaining() const { return block_.size() - position_; }
  // All that has been written.
  std::span<const uint8_t> GetBuffer() const { return written_; }
  // Back to the start; a writing stream is empty again.
  void Rewind();
  // Reading passes over `count` bytes; writing puts in as many zeros.
  void Skip(size_t count);
  void Align(size_t boundary);

  // A tag that is not there is not consumed, and is no failure.
  template <StreamValue T>
  bool Tag(T tag) {
    return TagByte(static_cast<uint8_t>(tag));
  }

  // A field of any integer, enum or bool type, stored in that many bits. A wider signed field (an
  // `int`, an enum without a base type) is stored as unsigned by these...
  template <StreamValue T>
  void Value8(T& value) {
    Value<uint8_t>(value);
  }
  template <StreamValue T>
  void Value16(T& value) {
    Value<uint16_t>(value);
  }
  template <StreamValue T>
  void Value32(T& value) {
    Value<uint32_t>(value);
  }
  // ...and keeps its sign with these.
  template <StreamValue T>
  void Value8s(T& value) {
    Value<int8_t>(value);
  }
  template <StreamValue T>
  void Value16s(T& value) {
    Value<int16_t>(value);
  }
  template <StreamValue T>
  void Value32s(T& value) {
    Value<int32_t>(value);
  }

  // Writes `size`, failing when it does not fit, or reads a count. Answers the count either way
  // (0 once the stream has failed).
  size_t Count8(size_t size) { return Count(size, sizeof(uint8_t)); }
  size_t Count16(size_t size) { return Count(size, sizeof(uint16_t)); }

  // A count, then `serialize(element)` for each element. Reading replaces the list's contents.
  template <typename T, typename Serializer>
  void List8(std::vector<T>& list, Serializer serialize) {
    Elements(list, Count8(list.size()), serialize);
  }
  template <typename T, typename Serializer>
  void List16(std::vector<T>& list, Serializer serialize) {
    Elements(list, Count16(list.size()), serialize);
  }
  // The same for a list whose count is stored elsewhere.
  template <typename T, typename Serializer>
  void Elements(std::vector<T>& list, size_t count, Serializer serialize) {
    if (IsReading()) list.clear();
    if (IsWriting() && !Require(count <= list.size())) return;
    for (size_t i = 0; i < count && Ok(); ++i) {
      serialize(IsReading() ? list.emplace_back() : list[i]);
    }
  }

  // Raw bytes, with no length in front.
  void Block(std::span<uint8_t> bytes);
  // Raw bytes behind a 16-bit length.
  void SizedBlock(std::vector<uint8_t>& bytes);

  // A zero-terminated text. An empty one also stands for "no text".
  void String(std::string& text);
  void String(SString& text);
  // A 16-bit count and that many texts.
  void Strings(std::vector<std::string>& texts);
  void Name(SName& name);
  void Object(SVariant& value);

 private:
  SStream() = default;

  template <typename Stored, typename T>
  void Value(T& value) {
    const uint32_t bits = Bits(writing_ ? static_cast<uint32_t>(value) : 0, sizeof(Stored));
    if (IsReading()) value = static_cast<T>(static_cast<Stored>(bits));
  }

  bool TagByte(uint8_t tag);
  uint32_t Bits(uint32_t bits, size_t size);
  size_t Count(size_t size, size_t width);
  // The next `count` bytes to read or to fill; none when they are not there.
  std::span<const uint8_t> Take(size_t count);
  std::span<uint8_t> Extend(size_t count);

  std::span<const uint8_t> block_;
  std::vector<uint8_t> written_;
  size_t capacity_ = 0;
  size_t position_ = 0;
  bool writing_ = false;
  bool failed_ = false;
};
