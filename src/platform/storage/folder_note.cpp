/*
 * Words the bracketed note that names a folder with its path, and joins it to a message with a
 * single space between them.
 */
#include "platform/storage/folder_note.h"

std::string FolderNote(std::string_view folder, const std::filesystem::path& path) {
  std::string note = "(the ";
  note += folder;
  note += " folder is ";
  note += path.string();
  note += ')';
  return note;
}

std::string InFolder(std::string_view message, std::string_view folder,
                     const std::filesystem::path& path) {
  std::string line(message);
  line += ' ';
  line += FolderNote(folder, path);
  return line;
}
