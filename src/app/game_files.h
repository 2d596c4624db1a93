#pragma once

#include <filesystem>
#include <vector>

// The files that the game writes into its home folder, by their names within it: every slot's
// database, and the preferences of every handheld, for each keeps its own whichever one this run
// is. A start clears what killed writes of these left behind, and nothing else.
std::vector<std::filesystem::path> GameFilesInHome();
