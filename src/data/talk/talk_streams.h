#pragma once

#include <cstdint>
#include <optional>

#include "core/stream/stream.h"

enum class TalkTag : uint8_t { Condition = 32, Line = 33, Topic = 34, Talk = 35 };

// A presence byte, then the item if there is one.
template <typename Item>
void SerializeIfPresent(SStream& stream, std::optional<Item>& item) {
  bool present = item.has_value();
  stream.Value8(present);
  if (!present) return item.reset();
  if (stream.IsReading()) item.emplace();
  item->Serialize(stream);
}
