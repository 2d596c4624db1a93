/*
 * Sends one record of mixed values through SStream in both directions and compares it with a fixed
 * byte image. A single Serialize both writes and reads, so the mode the stream was opened in
 * decides which way the values go. The other tests cover short blocks, unmatched tags and
 * oversized counts.
 */
#include "core/stream/stream.h"

#include <gmock/gmock.h>

#include "core/names/name.h"
#include "core/text/variant.h"

namespace {

using testing::ElementsAreArray;

struct Sample {
  void Serialize(SStream& stream) {
    stream.Tag(5);
    stream.Value16s(word);
    stream.Name(name);
    stream.Object(value);
    stream.Strings(texts);
    stream.SizedBlock(bytes);
  }

  int word = 0;
  SName name;
  SVariant value;
  std::vector<std::string> texts;
  std::vector<uint8_t> bytes;
};

// The filler shows the alignment: the empty string ends at offset 20, a zero follows at 21, and
// the count 1 starts at the even offset 22.
const std::vector<uint8_t> kSampleBytes = {5, 0, 0xFE, 0xFF, 'a', 'b', 'c', 0, 0, 0, 0, 0, 4,
                                           3, 2, 1,    2,    0,   'x', 0,   0, 0, 1, 0, 9};

TEST(StreamTest, LaysValuesOutAlignedAndLowByteFirst) {
  Sample sample{-2, SName("abc"), SVariant(0x01020304), {"x", ""}, {9}};
  SStream writer = SStream::OpenWrite();
  sample.Serialize(writer);
  EXPECT_THAT(writer.GetBuffer(), ElementsAreArray(kSampleBytes));

  Sample read;
  SStream reader = SStream::OpenRead(kSampleBytes);
  read.Serialize(reader);
  EXPECT_TRUE(reader.Ok());
  EXPECT_EQ(read.word, -2);
  EXPECT_EQ(read.name.GetHash(), 0x012A);
  EXPECT_EQ(read.value.GetText(), "16909060");
  EXPECT_EQ(read.texts, sample.texts);
  EXPECT_EQ(read.bytes, sample.bytes);
}

TEST(StreamTest, FailsWhereverItsBlockIsCutShort) {
  // The image has 25 bytes, so sizes 0 to 24 all lose at least the final 9. Ok() is asked only
  // after the whole record, so an early failure has to stick.
  for (size_t size = 0; size < kSampleBytes.size(); ++size) {
    Sample sample{-2, SName("abc"), SVariant(1), {"x", ""}, {9}};
    SStream writer = SStream::OpenWrite(size);
    sample.Serialize(writer);
    EXPECT_FALSE(writer.Ok()) << size;
    SStream reader = SStream::OpenRead(std::span(kSampleBytes).first(size));
    sample.Serialize(reader);
    EXPECT_FALSE(reader.Ok()) << size;
  }
}

TEST(StreamTest, AMissingTagIsNotConsumed) {
  SStream stream = SStream::OpenRead(kSampleBytes);
  EXPECT_FALSE(stream.Tag(7));
  EXPECT_TRUE(stream.Tag(5));
}

TEST(StreamTest, RefusesACountThatDoesNotFit) {
  SStream stream = SStream::OpenWrite();
  EXPECT_EQ(stream.Count16(65535), 65535U);
  // One more than 16 bits can hold gives 0, not a clipped count, and fails the stream.
  EXPECT_EQ(stream.Count16(65536), 0U);
  EXPECT_FALSE(stream.Ok());
}

}  // namespace
