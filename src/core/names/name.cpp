#include "core/names/name.h"

#include "core/stream/stream.h"

namespace {

constexpr size_t kShiftPeriod = 11;
constexpr size_t kPrefixLength = 5;

uint16_t MixCharacters(std::string_view text) {
  uint16_t hash = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    hash ^= static_cast<uint8_t>(text[i]) << (i % kShiftPeriod);
  }
  return hash;
}

std::string_view Prefix(std::string_view text) { return text.substr(0, kPrefixLength); }

}  // namespace

uint16_t StrHash(std::string_view text) {
  return static_cast<uint16_t>(text.size() ^ MixCharacters(text));
}

uint16_t StrShortHash(std::string_view text) { return MixCharacters(Prefix(text)); }

void SName::Assign(std::string_view text) {
  text_ = text;
  ComputeHashes();
}

bool SName::EqualsPrefix(std::string_view text) const {
  return !IsEmpty() && Prefix(text_) == Prefix(text);
}

void SName::Serialize(SStream& stream) {
  stream.String(text_);
  if (stream.IsReading()) ComputeHashes();
}

void SName::ComputeHashes() {
  hash_ = StrHash(text_);
  shortHash_ = StrShortHash(text_);
}
