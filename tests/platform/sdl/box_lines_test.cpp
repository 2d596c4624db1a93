#include "platform/sdl/box_lines.h"

#include <gmock/gmock.h>

#include <string>

namespace {

using testing::ElementsAreArray;

struct BreakCase {
  const char* what;
  std::string_view text;
  BoxShape shape;
  std::vector<std::string> lines;
};

TEST(BoxLinesTest, BreaksWordsAtBlanksAndPathsAfterTheirSlashes) {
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
  };
  for (const auto& [what, text, shown] : kCases) {
    EXPECT_EQ(EscapeForBox(text), shown) << what;
  }
}

TEST(BoxLinesTest, AnEscapedByteIsNeverCutInTwo) {
  EXPECT_THAT(BreakIntoLines(EscapeForBox("abc\xFF\xFE"), {.columns = 5, .lines = 5}),
              ElementsAreArray<std::string>({"abc", "\\xFF", "\\xFE"}));
  EXPECT_THAT(BreakIntoLines(EscapeForBox("a\\\\b"), {.columns = 2, .lines = 5}),
              ElementsAreArray<std::string>({"a", "\\\\", "\\b"}));
}

TEST(BoxLinesTest, ShortensATextTooLongInItsMiddleAndKeepsItsBeginningAndEnd) {
  std::string path = "ValdruneData.pdb is missing\n(the data folder is ";
  for (int i = 0; i < 200; ++i) path += "/folder" + std::to_string(i);
  path += "/last)";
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
  const auto full = BreakIntoLines(std::string(2400, 'a'), {.columns = 80, .lines = 30});
  EXPECT_THAT(full, testing::Each(std::string(80, 'a')));
  EXPECT_EQ(full.size(), 30u);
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
