#pragma once

#include <optional>

// Counts the inputs of a target that plays the game which reached play.
//
// Such a target returns quietly where an input starts no game, as where a saved game is refused,
// so one whose every input stopped there would pass and fuzz nothing that it plays.
//
// - fuzz/CMakeLists.txt declares which targets play. Each of them, and no other, makes one
//   PlayCount, at namespace scope, and marks each input that it has played through.
// - A process that ran an input prints the count when it ends, under libFuzzer as in the replay.
//   libFuzzer's parent of -jobs runs none, and prints nothing.
// - The replay fails where the count is none, and so does a target declared to play that makes no
//   PlayCount. One that makes a PlayCount undeclared ends before its first input.
class PlayCount {
 public:
  PlayCount();
  PlayCount(const PlayCount&) = delete;
  PlayCount& operator=(const PlayCount&) = delete;

  void Reached();
};

// How many inputs have reached play so far; nothing for a target that neither plays nor counts.
// A target declared to play that makes no PlayCount has none.
std::optional<int> InputsThatReachedPlay();
