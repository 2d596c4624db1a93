#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

// A regular file that is open for reading.
class InputFile {
 public:
  static std::optional<InputFile> Open(const std::filesystem::path& path);
  // `name` is relative to the open folder `folder`.
  static std::optional<InputFile> OpenAt(int folder, const std::filesystem::path& name);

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
