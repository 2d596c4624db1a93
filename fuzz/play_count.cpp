#include "play_count.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Plain values, set before any constructor runs, so that a target's PlayCount may be made before
// or after this file's objects. They outlast every object, for the print at exit.
bool counting = false;
int reached = 0;

void PrintTheCount() { std::printf("%d inputs reached play\n", reached); }

}  // namespace

PlayCount::PlayCount() {
  counting = true;
  // libFuzzer gives a target no call at its end, but it ends the process with exit().
  if (std::atexit(PrintTheCount) != 0)
    std::fprintf(stderr, "the count of play cannot be printed\n");
}

void PlayCount::Reached() { ++reached; }

std::optional<int> InputsThatReachedPlay() {
  if (!counting) return std::nullopt;
  return reached;
}
