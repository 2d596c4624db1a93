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
#include "platform/storage/write_copies.h"

// What stands in a file's place so that no write can put the file there.
struct Obstacle {
  enum class Kind {
    Folder,            // where the file belongs; a file cannot replace a folder
    NotAFolder,        // where a folder on the file's way belongs
    Unreplaceable,     // marked immutable or append-only, or root's in a sticky folder that is
                       // not this user's
    ReadOnlyFolder,    // the file's folder, marked immutable: nothing in it can be made or renamed
    AppendOnlyFolder,  // the file's folder, marked append-only: files can be made in it, but none
                       // renamed or removed
    AnotherUsers,      // a link or a folder on the file's way that another user owns, which no
                       // write follows or goes into, or what another user owns in the file's
                       // place, which no write replaces
  };

  Kind kind = Kind::Folder;
  // Of what is in the way, within the folder; empty for the folder itself.
  std::filesystem::path name;

  bool operator==(const Obstacle&) const = default;
};

// How a file or a folder is marked so that not even its owner may change it (the "i" and "a" of
// chattr(1)). An append-only folder takes new files, but lets none be renamed or removed.
enum class StayMark { None, Immutable, AppendOnly };

// The mark of `name` in the open folder `folder`, or of the folder itself when `name` is empty. A
// link is not followed. None where the file system keeps no such marks.
StayMark StayMarkAt(int folder, const char* name);

// A folder that is open, and the files in it. Everything goes through the folder's descriptor, by
// names relative to it, so the folder is the one that was opened wherever it is moved meanwhile,
// and the length of its path never matters. One that could not be opened is empty and cannot be
// written, and keeps the reason.
//
// Its own path is opened as it is found, through any links. Inside it, only what this user or
// root owns is followed or gone into, links and folders alike: a folder that another user may
// change could lead a write, or the removal of a copy, into any folder of this user's, and a link
// at a file's own name could lead a read to any file of this user's. What another user owns at a
// file's own name is theirs: it is not read as the file, and no write replaces it, root's
// neither. A link of this user's or root's leads wherever it leads, through whatever it passes.
class HeldFolder {
 public:
  // Opens the folder one name of its path at a time, making those that are missing. The files
  // that it makes are opened with `open`, and the drawn parts of their copies' names drawn with
  // `draw`.
  static HeldFolder Open(const std::filesystem::path& path, OpenCall open = &OpenInFolder,
                         DrawCall draw = &DrawFromSystem);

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
  // How the files that it makes are opened.
  OpenCall Opener() const { return open_; }

  // A `name` may lead into a folder of this one ("preferences/file"), never out of it. Another
  // user's link or file at the file's own name is not read: there is no file there to read.
  std::optional<InputFile> OpenFile(const std::filesystem::path& name) const;
  bool HasFile(const std::filesystem::path& name) const;
  // What stands at `name`, a file's own name in this folder, as ::WhatStandsAt tells it, but
  // another user's link or file there is its own fault, and is not followed or read. Nothing for a
  // folder that is not open.
  FileStanding WhatStandsAt(const std::string& name) const;
  // What keeps a file from being written at `name`: what stands in its place or on its way, or
  // the mark of its folder. Nothing when the file could be written: it is missing, or there to be
  // replaced.
  std::optional<Obstacle> ObstacleAt(const std::filesystem::path& name) const;
  // The names of all that the folder holds, in no order.
  std::vector<std::string> Names() const;

  // Makes the file's folder if need be. Even if the power fails, the file afterwards holds either
  // what it held before or all of `bytes`. The bytes go first into a copy that the write makes as
  // a new file beside the file (CreateNewCopy), and that is then renamed to the file's name. What
  // another user owns there is not replaced, nor what another user puts there meanwhile, where
  // nothing stood when the write looked.
  [[nodiscard]] bool WriteWholeFile(const std::filesystem::path& name,
                                    std::span<const uint8_t> bytes) const;
  [[nodiscard]] bool RemoveFile(const std::filesystem::path& name) const;
  // The error number of the last write or removal, so that a failure is never blamed on an older
  // one; 0 when it succeeded, or none has been tried.
  int LastError() const { return lastError_; }
  // The folder, within this one, that gave LastError: empty for this folder itself, "preferences"
  // for one in it. Where a folder on the way could not be made, the folder that it was to be made
  // in.
  const std::filesystem::path& LastErrorIn() const { return lastErrorIn_; }
  // What stood in the file's place when the last write looked, or before its rename, where that
  // kept the write from putting the file there. The write left it as it was.
  const std::optional<Obstacle>& LastObstacle() const { return lastObstacle_; }
  // The copy that the last write made and, once it had failed, could not remove again, by its name
  // within this folder ("preferences/tall-566c6472-0.pdb.PID.tmp"); empty when none was left.
  const std::filesystem::path& LeftCopy() const { return leftCopy_; }
  // The last write failed only after its file was in place: the folder could not be synced, so a
  // power cut may yet bring back what the file held before. LastError says why.
  bool LastWriteFailedInPlace() const { return lastFailedInPlace_; }

  // Removes the copies that writes of these files left half written when their writers were
  // killed: the plain files of this process's user with a name that a write of the file may give
  // its copy (CopyName), in the file's folder, whose writer is no live process, or is this
  // process's own. Nothing else is touched, whatever its name or owner. It is for the start,
  // before this process has written anything: a copy with its own id is then an earlier
  // process's, as ids repeat in containers.
  void RemoveAbandonedCopies(std::span<const std::filesystem::path> files) const;

 private:
  // Where the way into a folder of this one ended, when it could not be gone all the way.
  struct Stop {
    std::filesystem::path at;         // The name on the way that could not be gone into, or made.
    std::filesystem::path refusedBy;  // `at`, or the folder that it was to be made in.
    bool theirs = false;              // `at` is a link or a folder that another user owns.
  };

  HeldFolder(int descriptor, int openError) : descriptor_(descriptor), openError_(openError) {}

  // The folders of `folders` one after the other from `start`; those that are missing are made if
  // `make` is set. Only this user's and root's are followed or gone into if `own` is set.
  static HeldFolder Walk(int start, const std::filesystem::path& folders, bool make, bool own,
                         Stop* stop);
  // The folder of `name`, opened relative to this one, and made first if `make` is set.
  HeldFolder FolderOf(const std::filesystem::path& name, bool make, Stop* stop = nullptr) const;
  bool WriteHere(const std::string& name, std::span<const uint8_t> bytes) const;
  // Those of the files of this folder that have these names. A copy with this process's own id is
  // no write's that is under way: this process writes one file at a time.
  void RemoveAbandonedCopiesOf(std::span<const std::string> names) const;
  bool Sync() const;
  // Keeps the error number for LastError, and the folder that gave it, and answers false.
  bool Failed(int error, const std::filesystem::path& in = {}) const;
  // Forgets how the last write or removal went.
  void BeginAttempt() const;
  // Takes how the last write of `inner`, the folder `within` of this one, went.
  bool FailedIn(const HeldFolder& inner, const std::filesystem::path& within) const;

  int descriptor_;
  int openError_;
  std::filesystem::path path_;
  OpenCall open_ = &OpenInFolder;
  DrawCall draw_ = &DrawFromSystem;
  mutable int lastError_ = 0;
  mutable std::filesystem::path lastErrorIn_;
  mutable std::optional<Obstacle> lastObstacle_;
  mutable std::filesystem::path leftCopy_;
  mutable bool lastFailedInPlace_ = false;
};
