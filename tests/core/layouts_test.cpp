/*
 * Checks that layout records are read and written alike, and how blocks are looked up once loaded.
 * A record consists of 16-bit words: a table leads to each layout's list, and the list leads to
 * the blocks. Offsets count bytes from the start of the record.
 */
#include "core/layouts/layouts.h"

#include <gtest/gtest.h>

namespace {

constexpr Layout kShop{42};

// Puts the low byte first, and negative words in two's complement: -10 becomes F6 FF.
std::vector<uint8_t> Words(std::initializer_list<int> words) {
  std::vector<uint8_t> bytes;
  for (const int word : words) {
    bytes.push_back(static_cast<uint8_t>(word));
    bytes.push_back(static_cast<uint8_t>(word >> 8));
  }
  return bytes;
}

// One layout, with its list at byte 22 and the number 42. Byte 6 starts the block: its size, an
// item count of 1, then item 7 and its rectangle. The list at byte 22 holds one entry: offset 6,
// screen type 4.
const std::vector<uint8_t> kShopRecord =
    Words({1, 22, 42, 300, 200, 1, 7, 10, 20, 30, 40, 1, 6, 4});
const std::vector<LayoutBlock> kShopBlocks = {
    {kShop, ScreenType::Landscape, {300, 200}, {{7, {10, 20, 30, 40}}}}};

TEST(Layouts, RecordIsReadAndWrittenWordForWord) {
  EXPECT_EQ(ReadLayoutRecord(kShopRecord), kShopBlocks);
  EXPECT_EQ(WriteLayoutRecord(kShopBlocks), kShopRecord);

  const std::vector<uint8_t> shiftedRecord =
      Words({1, 22, 42, 300, 200, 1, 7, -10, -20, 30, 40, 1, 6, 4});
  const std::vector<LayoutBlock> shiftedBlocks = {
      {kShop, ScreenType::Landscape, {300, 200}, {{7, {-10, -20, 30, 40}}}}};
  EXPECT_EQ(ReadLayoutRecord(shiftedRecord), shiftedBlocks);
  EXPECT_EQ(WriteLayoutRecord(shiftedBlocks), shiftedRecord);
}

TEST(Layouts, EqualBlocksAreStoredOnce) {
  const std::vector<LayoutBlock> blocks = {{kShop, ScreenType::Landscape, {5, 5}, {}},
                                           {kShop, ScreenType::Square, {5, 5}, {}}};
  // Both list entries point to byte 6, one for type 2 and one for type 4.
  EXPECT_EQ(WriteLayoutRecord(blocks), Words({1, 12, 42, 5, 5, 0, 2, 6, 2, 6, 4}));
}

TEST(Layouts, OddOffsetsMeanTheEvenOnesBelow) {
  // 7 is read as 6 and 13 as 12. The list may also stand before its block.
  EXPECT_EQ(ReadLayoutRecord(Words({1, 7, 42, 1, 13, 4, 300, 200, 1, 7, 10, 20, 30, 40})),
            kShopBlocks);
}

TEST(Layouts, TruncatedRecordIsRefusedAndChangesNothing) {
  Layouts layouts(ScreenType::Landscape, kShopBlocks);
  for (size_t size = 0; size < kShopRecord.size(); ++size) {
    EXPECT_FALSE(layouts.Load(std::span(kShopRecord).first(size))) << size;
  }
  EXPECT_NE(layouts.GetLayout(kShop, 7), nullptr);
}

TEST(Layouts, FirstBlockOfTheScreenTypeAloneAnswers) {
  const std::vector<LayoutBlock> blocks = {
      {kShop, ScreenType::Square, {1, 1}, {{7, {1, 1, 1, 1}}}},
      {Layout{3}, ScreenType::Landscape, {2, 2}, {}},
      {kShop, ScreenType::Landscape, {3, 3}, {{7, {3, 3, 3, 3}}}},
      {kShop, ScreenType::Landscape, {4, 4}, {{8, {4, 4, 4, 4}}}}};
  Layouts layouts(ScreenType::Landscape);
  ASSERT_TRUE(layouts.Load(WriteLayoutRecord(blocks).value()));

  EXPECT_EQ(layouts.GetLayout(kShop, 7)->rect, (Rect{3, 3, 3, 3}));
  // Item 8 is only in the second landscape block, which isn't searched.
  EXPECT_EQ(layouts.GetLayout(kShop, 8), nullptr);
  EXPECT_EQ(layouts.GetLayoutRect(kShop), (Size{3, 3}));
  layouts.SetScreenType(ScreenType::Small);
  EXPECT_EQ(layouts.GetLayoutRect(kShop), std::nullopt);
}

TEST(Layouts, RecordThatOutgrowsItsOffsetsIsNotWritten) {
  // An item takes five words, so 7000 of them fill 70000 bytes and push the list's offset past
  // 65535.
  const LayoutBlock block = {kShop, ScreenType::Square, {}, std::vector<SLayoutItem>(7000)};
  EXPECT_EQ(WriteLayoutRecord({&block, 1}), std::nullopt);
}

}  // namespace
