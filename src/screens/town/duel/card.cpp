/*
 * Fills a card's text with its numbers, choosing the arguments of a lasting card by how many %u
 * the text holds.
 */
#include "screens/town/duel/card.h"

#include "core/text/format.h"

namespace {

int CountNumbers(std::string_view text) {
  int numbers = 0;
  for (size_t at = text.find("%u"); at != text.npos; at = text.find("%u", at + 1)) ++numbers;
  return numbers;
}

}  // namespace

std::string SCard::FormatText(std::optional<int> countLeft) const {
  if (!IsLasting()) return ::FormatText(text, power, extra);
  const int last = countLeft.value_or(count);
  switch (CountNumbers(text)) {
    // A lone number is the count: a wall with 4 of its 6 Hp left shows 4.
    case 1: return ::FormatText(text, last);
    case 2: return ::FormatText(text, power, last);
    default: return ::FormatText(text, power, extra, last);
  }
}
