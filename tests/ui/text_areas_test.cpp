#include <gmock/gmock.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/clock/clock.h"
#include "support/child_check.h"
#include "support/dialog_test.h"
#include "ui/controls/dialog_text_ctrl.h"
#include "ui/controls/scene_text_ctrl.h"
#include "ui/controls/text_cursor_ctrl.h"
#include "ui/controls/text_drawing.h"
#include "ui/controls/title_text_ctrl.h"

namespace {

using testing::ElementsAre;

// Far longer than wrapping a short path takes, even under the sanitizers.
constexpr unsigned kSecondsToWrap = 10;

// Of the normal and the large font on the large screens.
constexpr int kPitch = 19;
constexpr int kTitlePitch = 21;

class TextAreaTest : public DialogTest {
 protected:
  void Write(int visibleLines, std::string_view text) {
    dialog_.PlaceAt(area_, 1, {0, 0, 100, visibleLines * kPitch}).Setup({});
    area_.ClearPending();
    area_.WrapParagraph(text);
  }

  SDialogTextCtrl area_;
};

// The area is 91 pixels wide after the bullet's indent, and seven m's of the normal font fill
// 83 of them.
TEST_F(TextAreaTest, ParagraphsBreakBetweenWordsAndLoseNothing) {
  const std::string seven(7, 'm');
  Write(8, "A\n\nB " + seven + seven + " c d");
  area_.Draw();
  EXPECT_EQ(area_.ShownText(), "A\rB\r" + seven + "\r" + seven + "\rc d\r");
  Write(8, "\nA");
  EXPECT_EQ(area_.PendingLineCount(), 2);
}

// A word wider than a line goes on with its line's glyphs, so the lines agree with what the
// font measures and draws.
TEST_F(TextAreaTest, AWordWiderThanALineGoesOnOnTheNext) {
  SFontSet& fonts = game_.Ui().fonts;
  fonts.SetFont(FontSlot::Normal, kWhite, kBlack);
  const std::string text = "Welcome, " + std::string(20, 'W') + ". What will it be?";
  for (const int width : {60, 100, 150}) {
    const std::vector<std::string> lines = WrapIntoLines(fonts, text, width);
    std::string joined;
    for (const std::string& line : lines) {
      EXPECT_LE(fonts.GetTextWidth(line) - 1, width) << line;
      joined += line;
    }
    std::string wrapped = fonts.WrapText(text, width);
    EXPECT_EQ(fonts.MeasureText(text, width).lines, std::ssize(lines)) << width;
    EXPECT_EQ(std::erase(wrapped, kLineBreak), lines.size()) << width;
    std::erase(wrapped, ' ');
    std::erase(joined, ' ');
    EXPECT_EQ(joined, wrapped) << width;
    EXPECT_EQ(wrapped.find(std::string(20, 'W') + "."), 8U) << width;
  }
}

TEST_F(TextAreaTest, APathBreaksAfterItsSlashesAndWithinANameWiderThanALine) {
  constexpr int kWidth = 100;
  const std::string path = "/home/" + std::string(40, 'n') + "/.local/share/valdrune";
  dialog_.PlaceAt(area_, 1, {0, 0, kWidth, 8 * kPitch}).Setup({});
  area_.WrapPath(path);
  area_.Draw();
  std::vector<std::string> lines;
  std::istringstream shown(area_.ShownText());
  for (std::string line; std::getline(shown, line, '\r');) lines.push_back(line);
  const std::string cut(11, 'n');
  EXPECT_THAT(lines, ElementsAre("/home/", cut, cut, cut, "nnnnnnn/", ".local/share/", "valdrune"));
  for (const std::string& line : lines) EXPECT_LT(game_.Ui().fonts.GetTextWidth(line), kWidth);
}

// A name wider than a line is never cut inside the form of a byte that is not UTF-8. An m of the
// normal font is 12 pixels with its gap.
TEST_F(TextAreaTest, APathIsShownInTheGamesLettersAndItsFormsStayWhole) {
  dialog_.PlaceAt(area_, 1, {0, 0, 100, 8 * kPitch}).Setup({});
  area_.WrapPath("/mmmmmm\xFF\xFE/\xC3\xA9t\xC3\xA9");
  area_.Draw();
  EXPECT_EQ(area_.ShownText(), "/\rmmmmmm\r\\xFF\\xFE/\r\xE9t\xE9\r");
}

// As a paragraph does, a path in no width at all still ends, and loses nothing.
TEST_F(TextAreaTest, APathInNoWidthTakesACharacterALine) {
  EXPECT_THAT(WrapPathIntoLines(game_.Ui().fonts, "/a/bc", 0),
              ElementsAre("/", "a", "/", "b", "c"));
  // A name that begins with the form of a byte takes the form whole. Were it cut before its first
  // character, the wrapping would never end: a child ends it soon.
  const auto endingSoon = [] {
    alarm(kSecondsToWrap);
    return true;
  };
  EXPECT_TRUE(PassesInChild("the wrapping", "", endingSoon, [&] {
    EXPECT_THAT(WrapPathIntoLines(game_.Ui().fonts, "/\\xFF", 0), ElementsAre("/", "\\xFF"));
  }));
}

// A path's line holds what is narrower than the width, gaps included; an m of the normal font
// is 12 pixels with its gap.
TEST_F(TextAreaTest, APathLineHoldsWhatIsNarrowerThanItsWidth) {
  SFontSet& fonts = game_.Ui().fonts;
  fonts.SetFont(FontSlot::Normal, kWhite, kBlack);
  const int slash = fonts.GetCharWidth('/') + 1;
  const struct {
    const char* path;
    int width;
    std::vector<std::string> lines;
  } cases[] = {
      {"mmm", 37, {"mmm"}},
      {"mmm", 36, {"mm", "m"}},
      {"mm/m", 24 + slash + 1, {"mm/", "m"}},
      {"mm/m", 24 + slash, {"mm", "/m"}},
      {"m/mm", 12 + slash + 25, {"m/mm"}},
      {"m/mm", 12 + slash + 24, {"m/", "mm"}},
  };
  for (const auto& [path, width, lines] : cases) {
    EXPECT_EQ(WrapPathIntoLines(fonts, path, width), lines) << path << " in " << width;
  }
}

// The cursor stands after the text, so a name longer than the line shows its end, and the cursor
// after it inside the line. An i of the normal font is 3 pixels with its gap: 32 of them leave
// room for the cursor's two columns.
TEST_F(DialogTest, TheEditLineShowsTheEndOfANameLongerThanItself) {
  STextCursorCtrl line;
  const Rect rect = {0, 0, 100, 20};
  dialog_.PlaceAt(line, 1, rect).Setup(kBodyText, kBrass, 200);
  const auto drawn = [&](std::string_view text) {
    line.SetText(text);
    line.InsertChar('i');  // refused for the width, and the cursor shows
    line.Draw();
    std::vector<Rgb565> pixels;
    for (int y = rect.y; y < rect.Bottom(); ++y) {
      for (int x = rect.x; x < rect.Right(); ++x) pixels.push_back(PixelAt({x, y}));
    }
    return pixels;
  };
  const std::string end(100, 'i');
  EXPECT_EQ(drawn(std::string(10, 'W') + end), drawn(end));
  EXPECT_EQ(line.GetText().size(), 100U);
  EXPECT_EQ(drawn(end), drawn(std::string(32, 'i')));
  EXPECT_NE(drawn(end), drawn("i"));

  drawn(end);
  for (int y = rect.y; y < rect.Bottom(); ++y) {
    for (const int x : {96, 97}) EXPECT_EQ(PixelAt({x, y}), kBrass.ToRgb565()) << x << ", " << y;
    for (const int x : {98, 99}) EXPECT_EQ(PixelAt({x, y}), kDarkGrey.ToRgb565()) << x << ", " << y;
  }
}

TEST_F(TextAreaTest, ARunPausesAtAFullPageAndGoesOnWhenAsked) {
  Write(4, "1\r2\r3\r4\r5\r6");
  const uint32_t start = game_.Ui().clock.GetMilliseconds();
  area_.Draw();
  area_.Draw();
  EXPECT_EQ(game_.Ui().clock.GetMilliseconds() - start, 400U);
  EXPECT_EQ(area_.ShownText(), "2\r3\r4\r...\r");
  EXPECT_TRUE(area_.IsPaused());

  area_.ContinueRun();
  area_.Draw();
  EXPECT_EQ(area_.ShownText(), "...\r5\r6\r");
  EXPECT_EQ(area_.FillPosition(), 3);
}

TEST_F(TextAreaTest, TheMarkGoesBelowOnlyWhereALineIsFree) {
  for (const auto& [reserved, shown] : {std::pair{1, "1\r2\r...\r"}, {0, "2\r3\r...\r"}}) {
    Write(3, "1\r2\r3\r4");
    area_.SetMarkBelow(true);
    area_.SetReservedLines(reserved);
    area_.Draw();
    EXPECT_EQ(area_.ShownText(), shown);
    EXPECT_EQ(area_.FillPosition(), 3);
  }
}

TEST_F(TextAreaTest, AnAreaLowerThanALineKeepsItsText) {
  Write(0, "1\r2");
  area_.Draw();
  EXPECT_EQ(area_.PendingLineCount(), 2);
}

TEST_F(DialogTest, ATitleTakesRoomFromTheFirstPageOnly) {
  STitleTextCtrl text;
  dialog_.PlaceAt(text, 1, {0, 0, 200, 2 + 2 * kTitlePitch + 2 + 2 * kPitch}).Setup({});
  game_.Frames(1);
  EXPECT_EQ(text.PageCount(), 0);

  const std::pair<const char*, int> cases[] = {
      {"", 1}, {"1\r2", 1}, {"1\n\n3", 2}, {"1\r2\r3\r4\r5\r6", 2}, {"1\r2\r3\r4\r5\r6\r7", 3}};
  for (const auto& [body, pages] : cases) {
    text.SetText("Title", body);
    EXPECT_EQ(text.PageCount(), pages) << body;
  }
  EXPECT_EQ(text.ShownText(), "Title\r1\r2\r");
  text.SetPage(9);
  EXPECT_EQ(text.ShownText(), "7\r");
}

TEST_F(DialogTest, ASceneTextIsDoneTwoSecondsAfterItHasRisen) {
  SSceneTextCtrl text;
  dialog_.PlaceAt(text, 1, {0, 0, 200, 100}).SetInterval(100);
  text.SetText("One line");
  EXPECT_EQ(text.FadeColour(4).Red(), 0xEF - 45);

  // Ten steps, each on every third frame.
  text.Start(true);
  game_.Wait(5000);
  text.Start(false);
  game_.Wait(10 * 120 + 1900);
  EXPECT_FALSE(text.IsDone());
  game_.Wait(300);
  EXPECT_TRUE(text.IsDone());

  text.SetText("");
  game_.Wait(5000);
  EXPECT_FALSE(text.IsDone());
}

}  // namespace
