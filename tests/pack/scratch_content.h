#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <string>

#include "pack/source/files.h"
#include "pack/workshop.h"

namespace pack {

// A test with a content folder and a cache of its own.
class ScratchContentTest : public testing::Test {
 protected:
  ~ScratchContentTest() override { std::filesystem::remove_all(folder); }

  std::filesystem::path Put(const std::string& name, const std::string& text) const {
    WriteFile(folder / name, Bytes(text.begin(), text.end()));
    return folder / name;
  }

  Workshop NewWorkshop() const { return {folder, folder / "cache"}; }

  const std::filesystem::path folder = ScratchPathBeside(testing::TempDir() + "valdrune-content");
};

// The message of the SourceError that `action` throws.
template <typename Action>
std::string ErrorOf(Action action) {
  try {
    action();
  } catch (const SourceError& error) {
    return error.what();
  }
  return "no error";
}

}  // namespace pack
