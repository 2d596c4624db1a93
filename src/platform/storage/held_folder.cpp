#include "platform/storage/held_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <map>
#include <string_view>
#include <system_error>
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

bool SyncFolder(int folder) {
  // Some file systems cannot sync a folder, and have no need to.
  return fsync(folder) == 0 || errno == EINVAL;
}

// The error number, or 0 when all is written.
int WriteAll(int descriptor, std::span<const uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(descriptor, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return errno;
    if (count == 0) return EIO;
    bytes = bytes.subspan(count);
  }
  return 0;
}

// In a folder that keeps each user's files to that user (the sticky bit, as /tmp has), only the
// file's owner, the folder's, or root may replace a file.
bool KeptForAnother(int folder, uid_t owner) {
  const uid_t user = geteuid();
  struct stat status {};
  return user != 0 && owner != user && fstat(folder, &status) == 0 &&
         (status.st_mode & S_ISVTX) != 0 && status.st_uid != user;
}

// A rename puts a file in the place of anything but a folder, what is marked to stay, or what
// the folder keeps for another user.
std::optional<Obstacle> ObstacleIn(int folder, const fs::path& name) {
  struct statx status {};
  if (statx(folder, name.c_str(), AT_SYMLINK_NOFOLLOW, STATX_TYPE | STATX_UID, &status) != 0) {
    return std::nullopt;
  }
  if (S_ISDIR(status.stx_mode)) return Obstacle{Obstacle::Kind::Folder, name};
  constexpr uint64_t kStays = STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND;
  if ((status.stx_attributes & status.stx_attributes_mask & kStays) != 0 ||
      KeptForAnother(folder, status.stx_uid)) {
    return Obstacle{Obstacle::Kind::Unreplaceable, name};
  }
  return std::nullopt;
}

// What stands where a write makes its copy, and is no copy that it may remove.
Obstacle::Kind KindInTheWay(mode_t mode) {
  if (S_ISDIR(mode)) return Obstacle::Kind::Folder;
  if (S_ISLNK(mode)) return Obstacle::Kind::Link;
  if (S_ISREG(mode)) return Obstacle::Kind::Unreplaceable;
  return Obstacle::Kind::NotAFile;
}

// Only this user's own: root, too, leaves what another user made.
bool IsOwnPlainFile(const struct stat& status) {
  return S_ISREG(status.st_mode) && status.st_uid == geteuid();
}

// The name of a file that a write makes before it renames it to its own name.
struct WrittenCopy {
  std::string_view name;
  pid_t writer = 0;
};

// Only the form that WriteHere makes: the writer's id in decimal, with no sign and no leading zero,
// for any other number may stand for no process, or for all of them.
std::optional<WrittenCopy> WrittenCopyOf(std::string_view entry) {
  constexpr std::string_view kEnding = ".tmp";
  if (!entry.ends_with(kEnding)) return std::nullopt;
  entry.remove_suffix(kEnding.size());
  const size_t dot = entry.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return std::nullopt;
  const std::string_view number = entry.substr(dot + 1);
  if (number.empty() || number.front() < '1' || number.front() > '9') return std::nullopt;
  pid_t writer = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), writer);
  if (error != std::errc{} || end != number.data() + number.size()) return std::nullopt;
  return WrittenCopy{entry.substr(0, dot), writer};
}

}  // namespace

HeldFolder HeldFolder::Open(const fs::path& path) {
  const HeldFolder start(path.has_root_directory() ? OpenFolderIn(AT_FDCWD, "/") : AT_FDCWD, 0);
  HeldFolder folder = start.FolderOf(path.relative_path() / "", true);
  folder.path_ = path;
  return folder;
}

