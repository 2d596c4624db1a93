#pragma once

#include "pack/output/database_file.h"
#include "pack/workshop.h"

namespace pack {

// ValdruneData, from content/interface/: the layouts, fonts, pictures and sounds of the interface.
DatabaseFile MakeMainDatabase(Workshop& workshop);

}  // namespace pack
