#pragma once

#include <sys/file.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "platform/storage/held_folder.h"

// Why no game of this run can be saved in the home folder. One that is append-only takes new
// files, but lets none be renamed into place.
enum class HomeFault { ReadOnly, NotAFolder, Full, Unwritable, AppendOnly };

// What the game keeps in its home folder, for the start to find out about.
struct HomeUse {
  // The names within the folder of the files that the game writes.
  std::vector<std::filesystem::path> files;
  // The fewest bytes in which a game can be saved: a disk with less room is full. 0 asks for none.
  size_t leastRoom = 0;
};

// The home folder, held by one copy of the game at a time, so that two copies never write over
// each other's saves. The lock is the kernel's, on the folder itself: it makes no file, and it
// goes with the process however that ends. The copy works in the folder that it holds, through
// `Folder()`, wherever that is moved meanwhile and however long its path.
class HomeFolder {
 public:
  // Locks an open file as flock(2) does, which it is but in tests.
  using LockCall = int (*)(int descriptor, int operation);

  // Creates the folder if it is missing, then holds it and finds out whether the least room of
  // `use` can be written there; once held, it removes the copies that writers which are gone left
  // half written of the files of `use`, and of its own probe, as
  // HeldFolder::RemoveAbandonedCopies does. Nothing else in the folder is touched.
  // Nothing when another copy holds it; that touches no file. A folder that cannot be held for
  // another reason (it is none, or its file system has no locks) is used without the lock.
  [[nodiscard]] static std::optional<HomeFolder> Claim(const std::filesystem::path& folder,
                                                       const HomeUse& use, LockCall lock = &flock);

  HomeFolder(HomeFolder&& other) noexcept;
  HomeFolder& operator=(HomeFolder&&) = delete;
  ~HomeFolder();

  const HeldFolder& Folder() const { return folder_; }
  bool IsHeld() const { return held_; }
  // Nothing when a file of the least room of its use could be written into the folder, else why
  // not. It was found out from the folder's marks, and with a file that has no name, so nothing
  // was left behind.
  std::optional<HomeFault> WriteFault() const { return writeFault_; }

 private:
  explicit HomeFolder(HeldFolder folder) : folder_(std::move(folder)) {}

  HeldFolder folder_;  // Closing it lets go of the lock.
  bool held_ = false;
  std::optional<HomeFault> writeFault_;
};

// The fault that a failed call's error number stands for.
HomeFault HomeFaultOf(int error);

// As HomeFolder::WriteFault, for a file of `room` bytes in `folder`, found out again now, as a disk
// fills or is made read-only while the game is played; it leaves nothing behind either. A folder
// that could not be opened keeps the fault of that.
std::optional<HomeFault> WriteFaultNow(const HeldFolder& folder, size_t room);
