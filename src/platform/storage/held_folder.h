#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/storage/files.h"

// What stands in a file's place so that no write can put the file there.
struct Obstacle {
  enum class Kind {
    Folder,         // where the file belongs; a file cannot replace a folder
    NotAFolder,     // where a folder on the file's way belongs
    Unreplaceable,  // marked immutable or append-only, or another user's in a sticky folder
    Link,           // a symbolic link, where a write makes its copy
    NotAFile,       // a pipe, a socket or a device, where a write makes its copy
  };

  Kind kind = Kind::Folder;
  std::filesystem::path name;  // Of what is in the way, within the folder.

  bool operator==(const Obstacle&) const = default;
};

// A folder that is open, and the files in it. Everything goes through the folder's descriptor, by
// names relative to it, so the folder is the one that was opened wherever it is moved meanwhile,
// and the length of its path never matters. One that could not be opened is empty and cannot be
// written, and keeps the reason.
class HeldFolder {
 public:
  // Opens the folder one name of its path at a time, making those that are missing.
  static HeldFolder Open(const std::filesystem::path& path);

  HeldFolder(HeldFolder&& other) noexcept;
  HeldFolder& operator=(HeldFolder&&) = delete;
  ~HeldFolder();

  bool IsOpen() const { return descriptor_ >= 0; }
  // The error number of the failed opening; 0 when it is open.
  int OpenError() const { return openError_; }
  // -1 when it is not open. Only to lock the folder or to ask it something that this class does
  // not.
  int Descriptor() const { return descriptor_; }
  // The path that it was opened by, to name it to the player: it may have been moved since.
  const std::filesystem::path& Path() const { return path_; }

  // A `name` may lead into a folder of this one ("preferences/file"), never out of it.
  std::optional<InputFile> OpenFile(const std::filesystem::path& name) const;
  bool HasFile(const std::filesystem::path& name) const;
  // Nothing when the file could be written: it is missing, or there to be replaced.
  std::optional<Obstacle> ObstacleAt(const std::filesystem::path& name) const;
  // The names of all that the folder holds, in no order.
  std::vector<std::string> Names() const;

  // Makes the file's folder if need be. Even if the power fails, the file afterwards holds either
  // what it held before or all of `bytes`. The bytes go first into a copy that the write makes as
  // a new file, "NAME.PID.tmp" beside the file, and that is then renamed to the file's name.
  [[nodiscard]] bool WriteWholeFile(const std::filesystem::path& name,
                                    std::span<const uint8_t> bytes) const;
  [[nodiscard]] bool RemoveFile(const std::filesystem::path& name) const;
  // The error number of the last write or removal, so that a failure is never blamed on an older
  // one; 0 when it succeeded, or none has been tried.
  int LastError() const { return lastError_; }
  // What stands now at the name of the copy that a write of the file would make, and would be
  // left as it is, so that the write would fail (CreateNewFile); nothing when the copy can be made.
  std::optional<Obstacle> ObstacleAtCopyOf(const std::filesystem::path& name) const;
  // What stood at the name of the last write's copy, when that kept the copy from being made. The
  // write left it as it was.
  const std::optional<Obstacle>& LastObstacle() const { return lastObstacle_; }
  // The last write failed only after its file was in place: the folder could not be synced, so a
  // power cut may yet bring back what the file held before. LastError says why.
  bool LastWritePlaced() const { return lastPlaced_; }

  // Removes the copies that writes of these files left half written when their writers were
  // killed: the plain files of this process's user named "NAME.PID.tmp" for each file's own NAME,
  // in the file's folder, whose PID is no live process. Nothing else is touched, whatever its name
  // or owner.
  void RemoveAbandonedCopies(std::span<const std::filesystem::path> files) const;

 private:
  HeldFolder(int descriptor, int openError) : descriptor_(descriptor), openError_(openError) {}

  // The folder of `name`, opened relative to this one, and made first if `make` is set.
  HeldFolder FolderOf(const std::filesystem::path& name, bool make) const;
  bool WriteHere(const std::string& name, std::span<const uint8_t> bytes) const;
  // Those of the files of this folder that have these names.
  void RemoveAbandonedCopiesOf(std::span<const std::string> names) const;
  bool Sync() const;
  // Keeps the error number for LastError, and answers false.
  bool Failed(int error) const;
  // Forgets how the last write or removal went.
  void BeginAttempt() const;
  // Takes how the last write of `inner`, the folder `within` of this one, went.
  bool FailedIn(const HeldFolder& inner, const std::filesystem::path& within) const;

  int descriptor_;
  int openError_;
  std::filesystem::path path_;
  mutable int lastError_ = 0;
  mutable std::optional<Obstacle> lastObstacle_;
  mutable bool lastPlaced_ = false;
};

// The name of the copy that a write of the file `name` by the process `writer` makes beside it,
// "NAME.PID.tmp", and that a start clears once the writer is gone.
std::string CopyName(const std::string& name, pid_t writer);
// Makes `name` in the open folder `folder` as a new file, open for writing, however the name is
// taken meanwhile: nothing at that name is opened, so none is written into or waited for. A plain
// file of this user's that stands there is removed first, for with a name of the form
// "NAME.PID.tmp" it can only be a copy that an earlier process of the same id left; removing a
// name loses nothing that another name of the file holds. Anything else there is left as it is:
// then -1, with `inTheWay` naming it. -1 also when the file cannot be made, with errno set.
int CreateNewFile(int folder, const std::string& name, mode_t mode,
                  std::optional<Obstacle>& inTheWay);
// Removes `name` from the open folder only while it is the file that was `made` (as fstat told
// it, once the file was made). The made file is to be open still, so that its number is not given
// to another.
void RemoveMadeFile(int folder, const std::string& name, const struct stat& made);
