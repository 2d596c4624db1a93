#pragma once

#include <sys/statvfs.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "support/temp_folder.h"

// A disk of its own, small enough to be filled, where one may be mounted. A test that fills a
// disk, or asks for more room than a disk has, does it here: on the disk of the temporary folders,
// every other program would find no room for that moment. Mounting needs root; where it fails,
// IsMounted says so and the test skips. The temporary folders made while it lives, and so the
// test devices' folders, are on it, until LeaveTemporaryFolders.
class SmallDisk {
 public:
  SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  ~SmallDisk();

  bool IsMounted() const { return mounted_; }
  // Where it is mounted.
  const std::filesystem::path& Path() const { return disk_.Path(); }
  // Only the temporary folders made so far are on it.
  void LeaveTemporaryFolders() const;

  void Fill() const;
  // Fills it but for `bytes`, in whole blocks.
  void LeaveRoom(size_t bytes) const;
  size_t BlockSize() const { return Disk().f_frsize; }
  size_t FreeBytes() const { return Disk().f_bavail * Disk().f_frsize; }
  // All that it holds, full or empty.
  size_t SizeBytes() const { return Disk().f_blocks * Disk().f_frsize; }

 private:
  std::filesystem::path Filler() const { return disk_.Path() / "filler"; }
  struct statvfs Disk() const;

  TempFolder disk_;
  std::optional<std::string> temp_;
  bool mounted_ = false;
};
