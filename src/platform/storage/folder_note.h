#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// How a message on the terminal or in the desktop's box names the folder that it is about.
// `folder` is the folder's word ("home").

// "(the home folder is /home/wren/.local/share/valdrune)".
std::string FolderNote(std::string_view folder, const std::filesystem::path& path);
// The message, then its folder's note.
std::string InFolder(std::string_view message, std::string_view folder,
                     const std::filesystem::path& path);
