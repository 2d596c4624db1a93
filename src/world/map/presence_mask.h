#pragma once

#include <initializer_list>

#include "core/stream/stream.h"

// The compact form of a saved record: a byte with a bit for each group of fields that is not 0,
// then only those groups.
class PresenceMask {
 public:
  // `present` is what to write, from the lowest bit up.
  PresenceMask(SStream& stream, std::initializer_list<bool> present) : stream_(stream) {
    int position = 0;
    for (const bool isPresent : present) bits_ |= static_cast<int>(isPresent) << position++;
    stream_.Value8(bits_);
  }

  // The group of the next bit, in fields of 8 or 16 bits. An absent one reads as 0.
  template <class... Fields>
  void Next(Fields&... fields) {
    (Serialize(fields), ...);
    bits_ >>= 1;
  }

 private:
  template <class Field>
  void Serialize(Field& field) {
    if ((bits_ & 1) == 0) {
      field = 0;
    } else if constexpr (sizeof(Field) == 1) {
      stream_.Value8(field);
    } else {
      stream_.Value16(field);
    }
  }

  SStream& stream_;
  int bits_ = 0;
};
