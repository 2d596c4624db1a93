/*
 * Checks how a message is made ready for a box of limited width and height. ParagraphsOf splits a
 * text at its line breaks, EscapeForBox makes odd bytes visible, and BreakIntoLines wraps the
 * result and shortens it when there are too many lines. ForTheBox does the escaping and wrapping
 * for a list of paragraphs and joins them into one text. Escaping comes before wrapping, since an
 * escaped byte takes four columns instead of one.
 */
#include "platform/sdl/box_lines.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAreArray;

struct BreakCase {
  const char* what;
  std::string_view text;
  BoxShape shape;
  std::vector<std::string> lines;
};

TEST(BoxLinesTest, BreaksWordsAtBlanksAndPathsAfterTheirSlashes) {
  // A shape is columns, then lines, and columns count characters, not bytes: two letters of two
  // bytes each fill a width of 2. In the long path, the first line has 21 characters up to its
  // slash, and "home/" would make it 26 where 24 fit. A path moves whole to the next line only if
  // it fits there: "/usr/share/x" has 12 characters for 14 columns.
  const BreakCase kCases[] = {
      {"an empty text", "", {10, 5}, {}},
      {"a text that fits", "all is well", {20, 5}, {"all is well"}},
      {"an exact fit", "abcde fghij", {11, 5}, {"abcde fghij"}},
      {"one over", "abcde fghijk", {11, 5}, {"abcde", "fghijk"}},
      {"blanks between words count once", "  one   two  ", {7, 5}, {"one two"}},
      {"the text's own lines stay", "first\n\nthird", {20, 5}, {"first", "", "third"}},
      {"a path that fits a line moves whole", "is /usr/share/x", {14, 5}, {"is", "/usr/share/x"}},
      {"a long path breaks after its slashes",
       "(the data folder is /home/someone/games/valdrune/data)",
       {24, 5},
       {"(the data folder is /", "home/someone/games/", "valdrune/data)"}},
      {"a name longer than a line breaks where the line is full",
       "at /abcdefghijkl/z",
       {5, 9},
       {"at /", "abcde", "fghij", "kl/z"}},
      {"a word longer than a line, exactly twice", "abcdefghij", {5, 5}, {"abcde", "fghij"}},
      {"a character is never cut in two",
       "\xC3\xA9\xC3\xA9\xC3\xA9 \xC3\xA9",
       {2, 5},
       {"\xC3\xA9\xC3\xA9", "\xC3\xA9", "\xC3\xA9"}},
      {"a line takes a character even with no columns", "ab", {0, 5}, {"a", "b"}},
  };
  for (const auto& [what, text, shape, lines] : kCases) {
    EXPECT_THAT(BreakIntoLines(text, shape), ElementsAreArray(lines)) << what;
  }
}

