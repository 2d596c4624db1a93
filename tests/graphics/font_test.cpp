#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "core/text/number_text.h"
#include "core/text/path_text.h"
#include "graphics/display/display_common.h"
#include "graphics/font/font_set.h"
#include "support/test_device.h"
#include "support/test_pictures.h"

namespace {

constexpr Rgb565 kPaper = 0x001F;
constexpr Rgb565 kSymbolColour = 0xFFE0;

// Every glyph is solid ink, except that the first five rows show the codes 0 to 4.
PdbRecord StripRecord(FontStrip strip) {
  const GlyphTable table = MakeGlyphTable(strip);
  std::vector<uint8_t> codes;
  for (int y = 0; y < table.lineHeight; ++y)
    codes.insert(codes.end(), table.stripWidth, y < 5 ? y : 1);
  const std::vector<Rgb565> palette(kPaletteColours, kSymbolColour);
  return {
      static_cast<uint32_t>(strip),
      EncodePicture(PictureFormat::Indexed, {table.stripWidth, table.lineHeight}, codes, palette)};
}

// In this font, with their gaps, 'a' is 7 wide, 'i' and the blank 3, 'm' 9; a line is 15 high.
class FontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fonts.LoadFonts(*database));
    fonts.SetFont(FontSlot::Normal, {0xFFFFFF}, {0x000000});
  }

  TestDevice device;
  std::unique_ptr<SDatabase> database =
      device.OpenDatabaseOf({StripRecord(FontStrip::Small), StripRecord(FontStrip::Plain),
                             StripRecord(FontStrip::Medium)});
  Canvas canvas{{100, 100}, kPaper};
  SDisplayCommon display{canvas.Surface()};
  SFontSet fonts{display, ScreenType::Square};
};

TEST(GlyphTable, HasEveryCodeOnColumnsOfItsOwn) {
  const size_t expectedGlyphs[] = {206, 83, 206, 207, 129};
  for (size_t i = 0; i < std::size(kFontStrips); ++i) {
    const GlyphTable table = MakeGlyphTable(kFontStrips[i]);
    EXPECT_EQ(table.glyphs.size(), expectedGlyphs[i]);
    std::vector<int> users(table.stripWidth);
    for (const SGlyphMetric& glyph : table.glyphs) {
      EXPECT_GT(glyph.Width(), 0);
      for (int column = glyph.first; column < glyph.end; ++column) ASSERT_EQ(users.at(column)++, 0);
    }
  }
}

// A path shows in the game's boxes in the letters that the fonts of its texts all have, and the
// backslash of the forms for the others.
TEST(GlyphTable, HasTheLettersOfPaths) {
  for (const FontStrip strip : {FontStrip::Small, FontStrip::Medium, FontStrip::Large}) {
    const GlyphTable table = MakeGlyphTable(strip);
    const auto has = [&](char code) {
      return std::ranges::find(table.glyphs, static_cast<uint8_t>(code), &SGlyphMetric::code) !=
             table.glyphs.end();
    };
    for (char32_t character = 0; character < 0x3000; ++character) {
      const auto code = GameLetterOf(character);
      if (code)
        EXPECT_TRUE(has(*code)) << static_cast<int>(character) << " in " << static_cast<int>(strip);
    }
    for (const char code : std::string_view("\\x0123456789ABCDEF")) EXPECT_TRUE(has(code));
  }
}

TEST_F(FontTest, ScreenTypeChoosesTheStrips) {
  const auto heights = [&](ScreenType type) {
    SFontSet set(display, type);
    std::vector<int> result;
    for (const FontSlot slot : {FontSlot::Plain, FontSlot::Normal, FontSlot::Large}) {
      set.SetFont(slot, {}, {});
      result.push_back(set.GetLineHeight());
    }
    return result;
  };
  EXPECT_EQ(heights(ScreenType::Small), (std::vector{16, 15, 18}));
  EXPECT_EQ(heights(ScreenType::Landscape), (std::vector{16, 18, 20}));
  EXPECT_EQ(heights(ScreenType{11}), (std::vector{16, 20, 26}));
  EXPECT_EQ(heights(ScreenType{14}), (std::vector{26, 26, 26}));
}

TEST_F(FontTest, DamagedStripIsReported) {
  const auto damaged = device.OpenDatabaseOf({{3011, {0, 0, 9, 0, 9, 0, 0, 0}}}, "Damaged");
  EXPECT_FALSE(SFontSet(display, ScreenType::Square).LoadFonts(*damaged));
}

