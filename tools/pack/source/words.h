#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

// The pieces between separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);
// The runs of characters between white space.
std::vector<std::string> Words(std::string_view text);
// Like Words, but "2..4" stands for 2 3 4. A range that ends before it starts is empty.
std::vector<std::string> WordsAndRanges(std::string_view text);

// The value of a text that is a decimal number and nothing else.
std::optional<double> ParseNumber(std::string_view text);
// At most four decimals, and none for a whole number.
std::string NumberText(double number);

// Whether a name that the content gives can name a constant of the game's code: a letter, then
// letters and digits.
bool IsCodeName(std::string_view name);
// The constant's name for it: "goods" gives "kGoods".
std::string ConstantName(std::string_view name);

}  // namespace pack
