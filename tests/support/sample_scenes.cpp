/*
 * Builds two scenes for the renderer, a town and a dungeon, from maps drawn in characters and
 * pictures computed from formulas, so no game data is needed. Building a SceneMaker paints the
 * pictures into the stage and fills the shared monsters, pile and hands; Lay() then turns each
 * character into the contents of a grid square and decorates the walls next to open squares. The
 * maker is a temporary, and what it made stays in the stage and its grid. Sky and fog are set
 * afterwards, for each scene on its own.
 */
#include "support/sample_scenes.h"

#include <cstdlib>
#include <span>
#include <string_view>

#include "graphics/raster/texture.h"
#include "support/view_stage.h"

namespace {

using Kind = ViewObjectKind;

// Up, right, down and left on the map. The index is also the index into a cell's `sides`, so the
// order matters to OnSide() and Decorate().
constexpr Point kSteps[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

// Takes 0, 4, 8, 12 or 16 percent off the light in small patches, besides `darker`, so that flat
// surfaces show how they are scaled. At (3, 0) the sum is 7, 7 % 5 * 4 is 8, and the light is 92
// percent.
Rgb565 Grainy(Colour colour, int x, int y, int darker = 0) {
  const int light = 100 - darker - (x / 3 * 7 + y / 3 * 13 + x / 5 * (y / 4)) % 5 * 4;
  return Colour::FromRgb(colour.Red() * light / 100, colour.Green() * light / 100,
                         colour.Blue() * light / 100)
      .ToRgb565();
}

// Joints are 3 pixels wide, and every second course is shifted by half a brick. With bricks of 64
// by 64, row 70 lies in course 1, so its upright joints are at x = 32 to 34 instead of 0 to 2. The
// painter keeps copies of its arguments because it outlives this call.
Painter Bricks(Colour colour, Size brick) {
  return [=](int x, int y) {
    const bool joint =
        y % brick.height < 3 || (x + y / brick.height % 2 * brick.width / 2) % brick.width < 3;
    return Grainy(colour, x, y, joint ? 45 : 0);
  };
}

// Turns a pattern on its side. The wall picture, 240 by 336, thus has six courses of 40 pixels
// across its width, with bricks 84 long running down it.
Painter Transposed(const Painter& paint) {
  return [=](int x, int y) { return paint(y, x); };
}

// An oval, darker on its right so that mirroring shows.
std::vector<uint8_t> Blob(Size size, Colour colour) {
  // Both axes are scaled to run from -1 to 1, so the unit circle becomes an oval that fills the
  // picture. The creature, 110 pixels wide, is darker from x = 72 on.
  return PaintPicture(size, [=](int x, int y) {
    const double across = 2.0 * x / size.width - 1;
    const double down = 2.0 * y / size.height - 1;
    if (across * across + down * down > 1) return kTransparentPixel;
    return Grainy(colour, x, y, across > 0.3 ? 35 : 0);
  });
}

std::vector<uint8_t> WithHole(Size size, const Rect& hole, const Painter& paint) {
  return PaintPicture(size, [&](int x, int y) {
    return hole.Contains({x, y}) ? kTransparentPixel : paint(x, y);
  });
}

// Sets one bit for each point nearer than `radius` to column 64 of row 64, lowest bit of a byte
// first. The bits are then encoded as an indexed picture in which each byte, eight points of the
// mask, counts as one pixel.
std::vector<uint8_t> RoundMask(int radius) {
  std::vector<uint8_t> bits(kMaskBytes);
  for (size_t bit = 0; bit < kMaskBytes * 8; ++bit) {
    const int x = static_cast<int>(bit % kMaskRows) - 64;
    const int y = static_cast<int>(bit / kMaskRows) - 64;
    if (x * x + y * y < radius * radius) bits[bit / 8] |= 1 << bit % 8;
  }
  return EncodePicture(PictureFormat::Indexed, {kMaskRowBytes, kMaskRows}, bits, {});
}

ViewPart Centred(uint16_t picture) { return {picture, 0, kSquareCentre, kSquareCentre}; }

// The middle of a side, `level` of 31 steps up.
PackedPoint OnSide(size_t side, int level) {
  // Packs x, y and height into five bits each, with 16 as the middle and 1 and 31 as the two ends.
  // Side 1 at level 18 has x = 31 and y = 16, which gives 31 + 512 + 18432 = 18975.
  return (16 + 15 * kSteps[side].x) | (16 + 15 * kSteps[side].y) << 5 | level << 10;
}

// Fills the grid from a drawing of the map, whose '@' is square (17, 17).
class SceneMaker {
 public:
  explicit SceneMaker(ViewStage& stage) : stage_(stage), grid_(stage.grid) {
    // Monsters 1 and 2 are the pair that each 'M' refers to, and pile 1 is the one behind '$', so
    // repeated symbols show the same things.
    grid_.monsters[1] = {creature_, 0, 0x5000, 0xF000};
    grid_.monsters[2] = {creature_, 0, 0xB000, 0xE000, 0, true, false, 0, 80};
    grid_.hitMarks[0] = SPictureData(stage.Record(stage.Add(Blob({70, 70}, {0x2020E0}))));
    grid_.piles[1].pictures.fill(item_);
    grid_.weaponHand = {stage.Add(Blob({200, 200}, {0x80A8E0})), 0, 60, 60};
    grid_.offHand = grid_.weaponHand;
    grid_.offHandMirrored = true;
    grid_.RecomputeSizes();
  }

  // `player` is the column and row of the '@' in the drawing; the '@' itself is not searched for.
  // With {5, 7} the drawing's first character lands on square (12, 10).
  void Lay(std::span<const std::string_view> rows, Point player, Colour ground) {
    const uint16_t floor = stage_.Add(PaintPicture({256, 256}, Bricks(ground, {64, 64})));
    // Every cell gets the ground, also those outside the drawing. This comes first because some
    // symbols replace the floor or add layers to it.
    for (SViewCell& cell : grid_.cells) cell.floor.layers[0].picture = floor;
    const auto forEachSquare = [&](auto visit) {
      for (int y = 0; y < std::ssize(rows); ++y) {
        for (int x = 0; x < std::ssize(rows[y]); ++x)
          visit(rows[y][x], Point{17 + x, 17 + y} - player);
      }
    };
    // No symbol is known to both functions, so each square gets a building, a thing or, for '.'
    // and '@', nothing but ground.
    forEachSquare([&](char symbol, Point at) {
      PlaceBuilding(symbol, grid_.Cell(at.x, at.y), grid_.Cell2(at.x, at.y));
      PlaceThing(symbol, grid_.Cell(at.x, at.y));
    });
    // A second pass, because decorating looks at the neighbours on all four sides, and those to
    // the right and below are not yet placed during the first.
    forEachSquare([&](char /*symbol*/, Point at) { Decorate(at); });
  }

 private:
  void PlaceBuilding(char symbol, SViewCell& cell, SViewCell2& upper) const {
    const SViewObject block = {.kind = Kind::Block, .parts = {{{wall_}, {}, {paving_}}}};
    // Takes the object by value, so that `block` itself stays without a roof.
    const auto roofed = [&](SViewObject object) {
      object.parts[BlockPart::kRoof].picture = roof_;
      object.roofModel = 15;
      return object;
    };
    switch (symbol) {
      case '#': cell.object = upper.object = block; break;
      // Two storeys with the roof on the upper one; 'h' is a single storey that carries the roof
      // itself.
      case 'H': cell.object = block, upper.object = roofed(block); break;
      case 'h': cell.object = roofed(block); break;
      case 'c': upper.object = roofed({Kind::Ceiling, {{{paving_}}}}); break;
      case 'b': upper.object = {Kind::Footbridge, {{{railing_}}}}; break;
      case 'j':
        cell.object = {Kind::Doorway, {{{jamb_}, {flame_, 0, 60, 60}}}};
        upper.object = block;
        break;
      case '0':
      case '1':
      case '2':
      case '3':
        cell.object = {Kind::Panel, {{{}, {leaf_, 0, 43, 43}, {}, {frame_}, {flame_, 0, 5, 60}}}};
        // The digit is the leaf's motion, so '2' gives the motion with value 2. Each leaf stands a
        // third open.
        cell.object.leafMotion = static_cast<LeafMotion>(symbol - '0');
        cell.object.openAmount = kLeafFullyOpen / 3;
        upper.object = block;
        break;
      case 'o': cell.floor = {{{{wall_}}}, true}; break;
      // Water needs the paving too, hence the fall through. Its mask has radius 40 against 76,
      // which leaves a rim of paving around the water, with the ground below both.
      case ':': cell.floor.layers[2] = {water_, 0, smallMask_}; [[fallthrough]];
      case ',': cell.floor.layers[1] = {paving_, 0, largeMask_}; break;
      default: break;
    }
  }

  void PlaceThing(char symbol, SViewCell& cell) const {
    // Four of the seven places are filled; the rest stay empty.
    const std::array<ViewPart, 7> scattered = {{{bush_, 0, 0x2000, 0x2000},
                                                {bush_, 0, 0xA000, 0x4000},
                                                {bush_, 0, 0x6000, 0x9000},
                                                {bush_, 0, 0xE000, 0xC000}}};
    switch (symbol) {
      case 'T': cell.object = {Kind::Standing, {{Centred(tree_), {flame_, 0, 60, 150}}}}; break;
      case 'L': cell.object = {Kind::LargeSprite, {{Centred(tree_)}}}; break;
      case 'v': cell.object = {Kind::Hanging, {{Centred(column_)}}}; break;
      case '%': cell.object = {Kind::Group, scattered}; break;
      case '^': cell.object = {Kind::Trap, scattered, -8000}; break;
      case 'I': cell.object = {Kind::Pillar, {{{column_}}}}; break;
      case '*': cell.object = {Kind::FloorDecoration, {{{stain_}}}}; break;
      case '-':
      case '|':
        cell.object = {.kind = Kind::ForcePlane, .parts = {{{web_}}}, .runsAlongX = symbol == '-'};
        break;
      case 'M': cell.monsterSlot = {1, 2}; break;
      case '$': cell.pileIndex = 1; break;
      case '!': cell.missile = {flame_, 0, kSquareCentre, kSquareCentre, 30000}; break;
      default: break;
    }
  }

  // Gives the walls around a square torches, windows, shelves and stains in turn.
  void Decorate(Point at) {
    SViewCell& cell = grid_.Cell(at.x, at.y);
    // Only squares without an object are decorated, so the walls beside a tree or a pillar stay
    // bare.
    if (cell.object.kind != Kind::None) return;
    for (size_t side = 0; side < std::size(kSteps); ++side) {
      const Point beyond = at + kSteps[side];
      if (grid_.Cell(beyond.x, beyond.y).object.kind != Kind::Block) continue;
      const ViewSide choices[] = {{{OnSide(side, 18), flame_}},
                                  {{OnSide(side, 12), window_, 0, true}},
                                  {.face = {.picture = moss_, .painted = true}},
                                  {{OnSide(side, 8), window_, 0, true}, {}, 1}};
      // Neighbouring squares along a wall get successive choices. At (17, 16), side 1 gives 34 % 4
      // = 2, the moss.
      cell.sides[side] = choices[(at.x + at.y + side) % std::size(choices)];
      // The upper storey gets a window wherever it is a block as well: above '#' and 'H', but not
      // above the single storey 'h'.
      if (grid_.Cell2(beyond.x, beyond.y).object.kind == Kind::Block) {
        grid_.Cell2(at.x, at.y).sides[side] = choices[1];
      }
    }
  }

  uint16_t Paint(Size size, const Painter& paint) { return stage_.Add(PaintPicture(size, paint)); }

  // The stage must stay ahead of the pictures: members are initialised in the order of their
  // declaration, and each picture below is added through `stage_`.
  ViewStage& stage_;
  SViewGrid& grid_;
  uint16_t wall_ = Paint({240, 336}, Transposed(Bricks({0x88A8C0}, {84, 40})));
  uint16_t moss_ = stage_.Add(Blob({240, 336}, {0x508858}));
  uint16_t roof_ = Paint({256, 125}, Bricks({0x3848B8}, {32, 25}));
  uint16_t paving_ = Paint({256, 256}, Bricks({0xA0A0A0}, {32, 32}));
  uint16_t water_ = Paint({256, 256}, Bricks({0xD08030}, {256, 16}));
  uint16_t stain_ = stage_.Add(Blob({256, 256}, {0x303090}));
  uint16_t largeMask_ = stage_.Add(RoundMask(76));
  uint16_t smallMask_ = stage_.Add(RoundMask(40));
  // The hole is 250 by 197 at (43, 43), exactly the size and place of `leaf_`, and reaches the
  // bottom edge, since 43 + 197 = 240.
  uint16_t frame_ =
      stage_.Add(WithHole({336, 240}, {43, 43, 250, 197}, Bricks({0x607080}, {42, 43})));
  uint16_t jamb_ =
      stage_.Add(WithHole({336, 260}, {0, 240, 336, 20}, Bricks({0x607080}, {42, 43})), 20);
  // Two dark bands run down from the middle of the top edge, which shows how the leaf is turned or
  // moved. At y = 50 they cover x = 70 to 80 and 170 to 180.
  uint16_t leaf_ = Paint({250, 197}, [](int x, int y) {
    return Grainy({0x285888}, x, y, std::abs(std::abs(x - 125) - y) < 6 ? 60 : 0);
  });
  uint16_t window_ = Paint({110, 100}, Bricks({0xE0B060}, {110, 50}));
  uint16_t railing_ =
      stage_.Add(WithHole({336, 90}, {20, 20, 296, 45}, Bricks({0x3060A0}, {48, 90})));
  // Crossing diagonal threads, 2 pixels wide and 30 apart. Adding 300 keeps the remainder from
  // going negative, as y stays below 240, and being a multiple of 30 it does not shift the
  // pattern.
  uint16_t web_ = Paint({336, 240}, [](int x, int y) -> Rgb565 {
    return (x + y) % 30 < 2 || (x + 300 - y) % 30 < 2 ? 0xFFFE : kTransparentPixel;
  });
  uint16_t tree_ = stage_.Add(Blob({150, 300}, {0x307820}), 4);
  uint16_t bush_ = stage_.Add(Blob({60, 50}, {0x40B070}));
  uint16_t column_ = Paint({36, 240}, Bricks({0xD0D0D0}, {200, 30}));
  uint16_t creature_ = stage_.Add(Blob({110, 200}, {0xA04080}), 6);
  uint16_t flame_ = stage_.Add(Blob({30, 50}, {0x20C0FF}));
  uint16_t item_ = stage_.Add(Blob({36, 24}, {0x60E0E0}));
};

}  // namespace

void BuildSampleTown(ViewStage& stage) {
  // clang-format off
  constexpr std::string_view kMap[] = {
      "T%hH%LTH%T%",
      "%TTh,,%hhT%",
      "T%HH,,,HH%T",
      "hh%HHbHH%Th",
      "T%Th,MT3h%T",
      "%hch:,%hTT%",
      "T%HH*M,h%hh",
      "%T%,:@,,%T%",
      "hHh%,,,TcHh",
      "T%Th,$,h%T%",
      "%LThH,HhT%T",
  };
  // clang-format on
  SceneMaker(stage).Lay(kMap, {5, 7}, {0x50A060});
  // Only the town turns this on; the dungeon sets a sky picture but leaves the flag as the stage
  // has it.
  stage.grid.showsSky = true;
  stage.grid.skyPicture = stage.Add(PaintPicture({760, 110}, Bricks({0xF0C090}, {190, 55})));
  stage.SetFog(2, 7, 0xBE7C);
}

void BuildSampleDungeon(ViewStage& stage) {
  // clang-format off
  constexpr std::string_view kMap[] = {
      "###########",
      "#...M.v...#",
      "###0#2#1###",
      "#.|.I.^...#",
      "#..oo.M.#.#",
      "#.#*!$..1.#",
      "#.2..@I.#.#",
      "#.#-#j#.j.#",
      "#.v...c.#.#",
      "###########",
  };
  // clang-format on
  SceneMaker(stage).Lay(kMap, {5, 6}, {0x708088});
  stage.grid.skyPicture = stage.Add(PaintPicture({256, 256}, Bricks({0x506068}, {128, 64})));
  stage.SetFog(1, 6, 0x1082);
}
