#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class SStream;

// The hash of every look-up by name. Tables are kept in its order, so it is part of the formats.
uint16_t StrHash(std::string_view text);
// A hash of the first five characters, which name the world that a record belongs to ("base_").
uint16_t StrShortHash(std::string_view text);

// The name of a record, kept with its hashes so that a look-up seldom has to compare texts.
// Names are case-sensitive.
class SName {
 public:
  SName() = default;
  explicit SName(std::string_view text) { Assign(text); }

  void Assign(std::string_view text);

  const std::string& GetText() const { return text_; }
  operator std::string_view() const { return text_; }
  uint16_t GetHash() const { return hash_; }
  uint16_t GetShortHash() const { return shortHash_; }
  bool IsEmpty() const { return text_.empty(); }

  // An empty name stands for "none", and none of these finds it equal to anything.
  // `hash` is StrHash(text), worked out once for a whole search.
  bool Equals(std::string_view text, uint16_t hash) const {
    return hash == hash_ && EqualsText(text);
  }
  bool EqualsName(const SName& other) const { return Equals(other.text_, other.hash_); }
  bool EqualsText(std::string_view text) const { return !IsEmpty() && text == text_; }
  // Whether the first five characters agree.
  bool EqualsPrefix(std::string_view text) const;

  void Serialize(SStream& stream);

 private:
  void ComputeHashes();

  std::string text_;
  uint16_t hash_ = 0;
  uint16_t shortHash_ = 0;
};
