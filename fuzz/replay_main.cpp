// Stands in for libFuzzer where the game is built without it: feeds every file below the folders
// and files that it is given to the target once, so that the kept cases run as tests. It fails
// where it checks less than it was asked to: at a path that is not there, at one that is neither a
// file nor a folder (a FIFO would hold the replay for ever), where it replays no input at all, and
// where a target that plays had no input reach play (play_count.h). A failed check ends it, as it
// ends libFuzzer.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "failed_checks.h"
#include "play_count.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

// What a path that is neither a file nor a folder is, by its mode.
std::string_view KindOf(mode_t mode) {
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  return "of another kind";
}

void SayNotAFile(const std::filesystem::path& path, mode_t mode) {
  const std::string_view kind = KindOf(mode);
  std::fprintf(stderr, "%s is %.*s, not a file or a folder\n", path.c_str(),
               static_cast<int>(kind.size()), kind.data());
}

// Reads a file whole. It is opened without waiting, and read only where the opened file is a plain
// one, so that nothing put in its place since it was looked at can hold the replay.
std::optional<std::vector<uint8_t>> ReadInput(const std::filesystem::path& file) {
  const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (descriptor < 0) {
    std::fprintf(stderr, "cannot read %s: %s\n", file.c_str(), std::strerror(errno));
    return std::nullopt;
  }
  std::optional<std::vector<uint8_t>> bytes;
  struct stat opened {};
  if (fstat(descriptor, &opened) != 0) {
    std::fprintf(stderr, "cannot read %s: %s\n", file.c_str(), std::strerror(errno));
  } else if (!S_ISREG(opened.st_mode)) {
    SayNotAFile(file, opened.st_mode);
  } else {
    bytes.emplace();
    uint8_t block[65536];
    ssize_t got = 0;
    while ((got = read(descriptor, block, sizeof block)) > 0)
      bytes->insert(bytes->end(), block, block + got);
    if (got < 0) {
      std::fprintf(stderr, "cannot read %s: %s\n", file.c_str(), std::strerror(errno));
      bytes.reset();
    }
  }
  close(descriptor);
  return bytes;
}

// Replays one file; false where it cannot be read.
bool Replay(const std::filesystem::path& file) {
  const std::optional<std::vector<uint8_t>> bytes = ReadInput(file);
  if (!bytes) return false;
  InputUnderTest() = file.string();
  LLVMFuzzerTestOneInput(bytes->data(), bytes->size());
  return true;
}

// What a path given or found is, looked at without opening it: a link is followed.
enum class Kind { Missing, File, Folder, Other };

Kind LookAt(const std::filesystem::path& path, bool given) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) {
    if (errno == ENOENT && given) {
      std::fprintf(stderr, "%s is not there\n", path.c_str());
    } else {
      std::fprintf(stderr, "cannot look at %s: %s\n", path.c_str(), std::strerror(errno));
    }
    return Kind::Missing;
  }
  if (S_ISREG(status.st_mode)) return Kind::File;
  if (S_ISDIR(status.st_mode)) return Kind::Folder;
  SayNotAFile(path, status.st_mode);
  return Kind::Other;
}

}  // namespace

int main(int argc, char** argv) {
  LLVMFuzzerInitialize(&argc, &argv);
  int failures = 0;
  int replayed = 0;
  const auto replay = [&](const std::filesystem::path& file) {
    if (Replay(file)) {
      ++replayed;
    } else {
      ++failures;
    }
  };
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path given = argv[i];
    switch (LookAt(given, true)) {
      case Kind::File: replay(given); break;
      case Kind::Folder:
        for (const auto& entry : std::filesystem::recursive_directory_iterator(given)) {
          const Kind kind = LookAt(entry.path(), false);
          if (kind == Kind::File) {
            replay(entry.path());
          } else if (kind != Kind::Folder) {
            ++failures;
          }
        }
        break;
      case Kind::Missing:
      case Kind::Other: ++failures; break;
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
