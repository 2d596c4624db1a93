/*
 * Makes a folder, a dangling symbolic link or a named pipe at the path; a failing filesystem call
 * throws, a failing mkfifo is a fatal test failure.
 */
#include "support/no_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

void PutInPlace(const std::filesystem::path& path, NoFile thing) {
  switch (thing) {
    case NoFile::Folder: std::filesystem::create_directory(path); break;
    case NoFile::LinkToNothing:
      std::filesystem::create_symlink(path.parent_path() / "gone.pdb", path);
      break;
    case NoFile::Pipe: ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); break;
  }
}
