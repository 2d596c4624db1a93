#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pack/source/yaml_node.h"

// Readers for the kinds of value that a world's records are made of. All throw SourceError.
namespace pack {

// "a{0..2}_{x,y}" as its six names.
std::vector<std::string> ExpandName(const std::string& pattern, const Place& place);

// A list of names, or words; expanded, and with "none" as the empty name.
std::vector<std::string> ReadNames(const YamlNode& list);

// The items of a list, or the pieces of a text between commas.
std::vector<std::string> ReadPhrases(const YamlNode& list);

// Lower case, without blanks and underscores: the form in which words are compared.
std::string Folded(std::string_view words);

// A text that the game shows, with its line breaks. Empty when absent.
std::string ReadShownText(const YamlNode& text);
std::string ShownText(std::string text, const YamlNode& source);

// "#rrggbb" as a pixel; black when absent.
uint16_t ReadColour(const YamlNode& colour);

int ReadInRange(const YamlNode& number, int least, int most, int fallback);

template <class Number>
Number Narrowed(long value, const YamlNode& source) {
  if (!std::in_range<Number>(value)) source.Fail(std::to_string(value) + " is out of range");
  return static_cast<Number>(value);
}

// Leaves the field alone when the value is absent.
template <class Number>
void ReadNumber(const YamlNode& number, Number& field) {
  if (number) field = Narrowed<Number>(number.Int(), number);
}

// "3-8", or one number for both.
void ReadRange(const YamlNode& range, uint16_t& least, uint16_t& most);

// "10" or "10+0.5": an amount, and what each point of skill adds to it.
struct Growth {
  int base = 0;
  int hundredths = 0;
};
Growth ParseGrowth(const std::string& text, const YamlNode& source);

template <class Value>
struct Choice {
  std::string_view word;
  Value value;
};

// The row of `table` whose `word` this is.
template <class Table>
const auto& ChooseRow(std::string_view word, const Table& table, const YamlNode& source) {
  std::string known;
  for (const auto& row : table) {
    if (Folded(row.word) == Folded(word)) return row;
    known += (known.empty() ? "" : ", ") + std::string(row.word);
  }
  source.Fail("'" + std::string(word) + "' is none of: " + known);
}

template <class Table>
auto Choose(const YamlNode& word, const Table& table) {
  return ChooseRow(word.Text(), table, word).value;
}

template <class Table, class Value>
Value Choose(const YamlNode& word, const Table& table, Value fallback) {
  return word ? Choose(word, table) : fallback;
}

// The bits of all the flags that a list names.
template <class Table>
unsigned ChooseFlags(const YamlNode& list, const Table& table) {
  unsigned bits = 0;
  for (const std::string& word : ReadPhrases(list)) {
    bits |= static_cast<unsigned>(ChooseRow(word, table, list).value);
  }
  return bits;
}

}  // namespace pack