HeldFolder::HeldFolder(HeldFolder&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)),
      openError_(other.openError_),
      path_(std::move(other.path_)),
      lastError_(other.lastError_),
      lastObstacle_(std::move(other.lastObstacle_)),
      lastPlaced_(other.lastPlaced_) {}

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
      const bool made = mkdirat(folder, part.c_str(), kNewFolderMode) == 0;
      if (made || errno == EEXIST) next = OpenFolderIn(folder, part.c_str());
      error = errno;
      // Else a power cut could lose the new folder, and what is written into it, with its name.
      if (next >= 0 && made && !SyncFolder(folder)) {
        error = errno;
        close(std::exchange(next, -1));
        // So that the next write makes it again, and syncs it then.
        unlinkat(folder, part.c_str(), AT_REMOVEDIR);
      }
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

std::optional<Obstacle> HeldFolder::ObstacleAt(const fs::path& name) const {
  if (!StaysInside(name)) return std::nullopt;
  // A folder on the way that is missing is made by the write.
  int folder = descriptor_;
  fs::path walked;
  for (const fs::path& part : name.parent_path()) {
    if (part.empty() || part == ".") continue;
    walked /= part;
    struct stat status {};
    std::optional<Obstacle> obstacle;
    int next = -1;
    if (fstatat(folder, part.c_str(), &status, 0) == 0) {
      if (S_ISDIR(status.st_mode)) {
        next = OpenFolderIn(folder, part.c_str());
      } else {
        obstacle = Obstacle{Obstacle::Kind::NotAFolder, walked};
      }
    }
    if (folder != descriptor_) close(folder);
    if (next < 0) return obstacle;
    folder = next;
  }
  std::optional<Obstacle> obstacle = ObstacleIn(folder, name.filename());
  if (folder != descriptor_) close(folder);
  if (obstacle) obstacle->name = name;
  return obstacle;
}

