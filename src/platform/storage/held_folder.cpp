#include "platform/storage/held_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <utility>

namespace fs = std::filesystem;

namespace {

constexpr mode_t kNewFileMode = 0666;
constexpr mode_t kNewFolderMode = 0777;

int OpenFolderIn(int folder, const char* name) {
  return openat(folder, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// Relative, and with no ".." that could lead out.
bool StaysInside(const fs::path& name) {
  return !name.empty() && name.is_relative() && std::ranges::find(name, "..") == name.end();
}

bool WriteAll(int descriptor, std::span<const uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(descriptor, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    bytes = bytes.subspan(count);
  }
  return true;
}

}  // namespace

HeldFolder HeldFolder::Open(const fs::path& path) {
  if (!path.has_root_directory()) return HeldFolder(AT_FDCWD, 0).FolderOf(path / "", true);
  const HeldFolder root(OpenFolderIn(AT_FDCWD, "/"), 0);
  return root.FolderOf(path.relative_path() / "", true);
}

HeldFolder::HeldFolder(HeldFolder&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), openError_(other.openError_) {}

HeldFolder::~HeldFolder() {
  if (descriptor_ >= 0) close(descriptor_);
}

// One name at a time, so that no path that the system is handed is longer than a name.
HeldFolder HeldFolder::FolderOf(const fs::path& name, bool make) const {
  int folder = descriptor_;
  for (const fs::path& part : name.parent_path()) {
    if (part.empty() || part == ".") continue;
    int next = OpenFolderIn(folder, part.c_str());
    int error = errno;
    if (next < 0 && error == ENOENT && make) {
      if (mkdirat(folder, part.c_str(), kNewFolderMode) == 0 || errno == EEXIST) {
        next = OpenFolderIn(folder, part.c_str());
      }
      error = errno;
    }
    if (folder != descriptor_) close(folder);
    if (next < 0) return {-1, error};
    folder = next;
  }
  if (folder != descriptor_) return {folder, 0};
  const int again = OpenFolderIn(descriptor_, ".");
  return {again, again < 0 ? errno : 0};
}

std::optional<InputFile> HeldFolder::OpenFile(const fs::path& name) const {
  if (!StaysInside(name)) return std::nullopt;
  return InputFile::OpenAt(descriptor_, name);
}

bool HeldFolder::HasFile(const fs::path& name) const {
  struct stat status {};
  return StaysInside(name) && fstatat(descriptor_, name.c_str(), &status, 0) == 0 &&
         S_ISREG(status.st_mode);
}

std::vector<std::string> HeldFolder::Names() const {
  const int copy = fcntl(descriptor_, F_DUPFD_CLOEXEC, 0);
  if (copy < 0) return {};
  DIR* listing = fdopendir(copy);
  if (!listing) {
    close(copy);
    return {};
  }
  // The copy shares the folder's place in its listing, which an earlier listing left at the end.
  rewinddir(listing);
  std::vector<std::string> names;
  while (const dirent* entry = readdir(listing)) {  // NOLINT(concurrency-mt-unsafe): one reader.
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  closedir(listing);
  return names;
}

bool HeldFolder::WriteWholeFile(const fs::path& name, std::span<const uint8_t> bytes) const {
  if (!StaysInside(name)) return false;
  if (!name.has_parent_path()) return WriteHere(name, bytes);
  return FolderOf(name, true).WriteHere(name.filename(), bytes);
}

bool HeldFolder::RemoveFile(const fs::path& name) const {
  if (!StaysInside(name)) return false;
  const HeldFolder folder = FolderOf(name, false);
  return unlinkat(folder.descriptor_, name.filename().c_str(), 0) == 0 && folder.Sync();
}

bool HeldFolder::WriteHere(const std::string& name, std::span<const uint8_t> bytes) const {
  RemoveAbandonedCopies(name);
  const std::string temporary = name + "." + std::to_string(getpid()) + ".tmp";
  const int file = openat(descriptor_, temporary.c_str(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, kNewFileMode);
  if (file < 0) return false;
  bool written = WriteAll(file, bytes) && fsync(file) == 0;
  written = close(file) == 0 && written;
  if (!written || renameat(descriptor_, temporary.c_str(), descriptor_, name.c_str()) != 0) {
    unlinkat(descriptor_, temporary.c_str(), 0);
    return false;
  }
  return Sync();
}

// "NAME.PID.tmp" files whose writer was killed before it could rename them. A live process's
// are left alone, in case another game writes to the same folder.
void HeldFolder::RemoveAbandonedCopies(const std::string& name) const {
  const std::string prefix = name + ".";
  for (const std::string& entry : Names()) {
    if (!entry.starts_with(prefix) || !entry.ends_with(".tmp")) continue;
    const std::string pid = entry.substr(prefix.size(), entry.size() - prefix.size() - 4);
    if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) continue;
    const long writer = std::strtol(pid.c_str(), nullptr, 10);
    if (writer != getpid() && kill(static_cast<pid_t>(writer), 0) != 0 && errno == ESRCH) {
      unlinkat(descriptor_, entry.c_str(), 0);
    }
  }
}

bool HeldFolder::Sync() const {
  // Some file systems cannot sync a folder, and have no need to.
  return fsync(descriptor_) == 0 || errno == EINVAL;
}
