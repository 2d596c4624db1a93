#include "play_count.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Set for each target where fuzz/CMakeLists.txt declares it, so that a target which plays is
// known as one even where its source no longer counts, and under libFuzzer as in the replay.
#ifndef VALDRUNE_FUZZ_TARGET_PLAYS
#error "fuzz/CMakeLists.txt declares of each target whether it plays"
#endif

namespace {

constexpr bool kDeclaredToPlay = VALDRUNE_FUZZ_TARGET_PLAYS;

// Plain values, set before any constructor runs, so that a target's PlayCount may be made before
// or after this file's objects. They outlast every object, for the print at exit.
bool counting = false;
int reached = 0;
bool ranAnInput = false;

void PrintTheCount() {
  std::printf("%d inputs reached play\n", reached);
  if (!counting) {
    std::fprintf(stderr, "the target is declared to play, but it makes no PlayCount\n");
  }
}

}  // namespace

// A target that counts but is not declared would pass again once its count is removed: the
// declaration and the count must agree both ways. Made before main, so it ends the program before
// any input, under libFuzzer as in the replay.
PlayCount::PlayCount() {
  if (!kDeclaredToPlay) {
    std::fprintf(stderr, "the target makes a PlayCount, but it is not declared to play\n");
    std::exit(EXIT_FAILURE);
  }
  counting = true;
}

void PlayCount::Reached() { ++reached; }

std::optional<int> InputsThatReachedPlay() {
  if (!counting && !kDeclaredToPlay) return std::nullopt;
  return reached;
}

// Every call of the target, by libFuzzer or by the replay, comes here first: each target is linked
// with --wrap=LLVMFuzzerTestOneInput, which sends the calls here and gives the target's own the
// name below. So the count is printed by a process that ran an input and by no other (libFuzzer's
// parent of -jobs only waits for its children), and no target's source can leave it out. The
// linker gives the two names; they are reserved for it.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" int __real_LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" int __wrap_LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // libFuzzer gives a target no call at its end, but it ends the process with exit().
  if (!ranAnInput && InputsThatReachedPlay() && std::atexit(PrintTheCount) != 0) {
    std::fprintf(stderr, "the count of play cannot be printed\n");
  }
  ranAnInput = true;
  return __real_LLVMFuzzerTestOneInput(data, size);
}