std::optional<Obstacle> HeldFolder::ObstacleAtCopyOf(const fs::path& name) const {
  if (!StaysInside(name) || !name.has_filename()) return std::nullopt;
  const HeldFolder folder = FolderOf(name, false);
  const std::string copy = CopyName(name.filename(), getpid());
  struct stat status {};
  if (!folder.IsOpen() ||
      fstatat(folder.descriptor_, copy.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
      IsOwnPlainFile(status)) {
    return std::nullopt;
  }
  return Obstacle{KindInTheWay(status.st_mode), name.parent_path() / copy};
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
  BeginAttempt();
  if (!IsOpen()) return Failed(openError_);
  if (!StaysInside(name)) return Failed(EINVAL);
  if (!name.has_parent_path()) return WriteHere(name, bytes);
  const HeldFolder folder = FolderOf(name, true);
  if (!folder.IsOpen()) return Failed(folder.openError_);
  return folder.WriteHere(name.filename(), bytes) || FailedIn(folder, name.parent_path());
}

bool HeldFolder::RemoveFile(const fs::path& name) const {
  BeginAttempt();
  if (!StaysInside(name)) return Failed(EINVAL);
  const HeldFolder folder = FolderOf(name, false);
  if (unlinkat(folder.descriptor_, name.filename().c_str(), 0) != 0) return Failed(errno);
  return folder.Sync() || Failed(errno);
}

void HeldFolder::RemoveAbandonedCopies(std::span<const fs::path> files) const {
  std::map<fs::path, std::vector<std::string>> namesByFolder;
  for (const fs::path& file : files) {
    if (StaysInside(file) && file.has_filename()) {
      namesByFolder[file.parent_path()].push_back(file.filename());
    }
  }
  // Each folder is listed once. One that is missing, or is no folder, holds no copies.
  for (const auto& [folder, names] : namesByFolder) {
    const HeldFolder inner = FolderOf(folder / "", false);
    if (inner.IsOpen()) inner.RemoveAbandonedCopiesOf(names);
  }
}

bool HeldFolder::WriteHere(const std::string& name, std::span<const uint8_t> bytes) const {
  RemoveAbandonedCopiesOf(std::span(&name, 1));
  const std::string copy = CopyName(name, getpid());
  const int file = CreateNewFile(descriptor_, copy, kNewFileMode, lastObstacle_);
  if (file < 0) return Failed(errno);
  // Kept open to the end, so that the copy's number is given to no other file meanwhile, which
  // could then be taken for it.
  const int kept = fcntl(file, F_DUPFD_CLOEXEC, 0);
  struct stat made {};
  int error = kept >= 0 && fstat(file, &made) == 0 ? WriteAll(file, bytes) : errno;
  if (error == 0 && fsync(file) != 0) error = errno;
  if (close(file) != 0 && error == 0) error = errno;
  if (error == 0 && renameat(descriptor_, copy.c_str(), descriptor_, name.c_str()) != 0) {
    error = errno;
  }
  // Only the copy that this write made: what has been put at its name meanwhile stays.
  if (error != 0) RemoveMadeFile(descriptor_, copy, made);
  if (kept >= 0) close(kept);
  if (error != 0) return Failed(error);
  // The file is in place whatever the folder's sync says.
  lastPlaced_ = !Sync();
  return !lastPlaced_ || Failed(errno);
}

// "NAME.PID.tmp" files whose writer was killed before it could rename them. A live process's
// are left alone, in case another game writes to the same folder. A folder, a link or anything
// else but a plain file is no copy that a write made, whatever its name, nor is another user's
// file: in a folder that others may write in, it is theirs. The entry is looked at and removed by
// its name in this folder, which no link on the way can redirect; in a sticky folder nobody but
// this user and the folder's owner can put another file at the name of this user's.
void HeldFolder::RemoveAbandonedCopiesOf(std::span<const std::string> names) const {
  for (const std::string& entry : Names()) {
    const std::optional<WrittenCopy> copy = WrittenCopyOf(entry);
    if (!copy || std::ranges::find(names, copy->name) == names.end()) continue;
    if (copy->writer == getpid() || kill(copy->writer, 0) == 0 || errno != ESRCH) continue;
    struct stat status {};
    if (fstatat(descriptor_, entry.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
        IsOwnPlainFile(status)) {
      unlinkat(descriptor_, entry.c_str(), 0);
    }
  }
}

bool HeldFolder::Sync() const { return SyncFolder(descriptor_); }

bool HeldFolder::Failed(int error) const {
  lastError_ = error;
  return false;
}

void HeldFolder::BeginAttempt() const {
  lastError_ = 0;
  lastObstacle_.reset();
  lastPlaced_ = false;
}

bool HeldFolder::FailedIn(const HeldFolder& inner, const fs::path& within) const {
  lastObstacle_ = inner.lastObstacle_;
  if (lastObstacle_) lastObstacle_->name = within / lastObstacle_->name;
  lastPlaced_ = inner.lastPlaced_;
  return Failed(inner.lastError_);
}

std::string CopyName(const std::string& name, pid_t writer) {
  return name + "." + std::to_string(writer) + ".tmp";
}

int CreateNewFile(int folder, const std::string& name, mode_t mode,
                  std::optional<Obstacle>& inTheWay) {
  inTheWay.reset();
  constexpr int kNew = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  struct stat status {};
  if (fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
    if (!IsOwnPlainFile(status) || unlinkat(folder, name.c_str(), 0) != 0) {
      const int error = IsOwnPlainFile(status) ? errno : EEXIST;
      inTheWay = Obstacle{KindInTheWay(status.st_mode), name};
      errno = error;
      return -1;
    }
  }
  const int file = openat(folder, name.c_str(), kNew, mode);
  // Put there since it was looked at.
  if (file < 0 && errno == EEXIST &&
      fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
    inTheWay = Obstacle{KindInTheWay(status.st_mode), name};
    errno = EEXIST;
  }
  return file;
}

void RemoveMadeFile(int folder, const std::string& name, const struct stat& made) {
  struct stat there {};
  if (made.st_ino != 0 && fstatat(folder, name.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0 &&
      made.st_dev == there.st_dev && made.st_ino == there.st_ino) {
    unlinkat(folder, name.c_str(), 0);
  }
}
