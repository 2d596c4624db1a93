#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

using Bytes = std::vector<std::uint8_t>;

// These throw SourceError when the file cannot be read or written.
std::string ReadText(const std::filesystem::path& file);
Bytes ReadBytes(const std::filesystem::path& file);
// Makes the folder if need be. Other processes see either the old file or the whole new one.
void WriteFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);

// Every file at any depth below `folder` with the extension (".yaml"), sorted by path.
std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder,
                                              std::string_view extension);

// A path beside `file` that no other thread or process is using.
std::filesystem::path ScratchPathBeside(const std::filesystem::path& file);

void AppendLittle16(Bytes& bytes, unsigned value);

}  // namespace pack
