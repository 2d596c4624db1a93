#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The folder of the game's own databases, which it reads and never writes. --data names it, or
// else it is looked for: first data/ beside the program, as the build leaves it, then the place
// that an install puts the databases in, relative to the program, so that an installed game runs
// from any working folder and from a prefix that has been moved.

inline constexpr char kMainDatabaseName[] = "ValdruneData";

// The folders to look in, in order and without repeats. `installedFromProgram` is the installed
// place relative to the program's folder; empty where the build says none.
std::vector<std::filesystem::path> DefaultDataFolders(
    const std::filesystem::path& executableFolder,
    const std::filesystem::path& installedFromProgram);

// The first of `folders` where anything at all stands at the main database's name, which the game
// then reads, or tells of as what it is; nothing where none has it.
std::optional<std::filesystem::path> FindDataFolder(std::span<const std::filesystem::path> folders);

// The main database is missing from every one of `folders`: the message, and its note that names
// each of them.
std::string MissingDataMessage();
std::string MissingDataNote(std::span<const std::filesystem::path> folders);
