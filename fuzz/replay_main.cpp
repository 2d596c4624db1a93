// Stands in for libFuzzer where the game is built without it: feeds every file below the folders
// and files that it is given to the target once, so that the kept cases run as tests. It fails
// where it checks less than it was asked to: at a path that is not there, where it replays no
// input at all, and where a target that plays had no input reach play (play_count.h). A failed
// check ends it, as it ends libFuzzer.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "failed_checks.h"
#include "play_count.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

int Replay(const std::filesystem::path& file) {
  std::ifstream input(file, std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(input), {}};
  if (!input.eof() && input.fail()) {
    std::fprintf(stderr, "cannot read %s\n", file.c_str());
    return 1;
  }
  InputUnderTest() = file.string();
  LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  LLVMFuzzerInitialize(&argc, &argv);
  int failures = 0;
  int replayed = 0;
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path given = argv[i];
    std::error_code error;
    if (!std::filesystem::exists(given, error)) {
      if (error) {
        std::fprintf(stderr, "cannot look at %s: %s\n", given.c_str(), error.message().c_str());
      } else {
        std::fprintf(stderr, "%s is not there\n", given.c_str());
      }
      ++failures;
      continue;
    }
    if (!std::filesystem::is_directory(given)) {
      failures += Replay(given);
      ++replayed;
      continue;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(given)) {
      if (!entry.is_regular_file()) continue;
      failures += Replay(entry.path());
      ++replayed;
    }
  }
  std::printf("replayed %d inputs\n", replayed);
  const std::optional<int> played = InputsThatReachedPlay();
  if (replayed == 0) {
    std::fprintf(stderr, "no input was replayed\n");
    ++failures;
  } else if (played && *played == 0) {
    std::fprintf(stderr, "no input reached play\n");
    ++failures;
  }
  return failures == 0 ? 0 : 1;
}
