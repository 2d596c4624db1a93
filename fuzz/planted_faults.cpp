// Stands for a target that plays, with the faults that a replay must not let pass planted in its
// inputs (replay_fails.cmake runs it). An input that reads "fail a check" fails one as the game
// driver's checks fail, one that reads "play" reaches play, and any other stops before play, as a
// saved game that is refused does.

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "play_count.h"

namespace {

PlayCount played;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  if (input == "fail a check") ADD_FAILURE() << "the check planted in the input failed";
  if (input == "play") played.Reached();
  return 0;
}
