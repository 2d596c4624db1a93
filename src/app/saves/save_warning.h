#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "screens/town/menus/game_session.h"

class HeldFolder;
class HomeFolder;

// What the start finds in the home folder that keeps games from being saved: a home that cannot
// be written, or else something in the automatic slot's place that no save can replace.
std::optional<SaveWarning> FindSaveWarning(const HomeFolder& home);
// The same, found out again now for a save of `room` bytes: a disk fills, and what stands in the
// slot's place comes and goes, while the game is played. The folder is asked for room as at the
// start, which leaves no file.
std::optional<SaveWarning> FindSaveWarningNow(const HeldFolder& home, size_t room);
// The warning of a home on a disk without room for a save of `room` bytes, found out now, or
// nothing. The start asks it once the game has measured the least save of its world, for which no
// world had yet been read when the home was first asked; nothing else that the start tells of
// hangs on the room.
std::optional<SaveWarning> FindFullHome(const HeldFolder& home, size_t room);

// The same for the terminal, with the folder's path.
std::string TerminalText(const SaveWarning& warning);
