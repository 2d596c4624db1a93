/*
 * Takes layout sources as text through parsing and solving, then compares the resulting areas,
 * error messages or generated header. Solve is the common way in, and Describe flattens one layout
 * into a string so that a whole arrangement is compared at once.
 */
#include "pack/layout/layouts.h"

#include "pack/layout/control_ids.h"

#include "scratch_content.h"

namespace pack {
namespace {

std::vector<SolvedLayout> Solve(const std::string& source) {
  return SolveLayouts({}, ParseOutline(source, "test.layout"));
}

// "WxH id:x,y,w,h ..." of the first layout on a screen type.
std::string Describe(const std::string& source, int screenType) {
  // A source yields a layout per screen type, so the first match is the one for the screen asked
  // for.
  for (const SolvedLayout& layout : Solve(source)) {
    if (layout.screenType != screenType) continue;
    std::ostringstream text;
    text << layout.width << 'x' << layout.height;
    for (const auto& [id, name, area] : layout.controls) {
      text << ' ' << id << ':' << area.x << ',' << area.y << ',' << area.width << ','
           << area.height;
    }
    return text.str();
  }
  return "none";
}

TEST(PackLayoutTest, RowsAndColumnsShareOutWhatIsLeft) {
  // The padding leaves 92 by 72. In the first row, c takes 25% of 92, which is 23, and two gaps
  // take 2; the remaining 67 is shared two to one as 44 and 23. The three keys use 30 of the 92,
  // so 31 lies between neighbours.
  EXPECT_EQ(Describe(R"(
layout test:1 w=100 h=80 column pad=4 gap=2
  title:1 h=10
  row gap=1
    a:2 w=2*
    b:3 h=20
    c:4 w=25% h=8 bottom
  row justify=spread
    key:5..7 w=10 h=12
)",
                     3),
            "100x80 1:4,4,92,10 2:4,16,44,46 3:49,29,23,20 4:73,54,23,8 "
            "5:4,64,10,12 6:45,64,10,12 7:86,64,10,12");
}

TEST(PackLayoutTest, DialogFitsRoundGridsAndAnchoredBoxes) {
  // Two columns of 20, a gap of 2 and twice the padding of 5 make 52; the rows make 32 likewise.
  // The frame has no size and fills the dialog. The mark, held to the right, starts at 52 - 4 - 1
  // = 47.
  EXPECT_EQ(Describe(R"(
layout test:1 w=fit h=fit
  frame:9
  grid=2 gap=2 pad=5
    for i=0..2
      cell:10+2*i w=20 h=10
  mark:1 w=4 h=4 right x=1 y=2
)",
                     3),
            "52x32 9:0,0,52,32 10:5,5,20,10 12:27,5,20,10 14:5,17,20,10 1:47,2,4,4");
}

TEST(PackLayoutTest, OneSourceGivesEveryScreenItsOwnValues) {
  const std::string source = R"(
let side=30|20|10
define corner w=side h=1|2|3|4 left top
layout test:1
  if wide
    a:1 corner
  else if small
    b:2 corner
  else
    c:3 corner
)";
  // Four values go to screens 3, 4, 2 and 5 in that order. With three, screens 3 and 4 share the
  // first, so both get a side of 30.
  EXPECT_EQ(Describe(source, 3), "320x480 3:0,0,30,1");
  EXPECT_EQ(Describe(source, 4), "480x320 1:0,0,30,2");
  EXPECT_EQ(Describe(source, 2), "320x320 2:0,0,20,3");
  EXPECT_EQ(Describe(source, 5), "240x240 2:0,0,10,4");
}

TEST(PackLayoutTest, MistakesNameTheirLineAndScreen) {
  // Numbers are chosen to miss narrowly: twice 161 is 2 more than 320, and 200 + 50 passes 240 but
  // not 320, so only the tiny screen complains.
  const std::pair<const char*, const char*> cases[] = {
      {"layout a:1\n  b:2 x=200 w=50", ":2: control 2 leaves its dialog (on the tiny screen)"},
      {"layout a:1 row\n  b:2,3 w=161", ":1: the contents are 2 pixels too wide"},
      {"layout a:1\n  b:2\n  c:2", ":3: control 2 is placed twice"},
      {"layout a:1 w=300", ":1: a dialog of 300x240 does not fit"},
      {"layout a:1\n  b:2 colum", ":2: unknown word 'colum'"},
      {"layout a:1\n    b:2\n  c:3", ":3: the line is indented like no other"},
      {"layout a:1\nlayout b:1", ":2: layout 1 is also at test.layout:1"},
      {"layout a:1\n  b:1..2000 w=1|2|3|4", ":1: the layouts no longer fit in 64 KB"},
  };
  for (const auto& mistake : cases) {
    // Goes on to the encoding, so that a mistake counts at whichever step it is noticed.
    EXPECT_THAT(ErrorOf([&] { EncodeLayouts(Solve(mistake.first)); }),
                testing::HasSubstr(mistake.second));
  }
}

TEST(PackLayoutTest, ControlIdsAreNamedByLayoutAndControl) {
  const std::string header = WriteControlIds(Solve(R"(
layout shopFront:3
  column
    goods:274
    key:12..14
    if large
      text:40
    else
      text:41
layout back:4
  goods:275
)"));
  // A control with one number becomes an int. A range, or a name whose number differs between
  // screens like text, becomes an array of all its numbers.
  EXPECT_THAT(header, testing::HasSubstr("struct ShopFrontControls {\n"
                                         "  static constexpr int kGoods = 274;\n"
                                         "  static constexpr std::array<int, 3> kKey{12, 13, 14};\n"
                                         "  static constexpr std::array<int, 2> kText{40, 41};\n"
                                         "};"));
  EXPECT_THAT(header, testing::HasSubstr("struct BackControls {\n"
                                         "  static constexpr int kGoods = 275;\n};"));
  // No name at all, a hyphen within the name, and a digit at the start of the layout's name.
  for (const char* source : {"layout a:1\n  :2", "layout a:1\n  b-c:2", "layout 2a:1\n  b:2"}) {
    EXPECT_THAT(ErrorOf([&] { WriteControlIds(Solve(source)); }),
                testing::HasSubstr("a name of letters and digits"));
  }
}

}  // namespace
}  // namespace pack
