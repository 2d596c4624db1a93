/*
 * Drives the memory layer on a simulated handheld and checks which heap a block comes from, whose
 * feature memory a sweep releases and when a used-up stack raises its alert. The policy is set
 * apart from the device, so the fixture's destructor puts the default back for the next test.
 */
#include "core/memory/memory.h"

#include <gmock/gmock.h>

#include "core/memory/stack_block.h"
#include "support/test_device.h"

namespace {

struct MemoryTest : testing::Test, TestDevice {
  ~MemoryTest() override { SetMemoryPolicy({}); }

  Heaps& heaps = handheld.memory.heaps;
};

TEST_F(MemoryTest, BlocksGoToTheHeapThatThePolicyPicks) {
  constexpr uint32_t kStorage = 1'000'000;
  // With 100,000 bytes free the default policy takes 63,000 from Dynamic but 63,001 from Storage.
  // Under lowMemory a block of 40,000 stays in Dynamic when 64,001 bytes would be left, not when
  // 64,000 would.
  const struct {
    MemoryPolicy policy;
    uint32_t dynamicFree;
    uint32_t size;
    HeapId heap;
  } cases[] = {
      {{}, 100'000, 63'000, HeapId::Dynamic},
      {{}, 100'000, 63'001, HeapId::Storage},
      {{}, 200'000, 100'000, HeapId::Dynamic},
      {{.lowMemory = true}, 104'000, 40'000, HeapId::Storage},
      {{.lowMemory = true}, 104'001, 40'000, HeapId::Dynamic},
      {{.isGarmin = true}, 100'000, 90'000, HeapId::Dynamic},
      {{.isGarmin = true}, 100, 101, HeapId::Storage},
  };
  for (const auto& each : cases) {
    SetMemoryPolicy(each.policy);
    heaps.SetSizes(each.dynamicFree, kStorage);
    const uint32_t before = heaps.MemHeapFreeBytes(each.heap).freeBytes;
    void* block = AllocMemory(each.size);
    EXPECT_EQ(heaps.MemHeapFreeBytes(each.heap).freeBytes, before - each.size) << each.size;
    FreeMemory(block);
    EXPECT_EQ(heaps.MemHeapFreeBytes(each.heap).freeBytes, before);
  }
  // The last row left 100 bytes in the dynamic heap, so neither heap can hold this block.
  EXPECT_EQ(AllocMemory(kStorage + 1), nullptr);
}

TEST_F(MemoryTest, TheSweepFreesOnlyTheGamesFeatureMemory) {
  const FeatureId ours{kGameCreator, 29'999};
  const FeatureId theirs{MakeFourCc("else"), 5};
  std::span<uint8_t> block;
  ASSERT_EQ(handheld.features.FtrPtrNew(ours, 8, block), SysError::None);
  ASSERT_EQ(handheld.features.FtrPtrNew(theirs, 8, block), SysError::None);
  FreeAllFeatureMemory(handheld.features);
  EXPECT_FALSE(handheld.features.FtrGet(ours));
  EXPECT_TRUE(handheld.features.FtrGet(theirs));
}

TEST_F(MemoryTest, TheStackAlertComesBelowFourKilobytesOfPaint) {
  StackBlock stack(49'152);
  stack.Bytes()[4096] = 0;
  stack.CheckStackOverflow(handheld.forms);
  // Now 4,095 untouched bytes are left, the number in the alert; 4,096 raised none.
  stack.Bytes()[4095] = 0;
  stack.CheckStackOverflow(handheld.forms);
  EXPECT_THAT(host.alerts,
              testing::ElementsAre(
                  "possible stack overflow: 4095. Please contact us at " VALDRUNE_SUPPORT_ADDRESS
                  " and send the value."));
}

}  // namespace
