/*
 * Pins down the edge cases of the text helpers, FormatText, SString and SVariant, many of which
 * differ from the standard library. The tests work on literals and share no state, so each
 * expected value stands for a rule of its own.
 */
#include "core/text/text.h"

#include <gtest/gtest.h>

#include <climits>

#include "core/text/format.h"
#include "core/text/string.h"
#include "core/text/variant.h"

namespace {

TEST(TextTest, ComparisonsGiveTheDifferenceOfUnsignedUnfoldedBytes) {
  EXPECT_EQ(CompareText("ab", "abc"), -99);
  EXPECT_EQ(CompareText("\xF0", "a"), 0xF0 - 'a');
  EXPECT_EQ(CompareTextN("abc", "abd", 2), 0);
  EXPECT_EQ(CompareTextN("abc", "abd", 0), -1);
  EXPECT_EQ(CompareTextNoCase("Apple", "apple"), 0);
  // Case is ignored only when testing for equality; the result is still 'a' - 'B', 97 - 66 = 31,
  // although b follows a.
  EXPECT_EQ(CompareTextNoCase("a", "B"), 31);
  EXPECT_EQ(CompareText(NullIfEmpty(""), NullIfEmpty("")), 1);
  EXPECT_EQ(CompareText("z", NullIfEmpty("")), -1);
}

TEST(TextTest, SearchesDoNotOverlapOrFindNothing) {
  EXPECT_EQ(TextFind("banana", "na"), 2);
  EXPECT_EQ(TextFind("abc", ""), kNotFound);
  // The match at 1 moves the search on to 4, where only "na" is left.
  EXPECT_EQ(CountOccurrences("banana", "ana"), 1);
}

TEST(TextTest, ReadsAndWritesNumbers) {
  // Only spaces are skipped, a digit must follow the sign directly, and 4294967297, which is 2^32
  // + 1, wraps to 1.
  const std::pair<const char*, int> cases[] = {
      {"  -42x", -42}, {"+7", 7}, {"- 5", 0}, {"\t5", 0}, {"4294967297", 1}};
  for (const auto& [text, value] : cases) EXPECT_EQ(TextToInt(text), value) << text;
  EXPECT_EQ(TextToInt16("70000"), 4464);
  EXPECT_EQ(IntToText(INT_MIN), "-2147483648");
  EXPECT_EQ(HexPairToByte("c8"), 200);
}

TEST(FormatTest, FollowsItsOwnRules) {
  // Unlike printf, a plus flag leaves zero bare, and zero padding below goes in front of the
  // minus.
  EXPECT_EQ(FormatText("%+d %+d %+d", 3, 0, -2), "+3 0 -2");
  EXPECT_EQ(FormatText("%05d|%-4s|%.2s|%03lu%%", -42, "ab", "xyz", 7), "00-42|ab  |xy|007%");
  EXPECT_EQ(FormatText("%u %c%c.", -1, 'x', 0), "4294967295 x.");
  // An unknown conversion ends the output, as does one without an argument.
  EXPECT_EQ(FormatText("a%xb", 1), "a");
  EXPECT_EQ(FormatText("%d and %s more", 1), "1 and ");
}

TEST(StringTest, TakesItsOwnTextAndAnyPosition) {
  SString text("banana");
  text.Append(text);
  // The source is a view into the string being overwritten.
  text.Assign(std::string_view(text).substr(6));
  text.InsertChar(99, '!');
  EXPECT_EQ(text.GetText(), "banana!");
  EXPECT_EQ(text.Right(2).GetText(), "a!");
  EXPECT_TRUE(text.Mid(10, 2).IsEmpty());
}

TEST(VariantTest, TheLeftOperandsKindDecides) {
  EXPECT_EQ((SVariant(7) += SVariant("5")).GetText(), "12");
  EXPECT_EQ((SVariant("7") += SVariant(5)).GetNumber(), 75);
  // Text added to a number passes through 16 bits: 70000 - 65536 = 4464.
  EXPECT_EQ((SVariant(0) += "70000").GetNumber(), 4464);
  EXPECT_TRUE(SVariant(5) == SVariant("5abc"));
  EXPECT_FALSE(SVariant("5abc") == SVariant(5));
  EXPECT_TRUE(SVariant("Gold") == SVariant("gold"));
  // As text, 0 is "0" and counts as true; as a number, "x" is 0 and counts as false.
  EXPECT_TRUE(SVariant("x") && SVariant(0));
  EXPECT_FALSE(SVariant(1) && SVariant("x"));

  SVariant text("gx\\");
  // The join puts the closing backslash before the second copy's g, and that pair turns into a
  // tab.
  text += text;
  EXPECT_EQ(text.GetText(), "gx\tx\\");
}

TEST(VariantTest, ArithmeticNeverTraps) {
  // In C++ this quotient overflows and is undefined, so the operator has to handle it itself.
  EXPECT_EQ((SVariant(INT_MIN) /= SVariant(-1)).GetNumber(), INT_MIN);
  EXPECT_EQ((SVariant(INT_MIN) %= SVariant(-1)).GetNumber(), 0);
  EXPECT_EQ((SVariant(7) /= SVariant(0)).GetNumber(), 0);
  EXPECT_EQ((SVariant(-7) %= SVariant(2)).GetNumber(), -1);
  EXPECT_EQ((++SVariant(INT_MAX)).GetNumber(), INT_MIN);
}

}  // namespace
