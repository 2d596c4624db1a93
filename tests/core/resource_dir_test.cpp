/*
 * Loads two small worlds into one resource directory and checks lookup by name, locking and the
 * refusal of a damaged table. Each world is a run of records in which a table lists names with the
 * ids of the records that follow it.
 */
#include "core/resources/resource_dir.h"

#include <gmock/gmock.h>

#include "core/stream/stream.h"
#include "support/test_device.h"

namespace {

template <typename Listing>
PdbRecord TableRecord(uint16_t id, Listing listing) {
  SStream stream = SStream::OpenWrite();
  listing.Serialize(stream);
  return {.uniqueId = id, .data = {stream.GetBuffer().begin(), stream.GetBuffer().end()}};
}

std::vector<PdbRecord> World(uint8_t width) {
  // Record 12, which "lost" names, does not exist. The width is the low byte at offset 6 of the
  // picture.
  return {TableRecord(10, PictureListing{{{SName("wall"), 8, 11}, {SName("lost"), 8, 12}}}),
          {.uniqueId = 11, .data = {0, 0, 0, 0, 0, 0, width, 0, 3, 0, 0, 0}},
          TableRecord(13, PaletteListing{{{SName("red"), "", 0, 14}}}),
          {.uniqueId = 14, .data = {0, 0, 0, 0, 1, 2}}};
}

TEST(ResourceDirTest, TheFirstWorldWinsAndLocksAreNotCounted) {
  TestDevice device;
  const auto first = device.OpenDatabaseOf(World(7), "First");
  const auto second = device.OpenDatabaseOf(World(9), "Second");
  SResourceDir directory;
  for (SDatabase* database : {first.get(), second.get()}) {
    uint16_t recordId = 10;
    ASSERT_TRUE(directory.Load(*database, recordId));
    // The id moves on past the whole world, counting the missing record 12 too.
    EXPECT_EQ(recordId, 15);
  }

  const int wall = directory.FindPictureIndex("wall");
  EXPECT_EQ(wall, 1);
  directory.LockPicture("wall");
  directory.LockPicture("wall");
  directory.LockPicture("lost");
  directory.LockPalette("red");
  // Both worlds have a "wall", and 7 is the first one's width.
  EXPECT_EQ(directory.GetPictureWidth(wall), 7);
  EXPECT_THAT(directory.PaletteData(directory.FindPaletteIndex("red")), testing::ElementsAre(1, 2));
  // One unlock undoes both locks, so the width drops to 0.
  directory.UnlockPicture("wall");
  EXPECT_EQ(directory.GetPictureWidth(wall), 0);
  EXPECT_EQ(directory.Pictures().LockedBytes(), 0U);
  // Locking "lost" found no record, yet raised no alert.
  EXPECT_TRUE(device.host.alerts.empty());
}

TEST(ResourceDirTest, RefusesATableThatIsCutShort) {
  TestDevice device;
  std::vector<PdbRecord> records = World(7);
  // One byte less leaves the picture table's last entry incomplete.
  records[0].data.pop_back();
  const auto database = device.OpenDatabaseOf(records);
  uint16_t recordId = 10;
  EXPECT_FALSE(SResourceDir().Load(*database, recordId));
}

}  // namespace
