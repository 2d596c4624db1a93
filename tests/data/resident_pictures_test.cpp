/*
 * Checks which pictures and palettes are held in memory while monsters, items and skies ask for
 * them and let them go. The fixture writes a small database with two listings, loads it into a
 * resource directory and leaves the content tables for the tests to fill. A test then passes that
 * directory to a table's load, select or release methods and compares Resident() with the names
 * expected to be locked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/resources/resource_dir.h"
#include "support/sample_content.h"
#include "support/test_device.h"

namespace {

using testing::ElementsAre;

// The pictures "a" to "d" have the numbers 1 to 4, and the palette "p" has 1.
class ResidentPicturesTest : public testing::Test {
 protected:
  void SetUp() override {
    const Bytes blank(600);
    std::vector<PdbRecord> records;
    const auto add = [&](Bytes data) {
      // Ids count up from 1 without gaps, and the rows below depend on it: the picture listing is
      // record 1 and its pictures 2 to 5, the palette listing is 6 and its palette 7.
      records.push_back({static_cast<uint32_t>(records.size() + 1), std::move(data)});
    };
    const auto addListing = [&](auto listing) {
      SStream stream = SStream::OpenWrite();
      listing.Serialize(stream);
      add({stream.GetBuffer().begin(), stream.GetBuffer().end()});
      for (size_t i = 0; i < listing.rows.size(); ++i) add(blank);
    };
    addListing(PictureListing{
        {{SName("a"), 0, 2}, {SName("b"), 0, 3}, {SName("c"), 0, 4}, {SName("d"), 0, 5}}});
    addListing(PaletteListing{{{SName("p"), "", 0, 7}}});
    database_ = device_.OpenDatabaseOf(records);
    uint16_t recordId = 1;
    ASSERT_TRUE(resources_.Load(*database_, recordId));
    resources_.RebuildSlots();
  }

  // The names of all that is locked, run together.
  std::string Resident() const {
    std::string names;
    for (const char* name : {"a", "b", "c", "d"}) {
      if (!resources_.PictureData(resources_.FindPictureIndex(name)).empty()) names += name;
    }
    return resources_.PaletteData(1).empty() ? names : names + "p";
  }

  // Tests keep the returned reference across a further Insert, so the table must not move its
  // entries.
  SMonsterBaseType& AddBaseType(const char* name, std::vector<std::string> frames) {
    SMonsterBaseType& base = content_.monsterTypes.baseTypes.Insert(Named<SMonsterBaseType>(name));
    base.pictureNames = std::move(frames);
    base.palettes = {"", "p"};
    return base;
  }

  TestDevice device_;
  std::unique_ptr<SDatabase> database_;
  SResourceDir resources_;
  GameContent content_;
};

TEST_F(ResidentPicturesTest, MonsterInUseKeepsWhatItSharesWithOneThatLeft) {
  SMonsterTypeTable& monsters = content_.monsterTypes;
  SMonsterBaseType& rat = AddBaseType("rat", {"a", "b"});
  SMonsterBaseType& bat = AddBaseType("bat", {"b", "c"});
  rat.used = bat.used = true;
  monsters.LoadUsedPictures(resources_);
  EXPECT_EQ(Resident(), "abcp");

  monsters.ClearMarks();
  rat.used = true;
  // Picture b is shared and stays for the rat, while c was the bat's alone and goes. The palette
  // stays as well, since both types have it.
  monsters.ReleaseUnusedPictures(resources_);
  monsters.LoadUsedPictures(resources_);
  EXPECT_EQ(Resident(), "abp");
}

TEST_F(ResidentPicturesTest, MonsterFramesGetTheirNumbersAndFlags) {
  SMonsterBaseType& rat = AddBaseType("rat", {"c", "", "lost"});
  rat.pictureFlag = 9;
  SMonsterType& type = content_.monsterTypes.monsterTypes.Insert(Named<SMonsterType>("rat"));
  type.paletteName = "p";
  content_.monsterTypes.ResolvePictureIds(resources_);
  // An empty name and an unknown one both become 0 but keep their places, so the frame numbering
  // does not shift.
  EXPECT_THAT(rat.pictureIds, ElementsAre(3, 0, 0));
  EXPECT_EQ(resources_.PictureFlag(3), 9);
  EXPECT_EQ(type.paletteId, 1);
}

TEST_F(ResidentPicturesTest, ItemPicturesComeWithTheWorldOrWhenFirstNeeded) {
  SItemTypeTable& items = content_.itemTypes;
  items.pictures.Insert(Named<SItemPicture>("a"));
  items.pictures.Insert(Named<SItemPicture>("b")).onDemand = false;
  items.fpsItems.Insert(Named<SFpsItem>("hand")).pictureNames = {"lost", "d"};
  items.looks.Insert({SName("look"), "a", "b", "hand"});
  const SItemType& axe = items.types.Insert({.name = SName("axe"), .lookName = "look"});
  items.PreloadPictures(resources_);
  items.BuildIndexes(resources_);
  EXPECT_EQ(Resident(), "b");
  EXPECT_EQ(axe.groundPicture, 2);

  items.LoadIcon(axe, resources_);
  // Here an unknown name is left out instead of becoming 0, so d is the sole frame. Asking for the
  // hand is also what locks d.
  EXPECT_THAT(items.FindFpsItem("hand", resources_)->frames, ElementsAre(4));
  EXPECT_EQ(Resident(), "abd");
}

TEST_F(ResidentPicturesTest, SkyOfTheHourAndWeatherReplacesAllButTheThunderSky) {
  SSkyTypeTable& skies = content_.skies;
  skies.Insert({SName("a"), "a", TimeOfDay::Day, 10});
  skies.Insert({SName("b"), "b", TimeOfDay::Day, 30});
  skies.Insert({SName("c"), "c", TimeOfDay::Twilight, 0});
  skies.Insert({SName(kThunderSkyName), "d", TimeOfDay::Day, 255});
  skies.LockThunder(resources_);

  // Levels 20 and 21 lie on either side of the change between the day skies at 10 and 30: the
  // first gives a, the second b.
  EXPECT_EQ(skies.SelectByTime(8, 20, resources_)->pictureNumber, 1);
  EXPECT_EQ(skies.SelectByTime(19, 21, resources_)->pictureNumber, 2);
  EXPECT_EQ(skies.SelectByTime(21, 21, resources_)->pictureNumber, 3);
  EXPECT_FALSE(skies.SelectByTime(22, 0, resources_));
  EXPECT_FALSE(skies.SelectByName("lost", resources_));
  // The two failed selections leave the last sky, c, in place. The d is there through LockThunder
  // and survives each change.
  EXPECT_EQ(Resident(), "cd");
}

}  // namespace
