/*
 * Lists the places where the databases may be, picks the first that has something at the main
 * database's name, and words the message for when none has. The list from DefaultDataFolders is
 * what FindDataFolder searches and MissingDataNote recites, so its order is both the order of
 * preference and that of the note.
 */
#include "app/data_folder.h"

#include <algorithm>
#include <system_error>

#include "core/text/format.h"
#include "platform/storage/folder_note.h"

std::vector<std::filesystem::path> DefaultDataFolders(
    const std::filesystem::path& executableFolder,
    const std::filesystem::path& installedFromProgram) {
  std::vector<std::filesystem::path> folders{executableFolder / "data"};
  if (installedFromProgram.empty()) return folders;
  // Worked out on the text alone, without touching the disk: /opt/game/bin with ../share/game
  // gives /opt/game/share/game.
  const std::filesystem::path installed =
      (executableFolder / installedFromProgram).lexically_normal();
  if (installed != folders.front().lexically_normal()) folders.push_back(installed);
  return folders;
}

std::optional<std::filesystem::path> FindDataFolder(
    std::span<const std::filesystem::path> folders) {
  const auto holdsMainDatabase = [](const std::filesystem::path& folder) {
    std::error_code error;
    // The link itself is looked at, not its target, so a link that leads nowhere still counts as
    // found.
    const auto status =
        std::filesystem::symlink_status(folder / FormatText("%s.pdb", kMainDatabaseName), error);
    if (!error) return status.type() != std::filesystem::file_type::not_found;
    // A folder that cannot be searched may yet hold it: the game says what keeps it from being
    // read, rather than that it is missing.
    return error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory;
  };
  const auto found = std::ranges::find_if(folders, holdsMainDatabase);
  if (found == folders.end()) return std::nullopt;
  return *found;
}

std::string MissingDataMessage() { return FormatText("%s.pdb is missing", kMainDatabaseName); }

std::string MissingDataNote(std::span<const std::filesystem::path> folders) {
  if (folders.size() == 1) return FolderNote("data", folders.front());
  std::string note = "(looked for in the data folders ";
  for (size_t i = 0; i < folders.size(); ++i) {
    // Two folders read "A and B", three "A, B and C".
    if (i > 0) note += i + 1 == folders.size() ? " and " : ", ";
    note += folders[i].string();
  }
  return note + ')';
}
