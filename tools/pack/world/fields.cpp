/*
 * Turns the text of YAML nodes into the names, numbers, colours and shown texts that records hold.
 * A text with several parts is cut up first, and its parts are then expanded or parsed one by one.
 * Bad input ends in a SourceError that points at its place, so the helpers take the source node or
 * its place along with the text.
 */
#include "pack/world/fields.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "graphics/colour.h"
#include "pack/source/words.h"

namespace pack {
namespace {

constexpr std::string_view kCharactersWithoutGlyph = "#$&*[\\]^{|}~`";

std::string Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \n");
  // A text of blanks alone has no first character to keep, and substr would throw on npos.
  if (first == std::string_view::npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(" \n") - first + 1));
}

double NumberIn(std::string_view text, const YamlNode& source) {
  const std::optional<double> number = ParseNumber(text);
  if (!number) source.Fail("'" + std::string(text) + "' is not a number");
  return *number;
}

}  // namespace

// Expands the first group and calls itself for the rest, so the leftmost group varies slowest:
// a0_x, a0_y, a1_x and so on. Groups do not nest, as the first '}' closes the group.
std::vector<std::string> ExpandName(const std::string& pattern, const Place& place) {
  const size_t open = pattern.find('{');
  if (open == std::string::npos) return {pattern};
  const size_t close = pattern.find('}', open);
  if (close == std::string::npos) throw SourceError(place, "'" + pattern + "' lacks a '}'");
  std::string choices = pattern.substr(open + 1, close - open - 1);
  std::ranges::replace(choices, ',', ' ');
  std::vector<std::string> names;
  for (const std::string& choice : WordsAndRanges(choices)) {
    const std::string start = pattern.substr(0, open) + choice;
    for (const std::string& rest : ExpandName(pattern.substr(close + 1), place)) {
      names.push_back(start + rest);
    }
  }
  return names;
}

std::vector<std::string> ReadNames(const YamlNode& list) {
  std::vector<std::string> names;
  for (const YamlNode& item : list.Items()) {
    for (const std::string& word : Words(item.Text())) {
      for (const std::string& name : ExpandName(word, item.Where())) {
        // Tested after the expansion, so "{none,x}" gives the empty name and "x".
        names.push_back(name == "none" ? "" : name);
      }
    }
  }
  return names;
}

std::vector<std::string> ReadPhrases(const YamlNode& list) {
  std::vector<std::string> phrases;
  for (const YamlNode& item : list.Items()) {
    for (const std::string& piece : Split(item.Text(), ',')) phrases.push_back(Trimmed(piece));
  }
  return phrases;
}

std::string Folded(std::string_view words) {
  std::string folded;
  // The unsigned type matters: std::tolower is undefined for negative values other than EOF.
  for (const unsigned char c : words) {
    if (c != ' ' && c != '_') folded += static_cast<char>(std::tolower(c));
  }
  return folded;
}

std::string ReadShownText(const YamlNode& text) { return ShownText(text.Text(""), text); }

std::string ShownText(std::string text, const YamlNode& source) {
  text = Trimmed(text);
  for (char& c : text) {
    // Must come before the range test, which would refuse the line break as a control character.
    // Line breaks at either end are already trimmed away.
    if (c == '\n') {
      c = '\r';
    } else if (c < ' ' || c > '~') {
      source.Fail("the fonts have only ASCII characters");
    } else if (kCharactersWithoutGlyph.find(c) != std::string_view::npos) {
      source.Fail(std::string("the fonts have no '") + c + "'");
    }
  }
  return text;
}

uint16_t ReadColour(const YamlNode& colour) {
  constexpr size_t kLength = 7;
  const std::string text = colour.Text("#000000");
  const char* end = text.data() + text.size();
  int rgb = 0;
  // The length is tested first, so text[0] exists. The parse must also reach the end: "#12zz56"
  // stops at the first z and fails.
  if (text.size() != kLength || text[0] != '#' ||
      std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
    colour.Fail("expected a colour such as \"#a8c8e8\"");
  }
  return Colour::FromRgb(rgb >> 16, rgb >> 8 & 0xFF, rgb & 0xFF).ToRgb565();
}

int ReadInRange(const YamlNode& number, int least, int most, int fallback) {
  const int value = number.Int(fallback);
  if (value < least || value > most) {
    number.Fail("expected " + std::to_string(least) + " to " + std::to_string(most));
  }
  return value;
}

void ReadRange(const YamlNode& range, uint16_t& least, uint16_t& most) {
  if (!range) return;
  // "3-8" gives two ends. A lone "5" gives one piece that is both front and back, so both fields
  // become 5.
  const std::vector<std::string> ends = Split(range.Text(), '-');
  least = Narrowed<uint16_t>(std::lround(NumberIn(ends.front(), range)), range);
  most = Narrowed<uint16_t>(std::lround(NumberIn(ends.back(), range)), range);
  if (ends.size() > 2 || most < least) range.Fail("expected a range such as 3-8");
}

// "10+0.5" gives base 10 and 50 hundredths. Without a '+', the whole text is the base and the
// growth is 0. Both parts are held to the range of int16_t, which ReadGrowth relies on.
Growth ParseGrowth(const std::string& text, const YamlNode& source) {
  const size_t plus = text.find('+');
  const double each = plus == std::string::npos ? 0 : NumberIn(text.substr(plus + 1), source);
  return {Narrowed<int16_t>(std::lround(NumberIn(text.substr(0, plus), source)), source),
          Narrowed<int16_t>(std::lround(each * 100), source)};
}

}  // namespace pack
