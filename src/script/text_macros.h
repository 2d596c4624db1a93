#pragma once

#include <string>
#include <string_view>

#include "data/game_time.h"

class SGlobalTable;
class SMap;
class SPlayer;
struct SNpc;

// Where the macros take their values from.
struct MacroSources {
  const SPlayer& player;
  const SGlobalTable& globals;
  const SNpc* person;  // Null outside a conversation with one.
  const SMap* map;     // Null before the first is entered.
  GameTime now;
};

// Replaces "%PCName%" and the other macros of docs/scripts.md, whatever their case. They are taken
// in a fixed order, so a value can only bring in macros that come later.
std::string ExpandTextMacros(std::string_view text, const MacroSources& sources);
