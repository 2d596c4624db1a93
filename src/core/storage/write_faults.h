#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/held_folder.h"
#include "platform/storage/home_folder.h"

class Host;

// What keeps a file from being written, in the words that the player is told.

// "ValdruneSave0.pdb is a folder". An obstacle with no name is the home folder's own: "the home
// folder is append-only".
std::string DescribeObstacle(const Obstacle& obstacle);
// Why a write failed, as the player is told it: of a file or folder within the home
// ("ValdruneSave1.pdb is a folder"), or, when `ofTheHome`, of the home folder itself in the words
// that follow "the home folder" ("is append-only").
struct WriteCause {
  std::string text;
  bool ofTheHome = false;

  // As a phrase of its own: "the home folder is on a full disk".
  std::string Said() const;
};
WriteCause CauseOf(const Obstacle& obstacle);
// Why the home's last write of the file `name` failed: what stands in the file's place now, or
// else what stood there when the write looked, is the likelier reason, and the more useful to be
// told; else what the disk said (DiskCauseOf). A write that put its file in place was refused
// nothing, and only the disk is told. Nothing where nothing is in the way and the disk gave no
// error.
std::optional<WriteCause> CauseOfFailedWrite(const HeldFolder& home,
                                             const std::filesystem::path& name);
// What the disk said of the home's last write, of the folder that refused the file: "preferences"
// may refuse where the home folder would not. One that put its file in place is told of the home.
WriteCause DiskCauseOf(const HeldFolder& home);
// The copy that a failed write left (HeldFolder::LeftCopy), as a sentence of its own: "the copy
// ValdruneSave0.pdb.7.tmp could not be removed".
std::string DescribeLeftCopy(const std::filesystem::path& copy);
// A copy that the home's last write left stays until the file is written again: the host (the
// terminal) is told where it is. Nothing is told where none was left.
void NoteLeftCopy(Host& host, const HeldFolder& home);
// After "The home folder": "is read-only".
std::string_view DescribeHomeFault(HomeFault fault);
// After "The home folder", why a write into it failed with the error number `error`: "is on a
// full disk".
std::string_view DescribeWriteError(int error);