TEST_F(FontTest, CodesBecomeNothingInkEdgesAndOwnColours) {
  fonts.DrawText({0, 0, 100, 100}, "a");
  const Rgb565 expected[] = {kPaper, 0xFFFF, 0xAD75, 0x52AA, kSymbolColour};
  for (int y = 0; y < 5; ++y) EXPECT_EQ(canvas.At(0, y), expected[y]);
  EXPECT_EQ(canvas.At(6, 1), kPaper);
}

TEST_F(FontTest, LineEndsAtABreakOrAtTheLastBlankThatFits) {
  const struct {
    const char* text;
    int maxWidth;
    bool breakAtBlank;
    LineEnd expected;
  } cases[] = {
      {"aa mm", 100, true, {5, 35}},  {"aa mm", 35, true, {2, 14}},
      {"aa mm", 30, false, {4, 35}},  {"aa mm", 16, true, {2, 14}},
      {"aa\rmm", 100, true, {2, 14}}, {"aa\nmm", 100, true, {2, 14, true}},
      {"mmmm aa", 20, true, {2, 18}}, {"mmm\naa a", 27, true, {3, 27, true}},
      {"#\xFF", 100, true, {2, 12}},
  };
  for (const auto& [text, maxWidth, breakAtBlank, expected] : cases) {
    const LineEnd line = fonts.FindLineEnd(text, 0, maxWidth, breakAtBlank);
    EXPECT_EQ(std::tie(line.end, line.width, line.atPageBreak),
              std::tie(expected.end, expected.width, expected.atPageBreak))
        << text << " in " << maxWidth;
  }
}

// Every text overflows at its last character, and the line breaks at the blank before it, even
// where that parts a label from its number.
TEST_F(FontTest, LineBreaksAtItsLastBlankWhateverSurroundsIt) {
  for (const std::string& text : {std::string("aa: 5, mm: 5"), ToNumberGlyphs("aa: 5, mm: 5")}) {
    EXPECT_EQ(fonts.FindLineEnd(text, 0, fonts.GetTextWidth(text), true).end, 10) << text;
  }
}

TEST_F(FontTest, MeasuringStopsAtAPageBreakOnlyAfterText) {
  EXPECT_EQ(fonts.MeasureText("aa mm", 30).lines, 2);
  EXPECT_EQ(fonts.MeasureText("aa mm", 30).widest, 19);
  EXPECT_EQ(fonts.MeasureText("aa\nmm", 99).lines, 1);
  EXPECT_EQ(fonts.MeasureText("aa\r\nmm", 99).lines, 3);
  EXPECT_EQ(fonts.MeasureText("aa", 0).lines, 0);
}

TEST_F(FontTest, WrappingEndsEveryLineAndDropsLeadingBlanks) {
  EXPECT_EQ(fonts.WrapText("aa mm\r  i\nmmmmm a", 30), "aa\rmm\ri\nmmm\rmm a\r");
}

TEST_F(FontTest, DrawingCountsOneLineMoreWhenTextRemains) {
  const DrawnText paged = fonts.DrawText({0, 0, 100, 100}, "aa\nmm");
  EXPECT_EQ(paged.lines, 2);
  EXPECT_EQ(paged.end, 3);
  EXPECT_EQ(canvas.BoundsOf(kWhitePixel), (Rect{0, 1, 13, 14}));

  // The last line may hang over the box by three pixels.
  EXPECT_EQ(fonts.LayOutText({0, 0, 100, 27}, "a\ra\ra").end, 4);
  EXPECT_EQ(fonts.LayOutText({0, 0, 100, 26}, "a\ra\ra").end, 2);
  fonts.SetLineSpacing(1);
  EXPECT_EQ(fonts.LayOutText({0, 0, 100, 27}, "a\ra\ra").end, 2);
}

TEST_F(FontTest, LinesAreAlignedInTheirBox) {
  const Rect box = {10, 0, 50, 20};
  EXPECT_EQ(fonts.LayOutText(box, "aa", kTextRight).lineX, 46);
  EXPECT_EQ(fonts.LayOutText(box, "aa", kTextRight | kTextCentred).lineX, 28);
  EXPECT_EQ(fonts.LayOutText(box, "mmmmmmmm", kTextCentred).lineX, 12);
}

