/*
 * Draws small SVG sources through picture manifests and checks the packed results by pixel, size,
 * name or raw byte. Sources and manifests are written to the test's own folder, a workshop reads
 * them, and most records are decoded again before their pixels are compared. The cache lies in
 * that same folder, so a second pass within one test can meet the results of the first. Faulty
 * manifests are checked by the text of the error they raise.
 */
#include "pack/picture/pictures.h"

#include "pack/picture/picture_names.h"
#include "pack/picture/picture_record.h"
#include "scratch_content.h"

namespace pack {
namespace {

constexpr int kClear = kSeeThroughColour;
constexpr int kRed = 0xF800;
constexpr int kBlue = 0x001F;
// Pixels drawn in #fff are expected to come back as this value, which is 565 white (0xFFFF) with
// the lowest blue bit off.
constexpr int kWhite = 0xFFFE;

// Folds solidity and colour into one number: a pixel that is not solid reads as kClear, whatever
// colour it holds.
int ColourAt(const Image& image, int x, int y) {
  return image.At(x, y).IsSolid() ? ToSolid565(image.At(x, y)) : kClear;
}

class PackPictureTest : public ScratchContentTest {
 protected:
  // With the defaults, a red pixel lies at (2, 1) and a white one at (3, 2). A manifest can move
  // the first through x and recolour it through spot, while the white one stays put as a control.
  PackPictureTest() {
    Put("spots.svg", R"(<svg><param spot="#f00" x="2"/>
        <rect x="{x}" y="1" width="1" height="1" fill="{spot}"/>
        <rect x="3" y="2" width="1" height="1" fill="#fff"/></svg>)");
  }

  // Each call overwrites test.yaml and starts a new workshop, but the cache folder stays the same
  // throughout a test.
  std::vector<PictureGroup> Make(const std::string& manifest) const {
    Workshop workshop = NewWorkshop();
    return MakePictures({Put("test.yaml", manifest)}, workshop);
  }

