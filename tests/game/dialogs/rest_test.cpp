/*
 * Tests the night's rest: the hours counted on screen, the report at the end, and what the night
 * does for the player. One test goes through the question an ordinary sleeper is asked, the other
 * opens the dialog directly with an innkeeper as host.
 */
#include <string>
#include <utility>

#include "core/layouts/control_ids.h"
#include "data/people/npc.h"
#include "data/player/player.h"
#include "game/screen/play_test.h"

namespace {

using testing::HasSubstr;

constexpr int kHour = RestControls::kNumber;
constexpr int kContinue = RestControls::kContinue;
constexpr int kReport = RestControls::kReport;
// The count starts at 1 and goes up about once a second, so the eighth hour is reached after some
// 7000 milliseconds.
constexpr int kWholeNight = 7600;

using RestTest = PlayTest;

TEST_F(RestTest, TheHoursAreCountedBeforeTheSleeperMayGoOn) {
  for (const auto& [rain, report] : {std::pair{300, "Because it was raining while you slept"},
                                     {0, "Your hp and sp have been restored."}}) {
    Game().weather.SetRainIntensity(rain);
    Game().resting.QueueRestQuestion();
    Settle();
    Answer("Yes");
    EXPECT_EQ(TextOf(kHour), "1");
    // Six full seconds have passed, so 1 + 6 = 7. The button to go on must wait for the eighth
    // hour.
    Wait(6500);
    EXPECT_EQ(TextOf(kHour), "7");
    EXPECT_EQ(Control(kContinue), nullptr);
    Wait(3000);
    EXPECT_EQ(TextOf(kHour), "8");
    EXPECT_THAT(TextOf(kReport), HasSubstr(report));
    Tap(kContinue);
    EXPECT_FALSE(Game().commands.IsBusy());
  }
}

TEST_F(RestTest, AnInnLeavesItsGuestBetterThanWell) {
  // The dialog is given a pointer to this host, so he has to live until the night is over.
  SNpc host;
  host.displayName = "Odile";
  Player().AddEffect(EffectSourceType::Ailment, {}, 2, 0, EffectKind::Poison);
  Player().SetHp(1);
  Game().dialogs.rest.Open(&host);
  Game().prompts.Show(Game().dialogs.rest, GameMode::Resting);
  Wait(kWholeNight);
  EXPECT_THAT(TextOf(kReport), HasSubstr("Odile serves delicious food"));
  EXPECT_THAT(TextOf(kReport), HasSubstr("You're no longer poisoned."));
  // An inn fills hp and mana to a quarter above the maximum, in whole numbers: 50 would become 62.
  EXPECT_EQ(Player().GetHp(), Player().GetMaxHp() * 5 / 4);
  EXPECT_EQ(Player().GetMana(), Player().GetMaxMana() * 5 / 4);
  EXPECT_EQ(Player().GetPoison(), 0);
}

}  // namespace
