#include "platform/storage/home_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace {

constexpr mode_t kProbeMode = 0600;

// Not every file system makes files without names: there the probe has a name for an instant.
int OpenNamedProbe(int folder) {
  const std::string name = ".ValdruneProbe." + std::to_string(getpid()) + ".tmp";
  const int probe = openat(folder, name.c_str(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kProbeMode);
  if (probe >= 0) unlinkat(folder, name.c_str(), 0);
  return probe;
}

// Asks for the room that saving needs, in a file that nobody sees. Only the disk's answer counts:
// nothing is written into the blocks.
std::optional<HomeFault> ProbeWriting(int folder) {
  int probe = openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, kProbeMode);
  if (probe < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
    probe = OpenNamedProbe(folder);
  }
  if (probe < 0) return HomeFaultOf(errno);
  const int refused = posix_fallocate(probe, 0, HomeFolder::kRoomNeeded);
  close(probe);
  if (refused != 0) return HomeFaultOf(refused);
  return std::nullopt;
}

bool Lock(int folder) {
  int locked = 0;
  do {
    locked = flock(folder, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  return locked == 0;
}

}  // namespace

HomeFault HomeFaultOf(int error) {
  switch (error) {
    case EROFS:
    case EACCES:
    case EPERM: return HomeFault::ReadOnly;
    case ENOTDIR: return HomeFault::NotAFolder;
    case ENOSPC:
    case EDQUOT: return HomeFault::Full;
    default: return HomeFault::Unwritable;
  }
}

std::optional<HomeFolder> HomeFolder::Claim(const fs::path& folder) {
  std::error_code notCreated;
  fs::create_directories(folder, notCreated);
  HomeFolder home(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (home.descriptor_ < 0) {
    // A folder that could not be made is missing; why it could not, the making says.
    const bool missing = errno == ENOENT && notCreated;
    home.writeFault_ = HomeFaultOf(missing ? notCreated.value() : errno);
    return home;
  }
  home.held_ = Lock(home.descriptor_);
  if (!home.held_ && errno == EWOULDBLOCK) return std::nullopt;
  home.writeFault_ = ProbeWriting(home.descriptor_);
  return home;
}

HomeFolder::HomeFolder(HomeFolder&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)),
      held_(std::exchange(other.held_, false)),
      writeFault_(other.writeFault_) {}

// Closing the folder lets go of the lock.
HomeFolder::~HomeFolder() {
  if (descriptor_ >= 0) close(descriptor_);
}
