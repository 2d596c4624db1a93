/*
 * Reads whole files, replaces files by way of a scratch file, and lists folders in a stable order.
 * Failed reads and writes become a SourceError for the file as a whole.
 */
#include "pack/source/files.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>

#include "pack/source/source_error.h"

namespace pack {
namespace {

template <typename Container>
Container ReadWhole(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  // On failure file_size returns a huge number, so the error is tested first. Braces instead of
  // parentheses would make a list of elements.
  Container data(error ? 0 : size, 0);
  std::ifstream in(file, std::ios::binary);
  in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()));
  // A file that shrank since its size was taken also ends here, as the short read fails. An empty
  // file is fine.
  if (error || !in) throw SourceError({file}, "cannot read the file");
  return data;
}

}  // namespace

std::string ReadText(const std::filesystem::path& file) { return ReadWhole<std::string>(file); }

Bytes ReadBytes(const std::filesystem::path& file) { return ReadWhole<Bytes>(file); }

void WriteFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  // Being in the same folder, the scratch file can replace the old one by a rename in one step.
  const std::filesystem::path scratch = ScratchPathBeside(file);
  std::ofstream out(scratch, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // Closing flushes, so a late failure such as a full disk is seen before the rename.
  out.close();
  if (out) std::filesystem::rename(scratch, file, error);
  if (!out || error) throw SourceError({file}, "cannot write the file");
}

std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder,
                                              std::string_view extension) {
  std::vector<std::filesystem::path> files;
  // A missing folder counts as an empty one.
  if (!std::filesystem::is_directory(folder)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == extension) {
      files.push_back(entry.path());
    }
  }
  std::ranges::sort(files);
  return files;
}

std::filesystem::path ScratchPathBeside(const std::filesystem::path& file) {
  // The process id separates processes and the atomic serial separates threads. The suffix also
  // changes the extension, which keeps leftovers out of FilesBelow's ".yaml" lists.
  static std::atomic<int> serial = 0;
  return file.string() + "." + std::to_string(getpid()) + "-" + std::to_string(++serial);
}

// Low byte first, and higher bits are dropped: 0x1234 gives 34 12.
void AppendLittle16(Bytes& bytes, unsigned value) {
  bytes.push_back(static_cast<std::uint8_t>(value));
  bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

}  // namespace pack
