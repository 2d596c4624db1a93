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
// WhyNotMounted says why and the test skips. The temporary folders made while it lives, and so the
// test devices' folders, are on it, until LeaveTemporaryFolders.
class SmallDisk {
 public:
  enum class Kind {
    // 1 MiB in memory, of 4 KiB pages.
    Pages,
    // 4 MiB of 1 KiB blocks, made in a file: a save's size shows to the kilobyte.
    SmallBlocks,
  };

  explicit SmallDisk(Kind kind = Kind::Pages);
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  ~SmallDisk();

  bool IsMounted() const { return why_.empty(); }
  // Empty where it is mounted.
  const std::string& WhyNotMounted() const { return why_; }
  // Where it is mounted.
  std::filesystem::path Path() const { return folder_.Path() / "disk"; }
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
  std::optional<std::string> MountPages();
  std::optional<std::string> MountSmallBlocks();
  std::filesystem::path Filler() const { return Path() / "filler"; }
  struct statvfs Disk() const;

  // The disk's mount point, and the file that holds a disk of blocks.
  TempFolder folder_;
  std::optional<std::string> temp_;
  std::string why_;
};