// Three m's are 26 pixels of glyphs, and 27 with the gap after them. A word wider than its line
// keeps the glyphs that end inside it, and the rest of it goes on the next line.
TEST_F(FontTest, AWordWiderThanItsLineGoesOnOnTheNext) {
  const struct {
    const char* text;
    int width;
    std::vector<std::string> lines;
  } cases[] = {
      {"mmm", 26, {"mmm"}},
      {"mmm", 25, {"mm", "m"}},
      {"mmmmmm", 26, {"mmm", "mmm"}},
      {"mmmmmmm", 26, {"mmm", "mmm", "m"}},
      {"aa mmmmmmm", 26, {"aa", "mmm", "mmm", "m"}},
      {"mmm.", 26, {"mmm", "."}},
      {"aa mmmm.", 26, {"aa", "mmm", "m."}},
      {"mmmmm a", 30, {"mmm", "mm a"}},
  };
  for (const auto& [text, width, lines] : cases) {
    std::string wrapped;
    for (const std::string& line : lines) wrapped += line + kLineBreak;
    EXPECT_EQ(fonts.WrapText(text, width), wrapped) << text << " in " << width;
    EXPECT_EQ(fonts.MeasureText(text, width).lines, std::ssize(lines)) << text << " in " << width;

    // Drawn, the text is its lines, one below the other.
    const Rect box = {0, 0, width, 100};
    std::ranges::fill(canvas.pixels, kPaper);
    const DrawnText drawn = fonts.DrawText(box, text);
    EXPECT_EQ(drawn.lines, std::ssize(lines)) << text << " in " << width;
    EXPECT_EQ(drawn.end, std::ssize(std::string_view(text))) << text << " in " << width;
    const std::vector<Rgb565> whole = canvas.pixels;
    std::ranges::fill(canvas.pixels, kPaper);
    for (size_t i = 0; i < lines.size(); ++i) {
      const int y = static_cast<int>(i) * fonts.GetLineHeight();
      fonts.DrawText({0, y, canvas.size.width, 100 - y}, lines[i], kTextOneLine);
    }
    EXPECT_EQ(whole, canvas.pixels) << text << " in " << width;
  }
}
// A line that fits is placed by its width with the gap after it, so a right-aligned line whose
// glyphs fill the box begins a pixel before it; one line of text is cut before the character
// that reaches the box's width, and placed by what is left.
TEST_F(FontTest, ALineIsPlacedByWhatIsDrawnOfIt) {
  const struct {
    const char* text;
    TextFlags flags;
    int width;
    int end;
    int x;
  } cases[] = {
      {"mmm", kTextWrapped, 26, 3, 10},
      {"mmm", kTextCentred, 26, 3, 10},
      {"mmm", kTextRight, 26, 3, 9},
      {"mmm", kTextRight, 27, 3, 10},
      {"mmm", kTextRight, 25, 2, 17},
      {"mmm", kTextCentred, 25, 2, 13},
      {"mmm", kTextOneLine, 26, 2, 10},
      {"mmm", kTextOneLine | kTextCentred, 26, 2, 14},
      {"mmm", kTextOneLine | kTextRight, 26, 2, 18},
      {"mmm", kTextOneLine | kTextRight, 27, 2, 19},
      {"mmm", kTextOneLine | kTextRight, 28, 3, 11},
      {"mmmmmmmm", kTextOneLine | kTextRight, 30, 3, 13},
      {"mmmmmmmm", kTextRight, 30, 3, 13},
  };
  for (const auto& [text, flags, width, end, x] : cases) {
    std::ranges::fill(canvas.pixels, kPaper);
    const DrawnText drawn = fonts.DrawText({10, 0, width, 20}, text, flags);
    EXPECT_EQ(std::tie(drawn.end, drawn.lineX), std::tie(end, x))
        << text << " " << flags << " " << width;
    EXPECT_EQ(canvas.BoundsOf(kWhitePixel), (Rect{x, 1, 9 * end - 1, 14}))
        << text << " " << flags << " " << width;
  }
}

// Boxes too narrow for a glyph, and no box at all.
TEST_F(FontTest, ABoxNarrowerThanAGlyphShowsNothingWhateverTheAlignment) {
  for (const int width : {7, 1, 0, -5}) {
    for (const TextFlags flags : {kTextWrapped, kTextCentred, kTextRight, kTextOneLine}) {
      std::ranges::fill(canvas.pixels, kPaper);
      const DrawnText drawn = fonts.DrawText({10, 0, width, 20}, "mmm mmm", flags);
      EXPECT_EQ(canvas.BoundsOf(kWhitePixel), Rect{}) << width << " " << flags;
      EXPECT_EQ(drawn.lineX, 10) << width << " " << flags;
    }
  }
}

TEST_F(FontTest, TextThatLeavesTheScreenIsClipped) {
  fonts.DrawText({-5, 90, 2000, 100}, std::string(1200, 'a'), kTextOneLine);
  EXPECT_EQ(canvas.BoundsOf(kWhitePixel), (Rect{0, 91, 99, 9}));
}

}  // namespace
