#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// Why a name in a folder is no regular file that can be opened for reading, though something
// stands there.
struct FileFault {
  enum class Kind {
    Folder,
    NotAFile,          // a device, a pipe or a socket
    LinkToNothing,     // a symbolic link whose target is missing
    NotReadable,       // the permissions forbid it
    NotInAFolder,      // the folder is none, or a part of its path
    Unreadable,        // another error, in `error`
    AnotherUsersLink,  // a symbolic link that another user owns, in a folder where only this
                       // user's and root's are followed
    AnotherUsersFile,  // a regular file that another user owns, in a folder where only this
                       // user's and root's are read
  };

  Kind kind = Kind::Folder;
  int error = 0;

  bool operator==(const FileFault&) const = default;
};

struct NothingThere {
  bool operator==(const NothingThere&) const = default;
};
// A regular file that can be opened for reading.
struct ReadableFile {
  bool operator==(const ReadableFile&) const = default;
};
// What stands at a name in a folder: each of the three is said in one way only.
using FileStanding = std::variant<NothingThere, ReadableFile, FileFault>;

// `name` is relative to the open folder `folder` (or AT_FDCWD).
FileStanding WhatStandsAt(int folder, const std::filesystem::path& name);

// What follows the file's name in a sentence that tells the fault: "is a folder, not a
// database". `folder` names the file's folder ("the data folder").
std::string DescribeFileFault(const FileFault& fault, std::string_view folder);

// A regular file that is open for reading.
class InputFile {
 public:
  static std::optional<InputFile> Open(const std::filesystem::path& path);
  // `name` is relative to the open folder `folder`.
  static std::optional<InputFile> OpenAt(int folder, const std::filesystem::path& name);
  // Takes over `descriptor`, which openat(2) gave: nothing when it is -1 or no regular file.
  static std::optional<InputFile> Adopt(int descriptor);

  InputFile(InputFile&& other) noexcept;
  InputFile& operator=(InputFile&&) = delete;
  ~InputFile();

  size_t Size() const { return size_; }
  // False unless all of `bytes` could be filled.
  [[nodiscard]] bool ReadAt(size_t offset, std::span<uint8_t> bytes) const;

 private:
  explicit InputFile(int descriptor) : descriptor_(descriptor) {}

  int descriptor_;
  size_t size_ = 0;
};
