#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <span>
#include <string>

// The copies that writes make beside their files before renaming them into place: their names,
// their making, and how a start tells one that a killed writer left from all else.

// Opens a file as openat(2) does, which it is but in tests: there it may put something at the
// name first, as another process could between a look at the name and the open.
using OpenCall = int (*)(int folder, const char* name, int flags, mode_t mode);
// openat(2).
int OpenInFolder(int folder, const char* name, int flags, mode_t mode);
// Fills `buffer` with bytes that the system draws, as getrandom(2) does, which it is but in tests:
// there it may draw fewer than it was asked for, or fail.
using DrawCall = ssize_t (*)(void* buffer, size_t length, unsigned flags);
// getrandom(2).
ssize_t DrawFromSystem(void* buffer, size_t length, unsigned flags);

// The name that a write of the file `name` by the process `writer` gives its copy beside it first,
// "NAME.PID.tmp"; where something stands there, "NAME.PID.DRAWN.tmp", with 16 hexadecimal digits
// drawn by the system, so that nobody can foresee it. A start clears either once the writer is
// gone.
std::string CopyName(const std::string& name, pid_t writer);
std::string CopyName(const std::string& name, pid_t writer, uint64_t drawn);
// What CreateNewCopy made, or why it made nothing.
struct NewCopy {
  int descriptor = -1;  // Open for writing; the caller closes it. -1 when nothing was made.
  int error = 0;        // Why nothing was made.
  std::string name;     // Within the folder.
};

// Makes a copy of the file `name` in the open folder `folder`, as a new file open for writing,
// under the first of its names (CopyName) at which nothing stands: nothing at a name is opened,
// so none is written into or waited for, and what stands there is left as it is, whoever put it
// there and whenever. The name without a drawn part is tried first, then up to three drawn with
// `draw`; where none can be drawn, nothing is made, and `error` says why.
[[nodiscard]] NewCopy CreateNewCopy(int folder, const std::string& name, mode_t mode,
                                    OpenCall open = &OpenInFolder, DrawCall draw = &DrawFromSystem);
// Removes `name` from the open folder only while it is the file that was `made` (as fstat told
// it, once the file was made). The made file is to be open still, so that its number is not given
// to another. False when the made file is there still, as it could not be removed.
[[nodiscard]] bool RemoveMadeFile(int folder, const std::string& name, const struct stat& made);
// Removes, of the `entries` of the open folder `folder`, the copies of the files `names` (of that
// folder) whose writers are gone: the plain files of this process's user with a name that a write
// of one of them gives its copy, whose writer is no live process, or is this one.
void RemoveCopiesOfGoneWriters(int folder, std::span<const std::string> entries,
                               std::span<const std::string> names);
