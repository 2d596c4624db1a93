#include "platform/storage/held_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <map>
#include <string_view>
#include <utility>

namespace fs = std::filesystem;

namespace {

constexpr mode_t kNewFileMode = 0666;
constexpr mode_t kNewFolderMode = 0777;
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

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

StayMark StayMarkOf(const struct statx& status) {
  const uint64_t known = status.stx_attributes & status.stx_attributes_mask;
  if ((known & STATX_ATTR_IMMUTABLE) != 0) return StayMark::Immutable;
  if ((known & STATX_ATTR_APPEND) != 0) return StayMark::AppendOnly;
  return StayMark::None;
}

// Whose links and folders are followed, and whose files are read or replaced: root may change what
// anyone owns in any case.
bool IsThisUsersOrRoots(uid_t owner) { return owner == geteuid() || owner == 0; }

// The owner of the symbolic link `name` in `folder`; nothing where no link stands there.
std::optional<uid_t> LinkOwner(int folder, const char* name) {
  struct stat link {};
  if (fstatat(folder, name, &link, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISLNK(link.st_mode)) {
    return std::nullopt;
  }
  return link.st_uid;
}

// A folder on the way, opened, or why not.
struct WayIn {
  int descriptor = -1;
  int error = 0;        // Why no folder was opened.
  bool theirs = false;  // What stands at the name is a link or a folder that another user owns.
};

WayIn Opened(int descriptor) { return {descriptor, descriptor < 0 ? errno : 0}; }

// Opens the folder `name` in `folder`, but follows a link, or goes into a folder, only where this
// user or root owns it. In a sticky folder nobody else can put another link in the place of a
// link of this user's or root's between the look at its owner and the open.
WayIn OpenOwnFolderIn(int folder, const char* name) {
  int inner = openat(folder, name, kFolderFlags | O_NOFOLLOW);
  // A link, as well as a file, is no folder to O_NOFOLLOW.
  if (inner < 0 && errno == ENOTDIR) {
    const std::optional<uid_t> owner = LinkOwner(folder, name);
    if (!owner) return {.error = ENOTDIR};
    if (!IsThisUsersOrRoots(*owner)) return {.error = EACCES, .theirs = true};
    inner = openat(folder, name, kFolderFlags);
  }
  if (inner < 0) return Opened(inner);
  // The folder that was opened, wherever the link led.
  struct stat status {};
  if (fstat(inner, &status) != 0) {
    const int error = errno;
    close(inner);
    return {.error = error};
  }
  if (IsThisUsersOrRoots(status.st_uid)) return {.descriptor = inner};
  close(inner);
  return {.error = EACCES, .theirs = true};
}

// The link or the plain file that another user owns at a file's own name, which a read would
// otherwise open. A link is followed on the same terms as one on the way (OpenOwnFolderIn), for
// another user's could lead a read to any file of this user's, or of root's; and a file of theirs
// is no file of the game's, though it has a game's name. Neither is read, and no write replaces
// either (ObstacleIn), root's neither. Nothing for anything else, or what this user or root owns.
std::optional<FileFault::Kind> AnotherUsersLinkOrFileAt(int folder, const char* name) {
  struct stat status {};
  if (fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0 ||
      IsThisUsersOrRoots(status.st_uid)) {
    return std::nullopt;
  }
  if (S_ISLNK(status.st_mode)) return FileFault::Kind::AnotherUsersLink;
  if (S_ISREG(status.st_mode)) return FileFault::Kind::AnotherUsersFile;
  return std::nullopt;
}

// Opens the file `name` in `folder` for reading, but only where this user or root owns what
// stands there (AnotherUsersLinkOrFileAt); else -1, with errno EACCES. The name is opened as it
// stands first, and the owner of what was opened looked at; only a link, which O_NOFOLLOW refuses,
// is then looked at, and opened again through it. In a sticky folder nobody else can put another
// link in the place of one of this user's or root's meanwhile.
int OpenOwnFileIn(int folder, const char* name) {
  // Without O_NONBLOCK, opening a pipe would wait for a writer.
  constexpr int kRead = O_RDONLY | O_NONBLOCK | O_CLOEXEC;
  const int file = openat(folder, name, kRead | O_NOFOLLOW);
  if (file >= 0) {
    struct stat status {};
    if (fstat(file, &status) == 0 && IsThisUsersOrRoots(status.st_uid)) return file;
    close(file);
    errno = EACCES;
    return -1;
  }
  if (errno != ELOOP) return -1;
  if (AnotherUsersLinkOrFileAt(folder, name)) {
    errno = EACCES;
    return -1;
  }
  return openat(folder, name, kRead);
}

// Renames the copy to the file's name. Where nothing stood there when the write looked, nothing is
// replaced: what another user puts there meanwhile stays, and the rename fails with EEXIST. What
// stood there was this user's or root's, which in a sticky folder nobody else can take away.
bool PlaceCopy(int folder, const std::string& copy, const std::string& name, bool nothingStood) {
  if (!nothingStood) return renameat(folder, copy.c_str(), folder, name.c_str()) == 0;
  if (renameat2(folder, copy.c_str(), folder, name.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL) return false;
  // A file system that cannot rename so may still give the file a second name, which replaces
  // nothing either. A copy that cannot then be removed is a second name of the file, of the form
  // that the next start clears.
  if (linkat(folder, copy.c_str(), folder, name.c_str(), 0) == 0) {
    unlinkat(folder, copy.c_str(), 0);
    return true;
  }
  if (errno == EEXIST) return false;
  return renameat(folder, copy.c_str(), folder, name.c_str()) == 0;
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
// the folder keeps for another user, and into no folder that is marked to stay; a write puts none
// in the place of what another user owns. The folder's mark is named with no name.
std::optional<Obstacle> ObstacleIn(int folder, const fs::path& name) {
  switch (StayMarkAt(folder, "")) {
    case StayMark::Immutable: return Obstacle{Obstacle::Kind::ReadOnlyFolder, {}};
    case StayMark::AppendOnly: return Obstacle{Obstacle::Kind::AppendOnlyFolder, {}};
    case StayMark::None: break;
  }
  struct statx status {};
  if (statx(folder, name.c_str(), AT_SYMLINK_NOFOLLOW, STATX_TYPE | STATX_UID, &status) != 0) {
    return std::nullopt;
  }
  if (S_ISDIR(status.stx_mode)) return Obstacle{Obstacle::Kind::Folder, name};
  if (!IsThisUsersOrRoots(status.stx_uid)) return Obstacle{Obstacle::Kind::AnotherUsers, name};
  if (StayMarkOf(status) != StayMark::None || KeptForAnother(folder, status.stx_uid)) {
    return Obstacle{Obstacle::Kind::Unreplaceable, name};
  }
  return std::nullopt;
}

}  // namespace

StayMark StayMarkAt(int folder, const char* name) {
  struct statx status {};
  const int flags = AT_SYMLINK_NOFOLLOW | (*name == '\0' ? AT_EMPTY_PATH : 0);
  if (statx(folder, name, flags, STATX_TYPE, &status) != 0) return StayMark::None;
  return StayMarkOf(status);
}

HeldFolder HeldFolder::Open(const fs::path& path, OpenCall open, DrawCall draw) {
  const HeldFolder start(path.has_root_directory() ? openat(AT_FDCWD, "/", kFolderFlags) : AT_FDCWD,
                         0);
  HeldFolder folder = Walk(start.descriptor_, path.relative_path(), true, false, nullptr);
  folder.path_ = path;
  folder.open_ = open;
  folder.draw_ = draw;
  return folder;
}

HeldFolder::HeldFolder(HeldFolder&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)),
      openError_(other.openError_),
      path_(std::move(other.path_)),
      open_(other.open_),
      draw_(other.draw_),
      lastError_(other.lastError_),
      lastErrorIn_(std::move(other.lastErrorIn_)),
      lastObstacle_(std::move(other.lastObstacle_)),
      leftCopy_(std::move(other.leftCopy_)),
      lastFailedInPlace_(other.lastFailedInPlace_) {}

HeldFolder::~HeldFolder() {
  if (descriptor_ >= 0) close(descriptor_);
}

// One name at a time, so that no path that the system is handed is longer than a name.
HeldFolder HeldFolder::Walk(int start, const fs::path& folders, bool make, bool own, Stop* stop) {
  int folder = start;
  fs::path walked;
  for (const fs::path& part : folders) {
    if (part.empty() || part == ".") continue;
    walked /= part;
    const auto openPart = [&] {
      return own ? OpenOwnFolderIn(folder, part.c_str())
                 : Opened(openat(folder, part.c_str(), kFolderFlags));
    };
    WayIn next = openPart();
    fs::path refusedBy = walked;
    if (next.descriptor < 0 && next.error == ENOENT && make) {
      const bool made = mkdirat(folder, part.c_str(), kNewFolderMode) == 0;
      const int error = errno;
      // What cannot be made is refused by the folder that it was to be made in.
      if (!made && error != EEXIST) {
        refusedBy = walked.parent_path();
        next.error = error;
      }
      if (made || error == EEXIST) next = openPart();
      // Else a power cut could lose the new folder, and what is written into it, with its name.
      if (next.descriptor >= 0 && made && !SyncFolder(folder)) {
        next.error = errno;
        refusedBy = walked.parent_path();
        close(std::exchange(next.descriptor, -1));
        // So that the next write makes it again, and syncs it then.
        unlinkat(folder, part.c_str(), AT_REMOVEDIR);
      }
    }
    if (folder != start) close(folder);
    if (next.descriptor < 0) {
      if (stop) *stop = {.at = walked, .refusedBy = refusedBy, .theirs = next.theirs};
      return {-1, next.error};
    }
    folder = next.descriptor;
  }
  if (folder != start) return {folder, 0};
  const int again = openat(start, ".", kFolderFlags);
  return {again, again < 0 ? errno : 0};
}

HeldFolder HeldFolder::FolderOf(const fs::path& name, bool make, Stop* stop) const {
  HeldFolder folder = Walk(descriptor_, name.parent_path(), make, true, stop);
  folder.open_ = open_;
  folder.draw_ = draw_;
  return folder;
}

std::optional<InputFile> HeldFolder::OpenFile(const fs::path& name) const {
  if (!StaysInside(name)) return std::nullopt;
  if (!name.has_parent_path()) return InputFile::Adopt(OpenOwnFileIn(descriptor_, name.c_str()));
  const HeldFolder folder = FolderOf(name, false);
  if (!folder.IsOpen()) return std::nullopt;
  return InputFile::Adopt(OpenOwnFileIn(folder.descriptor_, name.filename().c_str()));
}

bool HeldFolder::HasFile(const fs::path& name) const {
  if (!StaysInside(name)) return false;
  const std::optional<HeldFolder> inner =
      name.has_parent_path() ? std::optional(FolderOf(name, false)) : std::nullopt;
  const int folder = inner ? inner->descriptor_ : descriptor_;
  const std::string file = name.filename();
  struct stat status {};
  return folder >= 0 && !AnotherUsersLinkOrFileAt(folder, file.c_str()) &&
         fstatat(folder, file.c_str(), &status, 0) == 0 && S_ISREG(status.st_mode);
}

FileStanding HeldFolder::WhatStandsAt(const std::string& name) const {
  if (!IsOpen() || !StaysInside(name) || fs::path(name).has_parent_path()) return NothingThere{};
  if (const std::optional<FileFault::Kind> theirs =
          AnotherUsersLinkOrFileAt(descriptor_, name.c_str())) {
    return FileFault{*theirs};
  }
  return ::WhatStandsAt(descriptor_, name);
}

std::optional<Obstacle> HeldFolder::ObstacleAt(const fs::path& name) const {
  if (!StaysInside(name)) return std::nullopt;
  Stop stop;
  const HeldFolder folder = FolderOf(name, false, &stop);
  if (!folder.IsOpen()) {
    if (stop.theirs) return Obstacle{Obstacle::Kind::AnotherUsers, stop.at};
    if (folder.openError_ == ENOTDIR) return Obstacle{Obstacle::Kind::NotAFolder, stop.at};
    // A folder on the way that is missing is made by the write.
    return std::nullopt;
  }
  std::optional<Obstacle> obstacle = ObstacleIn(folder.descriptor_, name.filename());
  if (obstacle) {
    obstacle->name =
        obstacle->name.empty() ? name.parent_path() : name.parent_path() / obstacle->name;
  }
  return obstacle;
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
  Stop stop;
  const HeldFolder folder = FolderOf(name, true, &stop);
  if (!folder.IsOpen()) return Failed(folder.openError_, stop.refusedBy);
  return folder.WriteHere(name.filename(), bytes) || FailedIn(folder, name.parent_path());
}

bool HeldFolder::RemoveFile(const fs::path& name) const {
  BeginAttempt();
  if (!StaysInside(name)) return Failed(EINVAL);
  Stop stop;
  const HeldFolder folder = FolderOf(name, false, &stop);
  if (!folder.IsOpen()) return Failed(folder.openError_, stop.refusedBy);
  if (unlinkat(folder.descriptor_, name.filename().c_str(), 0) != 0) {
    return Failed(errno, name.parent_path());
  }
  return folder.Sync() || Failed(errno, name.parent_path());
}

void HeldFolder::RemoveAbandonedCopies(std::span<const fs::path> files) const {
  std::map<fs::path, std::vector<std::string>> namesByFolder;
  for (const fs::path& file : files) {
    if (StaysInside(file) && file.has_filename()) {
      namesByFolder[file.parent_path()].push_back(file.filename());
    }
  }
  // Each folder is listed once. One that is missing, or is no folder, or another user's, holds no
  // copies.
  for (const auto& [folder, names] : namesByFolder) {
    const HeldFolder inner = FolderOf(folder / "", false);
    if (inner.IsOpen()) inner.RemoveAbandonedCopiesOf(names);
  }
}

bool HeldFolder::WriteHere(const std::string& name, std::span<const uint8_t> bytes) const {
  // What killed writers left of the file goes, and so does what an earlier write of this process
  // could not remove (LeftCopy).
  RemoveAbandonedCopiesOf(std::span(&name, 1));
  // Where the marks already say that the copy could not be put in place, none is made: in a
  // folder that is marked to stay, it could not be removed again either, and would stay.
  if (StayMarkAt(descriptor_, "") != StayMark::None ||
      StayMarkAt(descriptor_, name.c_str()) != StayMark::None) {
    return Failed(EPERM);
  }
  struct stat standing {};
  const bool nothingStood =
      fstatat(descriptor_, name.c_str(), &standing, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT;
  // No file replaces a folder, and the rename could replace what its owner puts there instead
  // once the write has looked: another user's file.
  if (!nothingStood && S_ISDIR(standing.st_mode)) {
    lastObstacle_ = Obstacle{Obstacle::Kind::Folder, name};
    return Failed(EISDIR);
  }
  if (!nothingStood && !IsThisUsersOrRoots(standing.st_uid)) {
    lastObstacle_ = Obstacle{Obstacle::Kind::AnotherUsers, name};
    return Failed(EEXIST);
  }
  const NewCopy made = CreateNewCopy(descriptor_, name, kNewFileMode, open_, draw_);
  if (made.descriptor < 0) return Failed(made.error);
  const std::string& copy = made.name;
  const int file = made.descriptor;
  // Kept open to the end, so that the copy's number is given to no other file meanwhile, which
  // could then be taken for it.
  const int kept = fcntl(file, F_DUPFD_CLOEXEC, 0);
  struct stat status {};
  int error = kept >= 0 && fstat(file, &status) == 0 ? WriteAll(file, bytes) : errno;
  if (error == 0 && fsync(file) != 0) error = errno;
  if (close(file) != 0 && error == 0) error = errno;
  if (error == 0 && !PlaceCopy(descriptor_, copy, name, nothingStood)) {
    error = errno;
    if (error == EEXIST) lastObstacle_ = ObstacleIn(descriptor_, name);
  }
  // Only the copy that this write made: what has been put at its name meanwhile stays.
  if (error != 0 && !RemoveMadeFile(descriptor_, copy, status)) leftCopy_ = copy;
  if (kept >= 0) close(kept);
  if (error != 0) return Failed(error);
  // The file is in place whatever the folder's sync says.
  lastFailedInPlace_ = !Sync();
  return !lastFailedInPlace_ || Failed(errno);
}

void HeldFolder::RemoveAbandonedCopiesOf(std::span<const std::string> names) const {
  // This folder was reached only through links and folders of this user's or root's (FolderOf),
  // so no other user's link on the way led here.
  RemoveCopiesOfGoneWriters(descriptor_, Names(), names);
}

bool HeldFolder::Sync() const { return SyncFolder(descriptor_); }

bool HeldFolder::Failed(int error, const fs::path& in) const {
  lastError_ = error;
  lastErrorIn_ = in;
  return false;
}

void HeldFolder::BeginAttempt() const {
  lastError_ = 0;
  lastErrorIn_.clear();
  lastObstacle_.reset();
  leftCopy_.clear();
  lastFailedInPlace_ = false;
}

bool HeldFolder::FailedIn(const HeldFolder& inner, const fs::path& within) const {
  lastObstacle_ = inner.lastObstacle_;
  if (lastObstacle_) lastObstacle_->name = within / lastObstacle_->name;
  if (!inner.leftCopy_.empty()) leftCopy_ = within / inner.leftCopy_;
  lastFailedInPlace_ = inner.lastFailedInPlace_;
  return Failed(inner.lastError_, within);
}
