#include "support/temp_folder.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>
#include <utility>

namespace {

bool SetFlag(const std::filesystem::path& path, int flag, bool on) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  int flags = 0;
  bool marked = descriptor >= 0 && ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
  flags = on ? flags | flag : flags & ~flag;
  marked = marked && ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
  if (descriptor >= 0) close(descriptor);
  return marked;
}

bool Mark(const std::filesystem::path& path, StayingMark::Kind kind, bool on) {
  return kind == StayingMark::Kind::Immutable ? MarkToStay(path, on) : MarkAppendOnly(path, on);
}

}  // namespace

TempFolder::TempFolder() {
  std::string name = std::filesystem::temp_directory_path() / "valdrune-XXXXXX";
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
  path_ = name;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

bool MarkToStay(const std::filesystem::path& path, bool stays) {
  return SetFlag(path, FS_IMMUTABLE_FL, stays);
}

bool MarkAppendOnly(const std::filesystem::path& path, bool marked) {
  return SetFlag(path, FS_APPEND_FL, marked);
}

StayingMark::StayingMark(std::filesystem::path path, Kind kind)
    : path_(std::move(path)), kind_(kind), set_(Mark(path_, kind_, true)) {}

StayingMark::~StayingMark() {
  if (set_) Mark(path_, kind_, false);
}
