#include "platform/storage/write_copies.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cinttypes>
#include <csignal>
#include <cstdio>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

namespace {

// A copy that may be removed: a plain file of this user's alone, not root's as what a write follows
// or replaces may be, for root, too, leaves what another user made.
bool IsThisUsersPlainFile(const struct stat& status) {
  return S_ISREG(status.st_mode) && status.st_uid == geteuid();
}

// The name of a file that a write makes before it renames it to its own name.
struct WrittenCopy {
  std::string_view name;
  pid_t writer = 0;
};

constexpr std::string_view kCopyEnding = ".tmp";
constexpr size_t kDrawnDigits = 16;

// The part that the system drew for a copy's name: exactly as CopyName writes it.
bool IsDrawnPart(std::string_view part) {
  return part.size() == kDrawnDigits && std::ranges::all_of(part, [](char digit) {
           return (digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f');
         });
}

// Only the forms that CopyName makes: the writer's id in decimal, with no sign and no leading
// zero, for any other number may stand for no process, or for all of them.
std::optional<WrittenCopy> WrittenCopyOf(std::string_view entry) {
  if (!entry.ends_with(kCopyEnding)) return std::nullopt;
  entry.remove_suffix(kCopyEnding.size());
  if (const size_t dot = entry.rfind('.');
      dot != std::string_view::npos && IsDrawnPart(entry.substr(dot + 1))) {
    entry = entry.substr(0, dot);
  }
  const size_t dot = entry.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return std::nullopt;
  const std::string_view number = entry.substr(dot + 1);
  if (number.empty() || number.front() < '1' || number.front() > '9') return std::nullopt;
  pid_t writer = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), writer);
  if (error != std::errc{} || end != number.data() + number.size()) return std::nullopt;
  return WrittenCopy{entry.substr(0, dot), writer};
}

// 64 bits that the system draws, which nobody else can foresee; nothing, with errno set, where it
// cannot. Fewer bytes than were asked for are no number: errno is then ENODATA, for the draw
// itself set none.
std::optional<uint64_t> DrawnNumber(DrawCall draw) {
  uint64_t drawn = 0;
  ssize_t count = 0;
  do {
    count = draw(&drawn, sizeof drawn, 0);
  } while (count < 0 && errno == EINTR);
  if (count < 0) return std::nullopt;
  if (count != static_cast<ssize_t>(sizeof drawn)) {
    errno = ENODATA;
    return std::nullopt;
  }
  return drawn;
}

}  // namespace

int OpenInFolder(int folder, const char* name, int flags, mode_t mode) {
  return openat(folder, name, flags, mode);
}

ssize_t DrawFromSystem(void* buffer, size_t length, unsigned flags) {
  return getrandom(buffer, length, flags);
}

std::string CopyName(const std::string& name, pid_t writer) {
  return name + "." + std::to_string(writer) + std::string(kCopyEnding);
}

std::string CopyName(const std::string& name, pid_t writer, uint64_t drawn) {
  std::array<char, kDrawnDigits + 1> digits{};
  std::snprintf(digits.data(), digits.size(), "%016" PRIx64, drawn);
  return name + "." + std::to_string(writer) + "." + digits.data() + std::string(kCopyEnding);
}

NewCopy CreateNewCopy(int folder, const std::string& name, mode_t mode, OpenCall open,
                      DrawCall draw) {
  // O_EXCL makes the file new or fails: nothing at the name is opened, so neither a pipe nor a
  // file with another name is written into or waited for. It refuses a symbolic link at the name
  // as well, even one that leads nowhere, so O_NOFOLLOW would guard nothing more.
  constexpr int kNew = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
  // The first name, then three drawn ones: a drawn name is taken only by chance, so a few of them
  // are tried in case of it.
  constexpr int kNames = 4;
  for (int tried = 0; tried < kNames; ++tried) {
    std::string copy = CopyName(name, getpid());
    if (tried > 0) {
      const std::optional<uint64_t> drawn = DrawnNumber(draw);
      if (!drawn) return {.error = errno};
      copy = CopyName(name, getpid(), *drawn);
    }
    const int file = open(folder, copy.c_str(), kNew, mode);
    if (file >= 0) return {.descriptor = file, .name = std::move(copy)};
    if (errno != EEXIST) return {.error = errno};
  }
  return {.error = EEXIST};
}

bool RemoveMadeFile(int folder, const std::string& name, const struct stat& made) {
  if (made.st_ino == 0) return false;
  struct stat there {};
  if (fstatat(folder, name.c_str(), &there, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT;
  if (made.st_dev != there.st_dev || made.st_ino != there.st_ino) return true;
  return unlinkat(folder, name.c_str(), 0) == 0;
}

// Copies whose writer was killed before it could rename them. Another live process's are left
// alone, in case another game writes to the same folder; this one's are no write under way, for
// it writes one file at a time. A folder, a link or anything else but a plain file is no copy that
// a write made, whatever its name, nor is another user's file: in a folder that others may write
// in, it is theirs. The entry is looked at and removed by its name in the folder; in a sticky
// folder nobody but this user and the folder's owner can put another file at the name of this
// user's between the two.
void RemoveCopiesOfGoneWriters(int folder, std::span<const std::string> entries,
                               std::span<const std::string> names) {
  for (const std::string& entry : entries) {
    const std::optional<WrittenCopy> copy = WrittenCopyOf(entry);
    if (!copy || std::ranges::find(names, copy->name) == names.end()) continue;
    const bool gone = copy->writer == getpid() || (kill(copy->writer, 0) != 0 && errno == ESRCH);
    if (!gone) continue;
    struct stat status {};
    if (fstatat(folder, entry.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
        IsThisUsersPlainFile(status)) {
      unlinkat(folder, entry.c_str(), 0);
    }
  }
}
