#include "support/temp_folder.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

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
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  int flags = 0;
  bool marked = descriptor >= 0 && ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
  flags = stays ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
  marked = marked && ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
  if (descriptor >= 0) close(descriptor);
  return marked;
}