// No two texts show alike, and a sound one shows as it is.
TEST(BoxLinesTest, BytesThatAreNotUtf8ShowInAFormOfTheirOwn) {
  // A backslash is doubled only where it could be mistaken for part of an escape: before another
  // backslash, before an escaped byte, or before text that reads like one. So of two backslashes
  // before a "b" the first is doubled and the second is not, which shows three. Some literals are
  // split in two because a hex escape in C++ takes in every hex digit that follows, and a letter
  // such as "b" would become part of the byte.
  const struct {
    const char* what;
    std::string_view text;
    std::string_view shown;
  } kCases[] = {
      {"sound UTF-8", "/home/\xC3\xA9t\xC3\xA9/a b", "/home/\xC3\xA9t\xC3\xA9/a b"},
      {"a byte that begins no character", "/data/\xFF/x", "/data/\\xFF/x"},
      {"a character cut short", "/a\xC3/b", "/a\\xC3/b"},
      {"an overlong form and a surrogate", "\xC0\xAF\xED\xA0\x80", "\\xC0\\xAF\\xED\\xA0\\x80"},
      {"a line break and a tab", "a\nb\tc", "a\\x0Ab\\x09c"},
      {"a control beyond ASCII, and a character beside it that is none",
       "a\xC2\x85"
       "b\xC2\xA0",
       "a\\xC2\\x85b\xC2\xA0"},
      {"a backslash before an ordinary character", "C:\\games\\data", "C:\\games\\data"},
      {"the same text as an escaped byte", "/data/\\xFF/x", "/data/\\\\xFF/x"},
      {"two backslashes", "a\\\\b", "a\\\\\\b"},
      {"a backslash before an escaped byte", "a\\\xFF", "a\\\\\\xFF"},
      {"a backslash at the end", "a\\", "a\\"},
      {"DEL",
       "a\x7F"
       "b",
       "a\\x7Fb"},
      {"the last control beyond ASCII", "a\xC2\x9F", "a\\xC2\\x9F"},
      {"an overlong form of three bytes", "\xE0\x80\xAF/", "\\xE0\\x80\\xAF/"},
      {"an overlong form of four bytes", "\xF0\x8F\xBF\xBF/", "\\xF0\\x8F\\xBF\\xBF/"},
      {"a code beyond U+10FFFF", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
      {"the last code of all", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
      {"a lead byte at the very end", "/data/\xE2\x82", "/data/\\xE2\\x82"},
      {"a form of three bytes broken at its third",
       "/a\xE2\x82"
       "A/b",
       "/a\\xE2\\x82A/b"},
      {"a form of four bytes broken at its third",
       "/a\xF0\x9F"
       "AB/b",
       "/a\\xF0\\x9FAB/b"},
      {"a form of four bytes broken at its fourth",
       "/a\xF0\x9F\x98"
       "A/b",
       "/a\\xF0\\x9F\\x98A/b"},
      {"a lone lead byte at the very end", "/data\xC3", "/data\\xC3"},
  };
  for (const auto& [what, text, shown] : kCases) {
    EXPECT_EQ(EscapeForBox(text), shown) << what;
  }
}

TEST(BoxLinesTest, AnEscapedByteIsNeverCutInTwo) {
  // The escaped text is "abc" and two escapes of four characters. With 5 columns, "abc" and an
  // escape would need 7, so each escape moves whole to its own line.
  EXPECT_THAT(BreakIntoLines(EscapeForBox("abc\xFF\xFE"), {.columns = 5, .lines = 5}),
              ElementsAreArray<std::string>({"abc", "\\xFF", "\\xFE"}));
  // Escaping turns the two backslashes into three. The doubled pair stays together, though one
  // half of it would still fit beside the "a".
  EXPECT_THAT(BreakIntoLines(EscapeForBox("a\\\\b"), {.columns = 2, .lines = 5}),
              ElementsAreArray<std::string>({"a", "\\\\", "\\b"}));
}

// Each paragraph begins a line of its own, whole, and so does each line that a long one is broken
// into.
TEST(BoxLinesTest, TheBoxShowsEveryLineWhole) {
  // The break at the very end counts too and leaves an empty last paragraph.
  EXPECT_THAT(ParagraphsOf("first\nsecond\n\nfourth\n"),
              ElementsAreArray<std::string>({"first", "second", "", "fourth", ""}));
  EXPECT_THAT(ParagraphsOf("one"), ElementsAreArray<std::string>({"one"}));
  EXPECT_EQ(ForTheBox(ParagraphsOf("Valdrune cannot start.\nValdruneData.pdb is missing")),
            "Valdrune cannot start.\nValdruneData.pdb is missing");

  // The first line of the path comes to 20 + 7 * 8 + 1 = 77 characters, and "folder7/" would make
  // it 85. The expected text therefore holds only while the box's own width lies between 77 and
  // 84.
  std::string folder;
  for (int i = 0; i < 12; ++i) folder += "/folder" + std::to_string(i);
  const std::string paragraphs[] = {"ValdruneData.pdb is missing",
                                    "(the data folder is " + folder + "/odd-\xFF-\xC3\xA9)"};
  EXPECT_EQ(ForTheBox(paragraphs),
            "ValdruneData.pdb is missing\n"
            "(the data folder is /folder0/folder1/folder2/folder3/folder4/folder5/folder6/\n"
            "folder7/folder8/folder9/folder10/folder11/odd-\\xFF-\xC3\xA9)");
  // A line break of a paragraph's own is no line of the box's.
  const std::string broken[] = {"a\nb", "c"};
  EXPECT_EQ(ForTheBox(broken), "a\\x0Ab\nc");
}

TEST(BoxLinesTest, ShortensATextTooLongInItsMiddleAndKeepsItsBeginningAndEnd) {
  std::string path = "ValdruneData.pdb is missing\n(the data folder is ";
  for (int i = 0; i < 200; ++i) path += "/folder" + std::to_string(i);
  path += "/last)";
  // Of seven lines, the one at index 7 / 2 = 3 becomes the dots, with three lines from the
  // beginning before it and three from the end after it.
  const auto lines = BreakIntoLines(path, {.columns = 30, .lines = 7});
  EXPECT_THAT(lines, ElementsAreArray<std::string>({
                         "ValdruneData.pdb is missing",
                         "(the data folder is /folder0/",
                         "folder1/folder2/folder3/",
                         "...",
                         "folder193/folder194/folder195/",
                         "folder196/folder197/folder198/",
                         "folder199/last)",
                     }));
  // As many lines as the box holds, none of them wider.
  const auto some = BreakIntoLines(std::string(1000, 'a'), {.columns = 80, .lines = 30});
  EXPECT_EQ(some.size(), 13u);  // the box shows them all
  // 2400 characters are exactly 30 lines of 80, so nothing may be left out yet.
  const auto full = BreakIntoLines(std::string(2400, 'a'), {.columns = 80, .lines = 30});
  EXPECT_THAT(full, testing::Each(std::string(80, 'a')));
  EXPECT_EQ(full.size(), 30u);
  // One character more makes 31 lines. The first 15 and the last 14 stay around the dots, so the
  // last line is the single "a" left over.
  const auto over = BreakIntoLines(std::string(2401, 'a'), {.columns = 80, .lines = 30});
  ASSERT_EQ(over.size(), 30u);
  EXPECT_EQ(over[15], "...");
  EXPECT_EQ(over.back(), "a");
  const auto shortened = BreakIntoLines(std::string(4000, 'a'), {.columns = 80, .lines = 30});
  ASSERT_EQ(shortened.size(), 30u);
  EXPECT_EQ(shortened[15], "...");
  for (const std::string& line : shortened) EXPECT_LE(line.size(), 80u);
}

}  // namespace
