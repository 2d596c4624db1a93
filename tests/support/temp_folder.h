#pragma once

#include <filesystem>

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

// Marks a file or folder immutable, so that not even its owner may change it, or takes the mark
// away; false where that is not allowed.
bool MarkToStay(const std::filesystem::path& path, bool stays);
