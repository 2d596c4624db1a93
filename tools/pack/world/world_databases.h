#pragma once

#include <vector>

#include "pack/output/database_file.h"
#include "pack/workshop.h"

namespace pack {

// Whether the worlds must have every name that the game's code looks up.
enum class Completeness { Any, Playable };

// The four world databases, from content/world/, in the order in which the game loads them.
std::vector<DatabaseFile> MakeWorldDatabases(Workshop& workshop, Completeness completeness);

}  // namespace pack
