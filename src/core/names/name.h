#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class SStream;

// The hash of every look-up by name. Tables are kept in its order, so it is part of the formats.
uint16_t StrHash(std::string_view text);

// The name of a record, kept with its hash so that a look-up seldom has to compare texts.
// Names are case-sensitive.
class SName {
 public:
  SName() = default;
  explicit SName(std::string_view text) { Assign(text); }

  void Assign(std::string_view text);

  const std::string& GetText() const { return text_; }
  operator std::string_view() const { return text_; }
  uint16_t GetHash() const { return hash_; }
  bool IsEmpty() const { return text_.empty(); }

  // An empty name stands for "none", and none of these finds it equal to anything.
  // `hash` is StrHash(text), worked out once for a whole search.
  bool Equals(std::string_view text, uint16_t hash) const {
    return hash == hash_ && EqualsText(text);
  }
  bool EqualsText(std::string_view text) const { return !IsEmpty() && text == text_; }

  void Serialize(SStream& stream);

 private:
  void ComputeHash();

  std::string text_;
  uint16_t hash_ = 0;
};
