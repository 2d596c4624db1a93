#pragma once

#include <string>

// An additional world that lies beside the base world.
struct InstalledWorld {
  std::string name;
  bool official = false;
  bool enabled = false;
};
