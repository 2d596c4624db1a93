#include "support/small_disk.h"

#include <sys/mount.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

SmallDisk::SmallDisk() {
  mounted_ = mount("valdrune-test", disk_.Path().c_str(), "tmpfs", 0, "size=1m") == 0;
  if (const char* before = std::getenv("TMPDIR")) temp_ = before;
  if (mounted_) setenv("TMPDIR", disk_.Path().c_str(), 1);
}

SmallDisk::~SmallDisk() {
  LeaveTemporaryFolders();
  if (mounted_) umount2(disk_.Path().c_str(), MNT_DETACH);
}

void SmallDisk::LeaveTemporaryFolders() const {
  if (temp_) {
    setenv("TMPDIR", temp_->c_str(), 1);
  } else {
    unsetenv("TMPDIR");
  }
}

void SmallDisk::Fill() const {
  // Never the disk of the temporary folders, which others write on.
  if (!mounted_) {
    ADD_FAILURE() << "a small disk that is not mounted is filled";
    return;
  }
  const std::vector<char> block(4096);
  std::ofstream filler(Filler(), std::ios::binary);
  while (filler.write(block.data(), std::ssize(block)) && filler.flush()) {
  }
}

void SmallDisk::LeaveRoom(size_t bytes) const {
  Fill();
  if (!mounted_) return;
  const size_t block = BlockSize();
  const size_t room = (bytes + block - 1) / block * block;
  std::filesystem::resize_file(Filler(), std::filesystem::file_size(Filler()) / block * block);
  std::filesystem::resize_file(Filler(),
                               std::filesystem::file_size(Filler()) - (room - FreeBytes()));
}

struct statvfs SmallDisk::Disk() const {
  struct statvfs disk {};
  EXPECT_EQ(statvfs(disk_.Path().c_str(), &disk), 0);
  return disk;
}
