#pragma once

#include <optional>

// Counts the inputs of a target that plays the game which reached play. Such a target returns
// quietly where an input starts no game, as where a saved game is refused, so one whose every input
// stopped there would pass and fuzz nothing that it plays. It makes one PlayCount, at namespace
// scope, and marks each input that it has played through. The count is printed when the process
// ends, under libFuzzer as in the replay, and the replay fails where it is none.
class PlayCount {
 public:
  PlayCount();
  PlayCount(const PlayCount&) = delete;
  PlayCount& operator=(const PlayCount&) = delete;

  void Reached();
};

// How many inputs have reached play so far; nothing for a target that makes no PlayCount.
std::optional<int> InputsThatReachedPlay();
