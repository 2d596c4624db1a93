/*
 * Compares the game's random numbers with the standard library's twister, and its QuickSort with
 * the standard sort, down to the order in which it leaves equal elements.
 */
#include "core/random/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <sstream>

#include "core/containers/quick_sort.h"

namespace {

TEST(RandomTest, MatchesTheStandardTwisterOnTheSameState) {
  std::stringstream state;
  // The seed is the first of 624 words, and each next word is 69069 times the last, modulo 2^32.
  for (uint32_t i = 0, word = 1; i < 624; ++i, word *= 69069) state << word << ' ';
  // Position 624 means that all words are used up, so the first draw makes new ones.
  state << 624;
  std::mt19937 reference;
  state >> reference;

  SRandom random(1);
  // A limit of zero or less must not use up a draw, or the comparison below would be one number
  // off.
  EXPECT_EQ(random.Next(0), 0);
  EXPECT_EQ(random.Next(-5), 0);
  for (int limit = 1; limit < 2000; ++limit) {
    ASSERT_EQ(random.Next(limit), static_cast<int>(reference() % limit));
  }
}

TEST(RandomTest, ASeedOfZeroStillRolls) {
  // Multiplying a seed of 0 would give a state of zeros, from which a twister draws only zeros.
  SRandom random(0);
  int sum = 0;
  for (int i = 0; i < 10; ++i) sum += random.Next(100);
  EXPECT_GT(sum, 0);
}

TEST(QuickSortTest, SortsListsOfEveryLength) {
  SRandom random;
  for (int count = 0; count < 200; ++count) {
    std::vector<int> numbers(count);
    for (int& number : numbers) number = random.Next(50);
    std::vector<int> expected = numbers;
    std::ranges::sort(expected);
    QuickSort(numbers, std::minus<>());
    ASSERT_EQ(numbers, expected);
  }
}

TEST(QuickSortTest, LeavesEqualElementsInItsOwnOrder) {
  const auto sortedAsEquals = [](int count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    QuickSort(numbers, [](int, int) { return 0; });
    return numbers;
  };
  EXPECT_EQ(sortedAsEquals(4), (std::vector{1, 2, 3, 0}));
  // The first and the fifth element have changed places.
  EXPECT_EQ(sortedAsEquals(9), (std::vector{4, 1, 2, 3, 0, 5, 6, 7, 8}));
}

}  // namespace