  // The keys are spliced into a one-line mapping, so they must be separated by commas. The record
  // is decoded without a replacement palette.
  Image MakeOne(const std::string& keys) const {
    return DecodePicture(Make("- {id: 1, svg: spots.svg, " + keys + "}")[0].pictures[0].data);
  }
};

TEST_F(PackPictureTest, OnlyEmptyPixelsOfSpritesAreSeeThrough) {
  const Image sprite = MakeOne("size: 5x3, kind: sprite");
  EXPECT_EQ(ColourAt(sprite, 0, 0), kClear);
  EXPECT_EQ(ColourAt(sprite, 2, 1), kRed);
  EXPECT_EQ(ColourAt(sprite, 3, 2), kWhite);
  // Without the sprite kind, the same empty pixel is solid black.
  EXPECT_EQ(ColourAt(MakeOne("size: 5x3"), 0, 0), 0);
}

TEST_F(PackPictureTest, WallsAreStoredTransposed) {
  const Image wall = MakeOne("kind: wall");
  EXPECT_EQ(std::pair(wall.width, wall.height), std::pair(240, 336));
  // The red pixel is drawn at (2, 1) and found at (1, 2), because rows and columns change places;
  // the stored 240x336 is thus a drawing 336 wide and 240 high.
  EXPECT_EQ(ColourAt(wall, 1, 2), kRed);
}

// The painted pixels span columns 2 to 3 and rows 1 to 2 of 10x6. A standing trim cuts both sides
// equally, so that the middle stays in the middle: columns 2 to 7 remain, 6 wide. It cuts the top
// but not the bottom, which leaves rows 1 to 5, 5 high. Trimming all sides leaves just the 2x2
// that is painted.
TEST_F(PackPictureTest, TrimmedStandingSpriteKeepsItsMiddleAndItsGround) {
  const Image standing = MakeOne("size: 10x6, kind: sprite, trim: standing");
  EXPECT_EQ(std::pair(standing.width, standing.height), std::pair(6, 5));
  const Image tight = MakeOne("size: 10x6, kind: sprite, trim: all");
  EXPECT_EQ(std::pair(tight.width, tight.height), std::pair(2, 2));
}

// A border of [1, 2] takes 1 pixel off each side and 2 off top and bottom, so 9x9 leaves a middle
// of 7x5 and 5x5 leaves 3x1. The pieces run down the left column, then top and bottom of the
// middle one, then down the right; the centre gets no record. A single id counts upwards, here 10
// to 17, while a list gives the ids itself.
TEST_F(PackPictureTest, FramesAreCutColumnByColumnForEachScreenSize) {
  std::string pieces;
  for (const PictureGroup& group : Make(R"(
- {id: 10, svg: spots.svg, size: 9x9, slice: frame, border: [1, 2],
   small: {id: [20, 30..36], size: 5x5}})")) {
    for (const Asset& piece : group.pictures) {
      const Image image = DecodePicture(piece.data);
      // Width and height share one number, so 72 means 7 wide and 2 high; this works while both
      // stay below ten.
      pieces +=
          std::to_string(piece.id) + ":" + std::to_string(image.width * 10 + image.height) + " ";
    }
  }
  EXPECT_EQ(pieces,
            "10:12 11:15 12:12 13:72 14:72 15:12 16:15 17:12 "
            "20:12 30:11 31:12 32:32 33:32 34:12 35:11 36:12 ");
}

TEST_F(PackPictureTest, OneReplacementPaletteRecoloursTheWholeFamily) {
  const PictureGroup family = Make(R"(
- {name: "spot{x}", svg: spots.svg, size: 5x3, kind: sprite, each: {x: 0..1},
   palettes: {blue: {spot: "#00f"}}})")[0];
  ASSERT_EQ(family.pictures.size(), 2U);
  EXPECT_EQ(family.pictures[1].name, "spot1");
  for (const int x : {0, 1}) {
    // Both pictures are decoded with the same palette, so their colour indexes must agree although
    // the spot lies in a different column in each.
    const Image image = DecodePicture(family.pictures[x].data, &family.palettes.at(0).data);
    EXPECT_EQ(ColourAt(image, x, 1), kBlue);
    EXPECT_EQ(ColourAt(image, 3, 2), kWhite);
    EXPECT_EQ(ColourAt(image, 4, 0), kClear);
  }
}

TEST_F(PackPictureTest, EdgeMasksDrawBackFromNeighboursWithoutTheFloor) {
  Put("grey.svg", R"(<svg><rect width="128" height="128" fill="#555"/></svg>)");
  const auto masks = Make("- {name: 'edge{piece}', svg: grey.svg, kind: edges}")[0].pictures;
  ASSERT_EQ(masks.size(), 47U);
  // A mask is read as 8 leading bytes, then 16 bytes a row with the leftmost pixel in the lowest
  // bit. Pixel (15, 0) is bit 7 of byte 9, and (16, 0) is bit 0 of byte 10.
  const auto covers = [&](int mask, int x, int y) {
    return (masks[mask].data.at(8 + y * 16 + x / 8) >> (x % 8) & 1) == 1;
  };
  constexpr int kNorthOnly = 1;
  constexpr int kAllButNorthEast = 45;
  EXPECT_TRUE(covers(kNorthOnly, 64, 0));
  EXPECT_TRUE(covers(kNorthOnly, 16, 0));
  EXPECT_FALSE(covers(kNorthOnly, 15, 0));
  EXPECT_FALSE(covers(kNorthOnly, 64, 127));
  EXPECT_FALSE(covers(kAllButNorthEast, 127, 0));
  EXPECT_TRUE(covers(kAllButNorthEast, 0, 0));
}

// Between the two passes the manifest and spots.svg stay the same, so the cache can notice the
// change only if it takes the imported file into account.
TEST_F(PackPictureTest, CachedPictureIsRedrawnWhenAnImportedFileChanges) {
  Put("spots.svg",
      R"(<svg><import file="ink.svg"/><rect width="1" height="1" fill="{ink}"/></svg>)");
  Put("ink.svg", R"(<svg><let ink="#f00"/></svg>)");
  EXPECT_EQ(ColourAt(MakeOne("size: 1x1"), 0, 0), kRed);
  Put("ink.svg", R"(<svg><let ink="#00f"/></svg>)");
  EXPECT_EQ(ColourAt(MakeOne("size: 1x1"), 0, 0), kBlue);
}

TEST_F(PackPictureTest, ManyColouredPictureGivesTheSameBytesEveryTime) {
  // The longer raw string delimiter is needed because url(#n)" would end a plain one.
  Put("noise.svg", R"x(<svg><filter id="n"><feTurbulence baseFrequency=".1"/></filter>
      <rect width="256" height="256" filter="url(#n)"/></svg>)x");
  const std::string manifest = "- {id: 1, svg: noise.svg, kind: floor}";
  const Bytes first = Make(manifest)[0].pictures[0].data;
  // Without this, the second pass could hand back the stored bytes and prove nothing about
  // drawing.
  std::filesystem::remove_all(folder / "cache");
  EXPECT_EQ(Make(manifest)[0].pictures[0].data, first);
}

TEST_F(PackPictureTest, MistakesNameTheirLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"size: 5", "test.yaml:3: expected a size"},
      {"kind: floor\n  size: 128x128", "test.yaml:4: a picture of kind 'floor' is 256x256"},
      {"kind: sprit", "test.yaml:3: unknown kind 'sprit'"},
      {"sise: 5x5", "test.yaml:3: unknown key 'sise'"},
      {"size: 5x5\n  with: {y: 1}", "test.yaml:4: spots.svg has no parameter 'y'"},
      {"size: 5x5\n  crop: [3, 0, 3, 3]", "lies outside the picture"},
  };
  for (const auto& mistake : cases) {
    const std::string manifest = std::string("- id: 1\n  svg: spots.svg\n  ") + mistake.first;
    EXPECT_THAT(ErrorOf([&] { Make(manifest); }), testing::HasSubstr(mistake.second));
  }
}

TEST_F(PackPictureTest, CalledPicturesAreNamedByTheirFirstRecordOnEachScreenSize) {
  Workshop workshop = NewWorkshop();
  const auto names = [&](const std::string& manifest) {
    return WritePictureNames(ReadInterfacePictureNames({Put("test.yaml", manifest)}, workshop));
  };
  // The first row makes four pictures, and floor(index / 2) names them ok, ok, cancel, cancel.
  // Cancel therefore starts at index 2: record 30 in the list, 42 counted from 40 and 52 counted
  // from 50. An empty name, as for two of the three pictures of row 60, gives no constant.
  const std::string header = names(R"(
- id: [20, 21, 30, 31]
  call: "{item('ok cancel', floor(index / 2))}Button"
  svg: spots.svg
  size: 5x3
  each: {x: 1 2, state: 0 1}
  small: {id: 40}
  tiny: {id: 50}
- {id: 60, call: "{index == 1 ? 'light' : ''}", svg: spots.svg, size: 5x3, each: {x: 1..3}}
- {id: 70, call: stone, svg: spots.svg, size: 5x3, small: {id: 80}}
)");
  // The constants are sorted by name. A screen size without ids of its own takes those of the next
  // larger one, as kStone repeats 80 and kLight repeats 61.
  EXPECT_THAT(header, testing::HasSubstr("struct Pictures {\n"
                                         "  static constexpr PictureId kCancelButton{30, 42, 52};\n"
                                         "  static constexpr PictureId kLight{61, 61, 61};\n"
                                         "  static constexpr PictureId kOkButton{20, 40, 50};\n"
                                         "  static constexpr PictureId kStone{70, 80, 80};\n"
                                         "};"));
  // Names that differ just in the case of their first letter clash, since both would become kA.
  const std::pair<const char*, const char*> mistakes[] = {
      {"- {id: 1, call: a, svg: spots.svg, size: 5x3}\n- {id: 2, call: A, svg: spots.svg, size: "
       "5x3}",
       "'A' also names a picture at"},
      {"- {id: 1, call: 'a-b', svg: spots.svg, size: 5x3}", "'a-b' is not a name"},
      {"- {id: 1, call: '{x}', svg: spots.svg, size: 5x3, each: {x: 1 2}, small: {id: 5, each: {x: "
       "3}}}",
       "'1' is missing on smaller screens"},
  };
  for (const auto& mistake : mistakes) {
    EXPECT_THAT(ErrorOf([&] { names(mistake.first); }), testing::HasSubstr(mistake.second));
  }
}

}  // namespace
}  // namespace pack
