#pragma once

#include "platform/storage/home_folder.h"

// What the game keeps in its home folder. The files that it writes there, by their names within
// it: every slot's database, and the preferences of every handheld, for each keeps its own
// whichever one this run is; a start clears what killed writes of these left behind, and nothing
// else. The least room is the format's least save: the home is asked again, once the game has
// measured the least save of its world (SSaveGames::LeastSaveSize), which is larger.
HomeUse GameUseOfHome();
