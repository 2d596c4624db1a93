/*
 * Mounts a tiny file system on a folder inside a TempFolder, either as a tmpfs or as an ext4 image
 * on a loop device, and fills it down to a chosen number of free blocks. The constructor tries the
 * mount once and keeps the reason of a failure in why_, whose emptiness is what IsMounted reads.
 * While mounted, TMPDIR names the disk, so a TempFolder made then lands on it; the former value is
 * put back before the disk is detached.
 */
#include "support/small_disk.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// Whether the command ran and succeeded; what it prints is not wanted.
bool Run(std::vector<std::string> arguments) {
  // These pointers lead into the strings of `arguments`, which is held by value and outlives the
  // spawn. The list must end in a null pointer.
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const bool spawned = posix_spawnp(&child, argv[0], &quiet, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&quiet);
  int status = 0;
  // Waits only for a child that was started. One that a signal ended counts as failed, since
  // WIFEXITED is then false.
  return spawned && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

}  // namespace

SmallDisk::SmallDisk(Kind kind) {
  std::filesystem::create_directory(Path());
  const std::optional<std::string> why = kind == Kind::Pages ? MountPages() : MountSmallBlocks();
  if (why) {
    why_ = *why;
    return;
  }
  // An unset TMPDIR leaves temp_ without a value, so that it is later unset again and not set to
  // an empty string.
  if (const char* before = std::getenv("TMPDIR")) temp_ = before;
  setenv("TMPDIR", Path().c_str(), 1);
}

SmallDisk::~SmallDisk() {
  if (!IsMounted()) return;
  LeaveTemporaryFolders();
  // Detaching works even while files on the disk are open. It has to come before folder_ is
  // destroyed, which removes the folder that holds the mount point.
  umount2(Path().c_str(), MNT_DETACH);
}

std::optional<std::string> SmallDisk::MountPages() {
  if (mount("valdrune-test", Path().c_str(), "tmpfs", 0, "size=1m") != 0) {
    return "no disk can be mounted here";
  }
  return std::nullopt;
}

std::optional<std::string> SmallDisk::MountSmallBlocks() {
  constexpr size_t kDiskBytes = 4 << 20;
  if (geteuid() != 0) return "only root can mount a disk";
  const std::filesystem::path image = folder_.Path() / "disk.img";
  std::ofstream(image).close();
  std::filesystem::resize_file(image, kDiskBytes);
  // No blocks are kept back for root (-m 0), so f_bavail counts all that this process can still
  // write.
  if (!Run({"mkfs.ext4", "-q", "-F", "-b", "1024", "-m", "0", image.string()})) {
    return "mkfs.ext4 cannot make a disk here";
  }
  if (!Run({"mount", "-o", "loop", image.string(), Path().string()})) {
    return "no loop device can be mounted here";
  }
  return std::nullopt;
}

void SmallDisk::LeaveTemporaryFolders() const {
  if (!IsMounted()) return;
  if (temp_) {
    setenv("TMPDIR", temp_->c_str(), 1);
  } else {
    unsetenv("TMPDIR");
  }
}

void SmallDisk::Fill() const { LeaveRoom(0); }

void SmallDisk::LeaveRoom(size_t bytes) const {
  // Never the disk of the temporary folders, which others write on.
  if (!IsMounted()) {
    ADD_FAILURE() << "a small disk that is not mounted is filled";
    return;
  }
  // The old filler goes first, so a later call can also leave more room than an earlier one.
  std::filesystem::remove(Filler());
  const size_t block = BlockSize();
  // Rounds up to whole blocks: with blocks of 1024 bytes, 1 byte gives 1 block, 1025 give 2, and 0
  // gives 0.
  const size_t room = (bytes + block - 1) / block;
  // A disk of blocks gives some of them to the filler's own index, so it grows a block at a time
  // until only the room is left.
  std::ofstream filler(Filler(), std::ios::binary);
  const std::vector<char> zeros(block);
  // Each block is flushed so that the next Disk() counts it. A write that fails ends the loop as
  // well.
  while (Disk().f_bavail > room && filler.write(zeros.data(), std::ssize(zeros)) &&
         filler.flush()) {
  }
}

struct statvfs SmallDisk::Disk() const {
  struct statvfs disk {};
  EXPECT_EQ(statvfs(Path().c_str(), &disk), 0);
  return disk;
}
