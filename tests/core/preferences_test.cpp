/*
 * Checks that the settings survive a save and a load, that odd or damaged files fall back to
 * sensible values, and that a failed save names its cause. A PreferenceStore writes one block of
 * 43 words through the simulated handheld into a file in a temporary home folder, and a second
 * store on the same device stands for the next run. What the terminal would show is collected as
 * notes by the headless host. The tests that mark folders or act as another user skip themselves
 * where that is impossible.
 */
#include "core/preferences/preferences.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/handheld.h"
#include "platform/storage/held_folder.h"
#include "support/another_user.h"
#include "support/headless_host.h"
#include "support/temp_folder.h"
#include "support/test_device.h"

namespace {

using testing::ElementsAre;

struct PreferencesTest : testing::Test, TestDevice {
  SPreferences LoadedFrom(const std::vector<uint32_t>& words) {
    const std::span bytes(reinterpret_cast<const uint8_t*>(words.data()), words.size() * 4);
    // Stored as version 9, where a save writes version 1, so that a block of few words is not
    // taken for one that was cut short.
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

  // Two words come first, the second being the orientation, then three key sets of twelve words,
  // the sound and music volumes and three view sizes. Clockwise is 1, so its view size of 2 lands
  // in word 41.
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
  // Taken before the first load, while the store still holds its defaults: a block of two words
  // may change the orientation and nothing else.
  SPreferences expected = store.Get();
  expected.orientation = Orientation::Clockwise;
  EXPECT_EQ(LoadedFrom({0, 1}), expected);
  // Orientations run from 0 to 2, so 3 falls back to Portrait.
  EXPECT_EQ(LoadedFrom({0, 3}).orientation, Orientation::Portrait);
  // Words after the 43rd are ignored, and word 39 gives the music volume.
  EXPECT_EQ(LoadedFrom(std::vector<uint32_t>(100, 1)).musicVolume, 1);

  std::vector<uint32_t> wild(43, 0);
  wild[38] = 99;                         // sound volume
  wild[39] = static_cast<uint32_t>(-4);  // music volume
  wild[40] = 1801675124;                 // the portrait view's size
  wild[42] = 3;
  const SPreferences tamed = LoadedFrom(wild);
  // Volumes are clamped to the nearer end of their range, but a view size out of range becomes 0:
  // the 3 in word 42 does not turn into 2.
  EXPECT_EQ(tamed.soundVolume, SPreferences::kLoudest);
  EXPECT_EQ(tamed.musicVolume, 0);
  EXPECT_THAT(tamed.viewSizes, ElementsAre(0, 0, 0));
}

// The next save replaces the file, so the terminal is told what is lost, once though the game
// reads the settings twice as it starts.
TEST_F(PreferencesTest, ADamagedFileIsToldOfAndGivesTheDefaults) {
  const SPreferences defaults = store.Get();
  // Past the first 100 bytes of the file.
  store.Get().soundVolume = 3;
  // The block starts at byte 88 of the file, so the sound volume (word 38) lies at byte 240 and
  // this size (word 41) at 252. Both are lost in every cut below, which is why all cases can
  // expect the plain defaults.
  store.Get().ViewSize(Orientation::Clockwise) = 1;
  ASSERT_TRUE(store.SavePreferences());
  const std::filesystem::path file = folders.home / PreferencesFileName("tall");
  std::ifstream read(file, std::ios::binary);
  const std::string whole(std::istreambuf_iterator<char>(read), {});
  // 88 bytes of header and record list, then 43 words of 4 bytes.
  ASSERT_EQ(whole.size(), 260);

  // The cut to 100 bytes leaves three whole words of the block, so part of it still counts; the
  // cut to 91 leaves three bytes of the first word, which is told like a block that is missing
  // altogether. Bytes 76 and 77 hold the record count in a PDB header.
  const struct {
    const char* what;
    std::function<void(std::string&)> damage;
    std::string told;
  } cases[] = {
      // It still holds the orientation and the first key, which were the defaults.
      {"cut to 100 bytes", [](std::string& bytes) { bytes.resize(100); },
       "is cut short, so the settings that it does not hold start from the defaults"},
      {"cut within the reserved word", [](std::string& bytes) { bytes.resize(91); },
       "is cut short, so the settings start from the defaults"},
      {"cut before the block", [](std::string& bytes) { bytes.resize(88); },
       "is cut short, so the settings start from the defaults"},
      {"random bytes",
       [](std::string& bytes) {
         // The fixed seed gives the same bytes on every run, so a failure can be repeated.
         std::minstd_rand draw(49);
         for (char& byte : bytes) byte = static_cast<char>(draw());
       },
       "is damaged, so the settings start from the defaults"},
      {"a record count of 0xFFFF", [](std::string& bytes) { bytes[76] = bytes[77] = '\xFF'; },
       "is damaged, so the settings start from the defaults"},
      {"a header and no record",
       [](std::string& bytes) {
         bytes.resize(78);
         bytes[76] = bytes[77] = 0;
       },
       "is damaged, so the settings start from the defaults"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    std::string bytes = whole;
    each.damage(bytes);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    // A host of its own for each case, so that the notes of one case are not counted in the next.
    HeadlessHost told;
    PreferenceStore nextRun(handheld.preferences, told, false);
    nextRun.LoadPreferences();
    nextRun.LoadPreferences();
    EXPECT_EQ(nextRun.Get(), defaults);
    EXPECT_THAT(told.notes,
                ElementsAre("preferences/tall-566c6472-0.pdb in the home folder " + each.told +
                            " (the home folder is " + folders.home.string() + ")"));
    // A damaged file must not stand in the way of the next save, which brings it back to its full
    // length.
    ASSERT_TRUE(nextRun.SavePreferences());
    EXPECT_EQ(std::filesystem::file_size(file), whole.size());
  }
}

// A block is read as far as it goes, of any length, and one of another version may be shorter.
TEST_F(PreferencesTest, AMissingFileOrAnOddBlockIsNoDamage) {
  const struct {
    const char* what;
    uint16_t version;
    size_t words;  // None: no file.
  } cases[] = {
      {"missing", 1, 0}, {"short, of another version", 9, 2}, {"whole", 1, 43}, {"long", 1, 60}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    // The store and the home folder are shared by the cases, so the file of the case before has to
    // go.
    std::filesystem::remove(folders.home / PreferencesFileName("tall"));
    // With every word at 1 the orientation reads as Clockwise, which tells a block that was read
    // from the defaults.
    const std::vector<uint32_t> words(each.words, 1);
    if (!words.empty()) {
      const std::span bytes(reinterpret_cast<const uint8_t*>(words.data()), words.size() * 4);
      ASSERT_EQ(handheld.preferences.PrefSetAppPreferences(kGameCreator, 0, each.version, bytes),
                SysError::None);
    }
    store.LoadPreferences();
    EXPECT_EQ(store.Get().orientation,
              words.empty() ? Orientation::Portrait : Orientation::Clockwise);
    EXPECT_THAT(host.notes, testing::IsEmpty());
  }
}

TEST(DefaultKeysTest, ATapwaveHasOneSet) {
  // All twelve words are in use here, while the sets saved above end in three zeros. Clockwise
  // gets an empty set.
  EXPECT_THAT(DefaultKeyBindings(Orientation::Portrait, true).words,
              ElementsAre(1000, 1004, 1002, 1006, 3006, 1004, 1006, 3000, 3005, 3001, 3004, 3006));
  EXPECT_EQ(DefaultKeyBindings(Orientation::Clockwise, true), KeyBindingSet{});
}

// The disk's own reason, where nothing stands in the file's place.
TEST(PreferencesNotSavedTest, SayWhatIsWrongWithTheHomeFolder) {
  const TempFolder temp;
  const std::filesystem::path home = temp.Path() / "valdrune";
  // A plain file where the home folder should be stops root as well, so this test needs no special
  // user.
  std::ofstream(home) << "not a folder";
  HeadlessHost host;
  Handheld handheld(NamedDevice("tall"), {.home = home}, host);
  PreferenceStore store(handheld.preferences, handheld.host, false);
  ASSERT_FALSE(store.SavePreferences());
  const PreferencesNotSaved why = store.WhyNotSaved();
  EXPECT_EQ(why.folder, home.string());
  EXPECT_EQ(why.reason, "It is not a folder.");
}

// The folder that refused the settings is named, not the home folder that holds it: one marked to
// stay, one whose permissions keep it from the player, or another user's link in a shared home.
// The home is named where it refused to hold a new folder. Marks, and acting as another user,
// need root.
TEST(PreferencesNotSavedTest, NameTheFolderThatRefused) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can mark folders and act as another user";
  enum class Refusal { Immutable, AppendOnly, ImmutableHome, Roots, TheirLink };
  const struct {
    Refusal refusal;
    const char* reason;  // In the box.
    const char* told;    // On the terminal.
  } cases[] = {
      {Refusal::Immutable, "In it, preferences is read-only.", "preferences is read-only"},
      {Refusal::AppendOnly, "In it, preferences is append-only.", "preferences is append-only"},
      {Refusal::ImmutableHome, "It is read-only.", "the home folder is read-only"},
      {Refusal::Roots, "In it, preferences is read-only.", "preferences is read-only"},
      {Refusal::TheirLink, "In it, preferences is another user's.",
       "preferences is another user's"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.told);
    const TempFolder temp;
    // The other user has to pass through this folder to reach the home.
    ASSERT_EQ(chmod(temp.Path().c_str(), 0755), 0);
    const std::filesystem::path home = temp.Path() / "home";
    const std::filesystem::path preferences = home / "preferences";
    std::filesystem::create_directories(preferences);
    // Declared after temp and so destroyed before it: nothing can be deleted from a folder that is
    // still marked.
    std::optional<StayingMark> mark;
    switch (each.refusal) {
      case Refusal::Immutable: mark.emplace(preferences, StayingMark::Kind::Immutable); break;
      case Refusal::AppendOnly: mark.emplace(preferences, StayingMark::Kind::AppendOnly); break;
      // Where the folder is still to be made.
      case Refusal::ImmutableHome:
        std::filesystem::remove(preferences);
        mark.emplace(home, StayingMark::Kind::Immutable);
        break;
      // The player's home, with a folder of root's in it.
      case Refusal::Roots:
        // Only the home changes hands. The preferences folder in it stays root's, so the other
        // user may enter it but not write there.
        ASSERT_EQ(chown(home.c_str(), kAnotherUser, kAnotherUsersGroup), 0);
        break;
      case Refusal::TheirLink:
        std::filesystem::remove(preferences);
        std::filesystem::create_directory(temp.Path() / "roots");
        // Anyone may add entries to such a folder, as in /tmp. The link leads to a folder that
        // root could well write in, so the refusal rests on who owns the link.
        ASSERT_EQ(chmod(home.c_str(), 01777), 0);
        EXPECT_TRUE(PassesAsAnotherUser([&] {
          std::filesystem::create_directory_symlink(temp.Path() / "roots", preferences);
        }));
        break;
    }
    // Not every file system knows these marks.
    if (mark && !mark->IsSet()) GTEST_SKIP() << "no folder can be marked to stay here";
    // The device and the store are made inside, so that in the Roots case the home folder is
    // opened, and not just written, as the other user.
    const auto save = [&] {
      HeadlessHost host;
      Handheld handheld(NamedDevice("tall"), {.home = home}, host);
      PreferenceStore store(handheld.preferences, handheld.host, false);
      ASSERT_FALSE(store.SavePreferences());
      EXPECT_EQ(store.WhyNotSaved().reason, each.reason);
      EXPECT_THAT(host.notes,
                  ElementsAre("the settings could not be saved: " + std::string(each.told) +
                              " (the home folder is " + home.string() + ")"));
    };
    // Root is not held back by permissions, so this case shows only when another user saves. The
    // marks stop root too.
    if (each.refusal == Refusal::Roots) {
      EXPECT_TRUE(PassesAsAnotherUser(save));
    } else {
      save();
    }
  }
}

// It stays until the settings are saved again, so the terminal is told where it is.
TEST(PreferencesNotSavedTest, ACopyThatCouldNotBeRemovedIsNamed) {
  const TempFolder temp;
  const std::filesystem::path home = temp.Path() / "home";
  const std::filesystem::path preferences = home / "preferences";
  std::filesystem::create_directories(preferences);
  // Sets the mark once to learn whether it works here, then takes it off again, as the save has to
  // begin in an ordinary folder.
  if (!MarkAppendOnly(preferences, true)) GTEST_SKIP() << "nothing can be marked append-only here";
  EXPECT_TRUE(MarkAppendOnly(preferences, false));
  HeadlessHost host;
  // The handheld is given a pointer to this folder, so the folder is declared first and outlives
  // it.
  const HeldFolder folder = HeldFolder::Open(home, &OpenThenMarkAppendOnly);
  Handheld handheld(NamedDevice("tall"), {.home = home}, host, &folder);
  PreferenceStore store(handheld.preferences, handheld.host, false);
  // The mark has to come in the middle of the save. An append-only folder accepts new files but
  // lets none be renamed or deleted, so the copy can neither take the settings' place nor be
  // cleared away. With the mark there from the start, as in the test above, no copy is reported.
  MarkAppendOnlyOnceOpened(PreferencesFileName("tall").filename());
  EXPECT_FALSE(store.SavePreferences());
  // Temp could not delete the copy while the mark is on.
  EXPECT_TRUE(MarkAppendOnly(preferences, false));
  // The copy's name holds the id of the process that saved, which is this one.
  const std::filesystem::path copy = CopyName(PreferencesFileName("tall").string(), getpid());
  EXPECT_TRUE(std::filesystem::exists(home / copy));
  const std::string inHome = " (the home folder is " + home.string() + ")";
  EXPECT_THAT(host.notes,
              ElementsAre("the copy " + copy.string() + " could not be removed" + inHome,
                          "the settings could not be saved: preferences is append-only" + inHome));
}

}  // namespace
