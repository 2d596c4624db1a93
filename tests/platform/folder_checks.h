#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// What the tests of the home folder and of a held folder share: a folder's listing, the ids of
// processes that are not there, and the bytes of a save.

// As much as a saved game takes.
inline constexpr size_t kRoom = size_t{12} << 10;

inline const std::vector<uint8_t> kSaved = {4, 5, 6, 7};

// The names in the folder, and when it last changed.
struct Listing {
  std::vector<std::string> names;
  std::filesystem::file_time_type changed;

  bool operator==(const Listing&) const = default;
};

inline Listing ListingOf(const std::filesystem::path& folder) {
  Listing listing{.changed = std::filesystem::last_write_time(folder)};
  for (const std::filesystem::directory_entry& entry :
       std::filesystem::directory_iterator(folder)) {
    listing.names.push_back(entry.path().filename().string());
  }
  std::ranges::sort(listing.names);
  return listing;
}

// No process has an id this high: ids stay below the kernel's limit.
inline std::string NoProcess() {
  std::ifstream limit("/proc/sys/kernel/pid_max");
  long highest = 0;
  limit >> highest;
  EXPECT_GT(highest, 0);
  EXPECT_EQ(kill(static_cast<pid_t>(highest), 0), -1);
  return std::to_string(highest);
}

// A process that is gone, whose id no other has taken yet.
inline pid_t GoneProcess() {
  const pid_t gone = fork();
  if (gone == 0) _exit(0);
  EXPECT_EQ(waitpid(gone, nullptr, 0), gone);
  return gone;
}

// As on a file system that makes no files without names.
inline int NoFilesWithoutNames(int folder, const char* name, int flags, mode_t mode) {
  if ((flags & O_TMPFILE) == O_TMPFILE) return errno = EOPNOTSUPP, -1;
  return openat(folder, name, flags, mode);
}
