/*
 * Turns the words that scripts use for movement and compass directions into an enumerator or a
 * number, with a default for unknown text.
 */
#include "data/script/move_mode.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "core/text/text.h"

namespace {

// Keys must be in lower case, because the text is lowered before it is compared.
constexpr auto kModeNames = std::to_array<std::pair<std::string_view, MoveMode>>({
    {"teleport", MoveMode::Teleport},
    {"hole", MoveMode::Hole},
    {"fall", MoveMode::Fall},
    {"ladderdown", MoveMode::LadderDown},
    {"ladder down", MoveMode::LadderDown},
    {"ladderup", MoveMode::LadderUp},
    {"ladder up", MoveMode::LadderUp},
    {"stairdown", MoveMode::StairDown},
    {"stair down", MoveMode::StairDown},
    {"stairup", MoveMode::StairUp},
    {"stair up", MoveMode::StairUp},
});

}  // namespace

MoveMode ParseMoveMode(std::string_view text) {
  const std::string lower = TextToLower(text);
  for (const auto& [name, mode] : kModeNames) {
    if (name == lower) return mode;
  }
  return MoveMode::None;
}

int ParseDirection(std::string_view text) {
  // The position in "NWSE" is the result, so "west" gives 1; max turns a negative search result
  // into 0.
  return text.empty() ? 0 : std::max(TextFindCharNoCase("NWSE", text.front()), 0);
}
