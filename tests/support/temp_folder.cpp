/*
 * Makes temporary folders that go with their owner or at the end of the process, and sets or
 * clears the Linux inode flags that keep a file or folder from being changed. Both marks go
 * through SetFlag, and StayingMark ties one to a scope. The variable markedOnceOpened carries a
 * request from MarkAppendOnlyOnceOpened to OpenThenMarkAppendOnly, which uses it up on the first
 * match.
 */
#include "support/temp_folder.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace {

// The file whose copy's folder is marked once the copy is open; empty for none.
std::string markedOnceOpened;

bool SetFlag(const std::filesystem::path& path, int flag, bool on) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  int flags = 0;
  bool marked = descriptor >= 0 && ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
  // The flags are read first and written back with one bit changed, so the others on the file stay
  // as they were.
  flags = on ? flags | flag : flags & ~flag;
  marked = marked && ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
  if (descriptor >= 0) close(descriptor);
  return marked;
}

// The folders that RemoveAtExit is to remove. The list itself is never destroyed, so that it is
// still there when they are removed, whatever else the end of the process has destroyed by then.
std::vector<std::filesystem::path>& LeftUntilExit() {
  static auto* const folders = new std::vector<std::filesystem::path>();
  return *folders;
}

void RemoveLeftUntilExit() {
  for (const std::filesystem::path& folder : LeftUntilExit()) {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
}

bool Mark(const std::filesystem::path& path, StayingMark::Kind kind, bool on) {
  return kind == StayingMark::Kind::Immutable ? MarkToStay(path, on) : MarkAppendOnly(path, on);
}

}  // namespace

TempFolder::TempFolder() {
  // The temporary directory is looked up anew for each folder, which is how a changed TMPDIR takes
  // effect. The six X's are replaced in place by mkdtemp, so `name` holds the real path
  // afterwards.
  std::string name = std::filesystem::temp_directory_path() / "valdrune-XXXXXX";
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
  path_ = name;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void RemoveAtExit(const TempFolder& folder) {
  // The static is initialised on the first call only, so the handler is registered once however
  // many folders are added.
  static const bool registered = std::atexit(RemoveLeftUntilExit) == 0;
  if (!registered) throw std::runtime_error("no folder can be removed at exit");
  LeftUntilExit().push_back(folder.Path());
}

bool MarkToStay(const std::filesystem::path& path, bool stays) {
  return SetFlag(path, FS_IMMUTABLE_FL, stays);
}

bool MarkAppendOnly(const std::filesystem::path& path, bool marked) {
  return SetFlag(path, FS_APPEND_FL, marked);
}

int OpenThenMarkAppendOnly(int folder, const char* name, int flags, mode_t mode) {
  const int file = openat(folder, name, flags, mode);
  const std::string_view opened = name;
  // A request for "save.pdb" matches "save.pdb.tmp" or "save.pdb.1.tmp", but not "save.pdb"
  // itself.
  if (file >= 0 && !markedOnceOpened.empty() && opened.starts_with(markedOnceOpened + ".") &&
      opened.ends_with(".tmp")) {
    markedOnceOpened.clear();
    // Only a descriptor of the folder is known here; its entry under /proc/self/fd serves as the
    // path that SetFlag needs.
    EXPECT_TRUE(MarkAppendOnly("/proc/self/fd/" + std::to_string(folder), true));
  }
  return file;
}

void MarkAppendOnlyOnceOpened(const std::string& file) { markedOnceOpened = file; }

// Members are initialised in the order of their declaration, so set_ must stay declared after
// path_ and kind_, which Mark reads.
StayingMark::StayingMark(std::filesystem::path path, Kind kind)
    : path_(std::move(path)), kind_(kind), set_(Mark(path_, kind_, true)) {}

StayingMark::~StayingMark() {
  if (set_) Mark(path_, kind_, false);
}
