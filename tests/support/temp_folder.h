#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

// A new, empty folder that is removed with all that is in it.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Removes the folder, with all that is in it, when the process ends by exit(3) or by returning
// from main: for the folder of an object that lasts as long as the process and is never destroyed.
void RemoveAtExit(const TempFolder& folder);

// Marks a file or folder immutable, so that not even its owner may change it, or takes the mark
// away; false where that is not allowed.
bool MarkToStay(const std::filesystem::path& path, bool stays);
// The same with the mark of append-only: a file can only be added to, and a folder takes new
// files, but lets none be renamed or removed.
bool MarkAppendOnly(const std::filesystem::path& path, bool marked);

// Opens a file as openat(2) does, in the place of a folder's OpenCall. Once asked to by
// MarkAppendOnlyOnceOpened, it then marks the folder of the copy that a write of the file makes
// append-only, as the player could while the game writes: the copy can then be neither renamed
// into place nor removed. The caller takes the mark away again.
int OpenThenMarkAppendOnly(int folder, const char* name, int flags, mode_t mode);
// For the next copy of `file` (its own name, without its folder) that is opened, once.
void MarkAppendOnlyOnceOpened(const std::string& file);

// A file or folder marked immutable or append-only for as long as this lives, so that a failed
// check leaves nothing that a TempFolder could not remove.
class StayingMark {
 public:
  enum class Kind { Immutable, AppendOnly };

  StayingMark(std::filesystem::path path, Kind kind);
  StayingMark(const StayingMark&) = delete;
  StayingMark& operator=(const StayingMark&) = delete;
  ~StayingMark();

  // False where no mark can be set here: it needs root, and a file system that keeps marks.
  bool IsSet() const { return set_; }

 private:
  std::filesystem::path path_;
  Kind kind_;
  bool set_;
};
