/*
 * Checks the bytes that PdbFile writes and the damage that it refuses, all on one small sample of
 * three records. Each damage starts from a freshly serialized copy, so no case sees the harm done
 * by another. The byte positions in the tests are worked out from that sample and move when its
 * records change.
 */
#include "platform/storage/pdb_file.h"

#include <gmock/gmock.h>

#include <functional>

#include "support/temp_folder.h"

namespace {

using testing::ElementsAre;
using Bytes = std::vector<uint8_t>;

PdbFile Sample() {
  return {.header = {"Sample", MakeFourCc("DATA"), MakeFourCc("Vldr"), kPdbBackup},
          .records = {{0x010203, {1, 2, 3}}, {7, {}}, {8, {9}}}};
}

Bytes Slice(const Bytes& bytes, int from, int count) {
  return {bytes.begin() + from, bytes.begin() + from + count};
}

TEST(PdbFileTest, WritesTheStandardLayout) {
  const Bytes bytes = Sample().Serialize().value();
  EXPECT_THAT(Slice(bytes, 0, 7), ElementsAre('S', 'a', 'm', 'p', 'l', 'e', 0));
  EXPECT_THAT(Slice(bytes, 32, 2), ElementsAre(0, 8));
  EXPECT_THAT(Slice(bytes, 60, 8), ElementsAre('D', 'A', 'T', 'A', 'V', 'l', 'd', 'r'));
  // The header with its record count takes 78 bytes, the three entries 8 each and the padding 2,
  // so the data begins at 78 + 24 + 2 = 104. The empty record adds no bytes, which puts the 9
  // right after the 3.
  EXPECT_THAT(Slice(bytes, 76, 10), ElementsAre(0, 3, 0, 0, 0, 104, 0, 1, 2, 3));
  EXPECT_THAT(Slice(bytes, 104, 4), ElementsAre(1, 2, 3, 9));
  EXPECT_EQ(PdbFile::Parse(bytes).value().Serialize(), bytes);
  EXPECT_EQ(Sample().SerializedSize(), bytes.size());
}

TEST(PdbFileTest, RefusesMalformedFiles) {
  // The sample's records begin at 104, 107 and 107, and the file ends at 108. So a size of 105
  // falls short of the later offsets, a second offset of 103 lies before the first, and 80 points
  // among the entries at 78 to 101.
  const std::pair<const char*, std::function<void(Bytes&)>> damages[] = {
      {"cut in the header", [](Bytes& bytes) { bytes.resize(77); }},
      {"cut in the entries", [](Bytes& bytes) { bytes.resize(90); }},
      {"cut in the records", [](Bytes& bytes) { bytes.resize(105); }},
      {"descending offsets", [](Bytes& bytes) { bytes[89] = 103; }},
      {"offset into the entries", [](Bytes& bytes) { bytes[81] = 80; }},
      {"endless name", [](Bytes& bytes) { std::fill_n(bytes.begin(), 32, 'x'); }},
      {"resource database", [](Bytes& bytes) { bytes[33] |= 1; }},
  };
  for (const auto& [what, damage] : damages) {
    Bytes bytes = Sample().Serialize().value();
    damage(bytes);
    EXPECT_FALSE(PdbFile::Parse(bytes)) << what;
  }
}

// What a file claims is read into memory, so no record may claim more than any that is written.
TEST(PdbFileTest, ARecordBeyondTheLargestIsDamage) {
  const TempFolder folder;
  const std::filesystem::path path = folder.Path() / "grown.pdb";
  ASSERT_TRUE(Sample().Write(path));
  const auto size = std::filesystem::file_size(path);
  // The last record runs to the end of the file and holds one byte, so growing the file by one
  // less than the limit brings that record exactly to it.
  std::filesystem::resize_file(path, size + kPdbLargestRecord - 1);
  EXPECT_EQ(PdbFile::Read(path).value().records[2].data.size(), kPdbLargestRecord);
  EXPECT_EQ(PdbFile::Read(path, 1).value().records.size(), 1U);
  std::filesystem::resize_file(path, size + kPdbLargestRecord);
  EXPECT_FALSE(PdbFile::Read(path));

  PdbFile tooLarge = Sample();
  tooLarge.records[0].data.resize(kPdbLargestRecord + 1);
  EXPECT_FALSE(tooLarge.Serialize());
  EXPECT_FALSE(tooLarge.SerializedSize());
}

TEST(PdbFileTest, AFailedWriteLeavesNothingBehind) {
  const TempFolder folder;
  std::filesystem::create_directories(folder.Path() / "taken.pdb/by a folder");
  EXPECT_FALSE(Sample().Write(folder.Path() / "taken.pdb"));

  PdbFile tooLong = Sample();
  tooLong.header.name.assign(32, 'x');
  EXPECT_FALSE(tooLong.Write(folder.Path() / "long.pdb"));
  // Only the folder made above may remain: the name of 32 characters leaves no room for its
  // closing zero, so long.pdb is refused.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

}  // namespace
