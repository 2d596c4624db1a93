#include "data/content.h"

void GameContent::Reset() { *this = GameContent(); }
