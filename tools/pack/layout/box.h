#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "pack/picture/image.h"
#include "pack/source/source_error.h"

namespace pack {

// Things that exist once across and once down are indexed by these.
constexpr int kAcross = 0;
constexpr int kDown = 1;

// How much room a box asks for in one direction.
struct Length {
  enum class Unit { Unset, Pixels, Percent, Shares, Fit };

  Unit unit = Unit::Unset;
  int amount = 0;
};

// A rectangle of a layout on one screen type, with all its values worked out.
struct Box {
  enum class Flow { Stack, Row, Column, Grid };
  enum class Align { Unset, Start, Centre, End, Spread };

  struct Extent {
    Length length;
    Align anchor = Align::Unset;
    std::optional<int> offset;
    std::array<int, 2> margin{};  // Before and after.
    std::array<int, 2> padding{};
    int gap = 0;
  };

  Place place;
  std::optional<int> id;  // Only controls have one.
  std::string name;
  bool isSpace = false;
  Flow flow = Flow::Stack;
  int gridColumns = 1;
  Align justify = Align::Start;
  std::array<Extent, 2> extents;
  std::vector<Box> children;
};

struct PlacedControl {
  int id = 0;
  std::string name;
  Area area;
};

struct Arrangement {
  int width = 0;
  int height = 0;
  std::vector<PlacedControl> controls;
};

// Sizes a dialog for a screen and places its controls. Throws when something does not fit.
Arrangement Arrange(const Box& dialog, int screenWidth, int screenHeight);

}  // namespace pack
