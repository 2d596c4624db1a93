/*
 * Tells what stands at a name in a folder, words the faults it finds, and reads regular files by
 * offset. Opening goes through Adopt, which takes ownership of the descriptor and lets only a
 * regular file through; the InputFile then closes it when destroyed. A standing is a look at one
 * moment, so a later open can still fail.
 */
#include "platform/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

FileStanding WhatStandsAt(int folder, const fs::path& name) {
  using enum FileFault::Kind;
  struct stat status {};
  if (fstatat(folder, name.c_str(), &status, 0) != 0) {
    const int error = errno;
    switch (error) {
      case ENOENT:
        // lstat tells a link to nothing from nothing at all.
        if (fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
          return FileFault{LinkToNothing};
        }
        return NothingThere{};
      case ENOTDIR: return FileFault{NotInAFolder};
      case EACCES: return FileFault{NotReadable};
      default: return FileFault{Unreadable, error};
    }
  }
  if (S_ISDIR(status.st_mode)) return FileFault{Folder};
  if (!S_ISREG(status.st_mode)) return FileFault{NotAFile};
  // Permission is tried by a real open, as the mode bits alone do not settle whether this process
  // may read.
  const int file = openat(folder, name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (file >= 0) {
    close(file);
    return ReadableFile{};
  }
  const int error = errno;
  if (error == EACCES || error == EPERM) return FileFault{NotReadable};
  return FileFault{Unreadable, error};
}

std::string DescribeFileFault(const FileFault& fault, std::string_view folder) {
  switch (fault.kind) {
    case FileFault::Kind::Folder: return "is a folder, not a database";
    case FileFault::Kind::NotAFile: return "is not a file";
    case FileFault::Kind::LinkToNothing: return "is a link to nothing";
    case FileFault::Kind::NotReadable: return "is not readable by this user";
    case FileFault::Kind::NotInAFolder:
      return "cannot be read, as " + std::string(folder) + " is not a folder";
    case FileFault::Kind::AnotherUsersLink: return "is another user's link";
    case FileFault::Kind::AnotherUsersFile: return "is another user's file";
    case FileFault::Kind::Unreadable: break;
  }
  // The system's message continues a sentence, so its first letter is made small: EIO gives
  // "cannot be read: input/output error".
  std::string reason = std::generic_category().message(fault.error);
  if (!reason.empty()) {
    reason.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(reason.front())));
  }
  return "cannot be read: " + reason;
}

std::optional<InputFile> InputFile::Open(const fs::path& path) { return OpenAt(AT_FDCWD, path); }

std::optional<InputFile> InputFile::OpenAt(int folder, const fs::path& name) {
  // Without O_NONBLOCK, opening a pipe would wait for a writer.
  return Adopt(openat(folder, name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
}

std::optional<InputFile> InputFile::Adopt(int descriptor) {
  // Wrapped before the checks, so that each early return closes the descriptor through the
  // destructor, which skips -1.
  InputFile file(descriptor);
  struct stat status {};
  if (file.descriptor_ < 0 || fstat(file.descriptor_, &status) != 0) return std::nullopt;
  if (!S_ISREG(status.st_mode)) return std::nullopt;
  file.size_ = status.st_size;
  return file;
}

// The source is left with -1, so that the descriptor is closed only once.
InputFile::InputFile(InputFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), size_(other.size_) {}

InputFile::~InputFile() {
  if (descriptor_ >= 0) close(descriptor_);
}

bool InputFile::ReadAt(size_t offset, std::span<uint8_t> bytes) const {
  while (!bytes.empty()) {
    // A read may come up short: of 100 bytes wanted at offset 32, 60 may arrive, and the next turn
    // asks for 40 at 92.
    const ssize_t count =
        pread(descriptor_, bytes.data(), bytes.size(), static_cast<off_t>(offset));
    if (count < 0 && errno == EINTR) continue;
    // Zero means the file ended early; the bytes read until then stay in the caller's buffer.
    if (count <= 0) return false;
    bytes = bytes.subspan(count);
    offset += count;
  }
  return true;
}
