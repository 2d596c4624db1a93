/*
 * Folds a name into a 16-bit hash, and renews the hash that SName keeps whenever its text is
 * assigned or read from a stream.
 */
#include "core/names/name.h"

#include "core/stream/stream.h"

namespace {

constexpr size_t kShiftPeriod = 11;

uint16_t MixCharacters(std::string_view text) {
  uint16_t hash = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    hash ^= static_cast<uint8_t>(text[i]) << (i % kShiftPeriod);
  }
  return hash;
}

}  // namespace

uint16_t StrHash(std::string_view text) {
  // For "AB" the characters mix to 65 ^ (66 << 1) = 197, and the length 2 makes it 199.
  return static_cast<uint16_t>(text.size() ^ MixCharacters(text));
}

void SName::Assign(std::string_view text) {
  text_ = text;
  ComputeHash();
}

void SName::Serialize(SStream& stream) {
  stream.String(text_);
  if (stream.IsReading()) ComputeHash();
}

void SName::ComputeHash() { hash_ = StrHash(text_); }
