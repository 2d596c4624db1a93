#include "core/preferences/preferences.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "platform/handheld.h"
#include "support/headless_host.h"
#include "support/temp_folder.h"
#include "support/test_device.h"

namespace {

using testing::ElementsAre;

struct PreferencesTest : testing::Test, TestDevice {
  SPreferences LoadedFrom(const std::vector<uint32_t>& words) {
    const std::span bytes(reinterpret_cast<const uint8_t*>(words.data()), words.size() * 4);
    EXPECT_EQ(handheld.preferences.PrefSetAppPreferences(kGameCreator, 0, 9, bytes),
              SysError::None);
    store.LoadPreferences();
    return store.Get();
  }

  PreferenceStore store{handheld.preferences, handheld.host, false};
};

TEST_F(PreferencesTest, AreStoredAsFortyThreeWords) {
  store.Get().orientation = Orientation::CounterClockwise;
  store.Get().ViewSize(Orientation::Clockwise) = 2;
  ASSERT_TRUE(store.SavePreferences());

  std::array<uint32_t, 43> words{};
  const auto stored = handheld.preferences.PrefGetAppPreferences(
      kGameCreator, 0, {reinterpret_cast<uint8_t*>(words.data()), sizeof words});
  EXPECT_EQ(stored.value().size, 172);
  EXPECT_EQ(stored.value().version, 1);
  EXPECT_THAT(words, testing::ElementsAreArray({
                         0,    2,                                                        //
                         1000, 1002, 1004, 1006, 3006, 3001, 3004, 3005, 3000, 0, 0, 0,  //
                         1004, 1006, 1002, 1000, 3006, 3004, 3005, 3001, 3000, 0, 0, 0,  //
                         1006, 1004, 1000, 1002, 3006, 3001, 3000, 3004, 3005, 0, 0, 0,  //
                         10,   5,    0,    2,    0,
                     }));

  PreferenceStore nextRun(handheld.preferences, handheld.host, false);
  nextRun.LoadPreferences();
  EXPECT_EQ(nextRun.Get(), store.Get());
}

TEST_F(PreferencesTest, OddBlocksAreTakenAsFarAsTheyMakeSense) {
  SPreferences expected = store.Get();
  expected.orientation = Orientation::Clockwise;
  EXPECT_EQ(LoadedFrom({0, 1}), expected);
  EXPECT_EQ(LoadedFrom({0, 3}).orientation, Orientation::Portrait);
  EXPECT_EQ(LoadedFrom(std::vector<uint32_t>(100, 1)).musicVolume, 1);

  std::vector<uint32_t> wild(43, 0);
  wild[38] = 99;                         // sound volume
  wild[39] = static_cast<uint32_t>(-4);  // music volume
  wild[40] = 1801675124;                 // the portrait view's size
  wild[42] = 3;
  const SPreferences tamed = LoadedFrom(wild);
  EXPECT_EQ(tamed.soundVolume, SPreferences::kLoudest);
  EXPECT_EQ(tamed.musicVolume, 0);
  EXPECT_THAT(tamed.viewSizes, ElementsAre(0, 0, 0));
}

TEST(DefaultKeysTest, ATapwaveHasOneSet) {
  EXPECT_THAT(DefaultKeyBindings(Orientation::Portrait, true).words,
              ElementsAre(1000, 1004, 1002, 1006, 3006, 1004, 1006, 3000, 3005, 3001, 3004, 3006));
  EXPECT_EQ(DefaultKeyBindings(Orientation::Clockwise, true), KeyBindingSet{});
}

// The disk's own reason, where nothing stands in the file's place.
TEST(PreferencesNotSavedTest, SayWhatIsWrongWithTheHomeFolder) {
  const TempFolder temp;
  const std::filesystem::path home = temp.Path() / "valdrune";
  std::ofstream(home) << "not a folder";
  HeadlessHost host;
  Handheld handheld(NamedDevice("tall"), {.home = home}, host);
  PreferenceStore store(handheld.preferences, handheld.host, false);
  ASSERT_FALSE(store.SavePreferences());
  const PreferencesNotSaved why = store.WhyNotSaved();
  EXPECT_EQ(why.folder, home.string());
  EXPECT_EQ(why.reason, "It is not a folder.");
}

}  // namespace
