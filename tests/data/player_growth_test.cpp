/*
 * Checks how a player's numbers grow, fall and stop: hit points, mana, money, experience, levels,
 * attributes, skills, fame and mark slots. The fixture's player is driven through its public
 * methods, and the getters are then read along with the lines and boxes that the audience
 * recorded. Taking those empties the record, so a later check in the same test sees just what was
 * said since. The expected numbers rest on starting values such as 100 hit points over a maximum
 * of 60.
 */
#include <climits>

#include "support/player_fixture.h"

namespace {

using PlayerGrowthTest = PlayerFixture;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(PlayerGrowthTest, HitPointsReportTheChangeThatTookPlace) {
  player.ChangeHp(50, Report::Yes);  // Already above the maximum of 60.
  EXPECT_EQ(player.GetHp(), 100);
  player.SetHp(45, Report::Yes);
  EXPECT_EQ(audience.hpGauge, 75);
  // From 45 the gain of 50 stops at the maximum of 60 and is reported as 15. The silent call with
  // Overflow::Allow then goes 5 past it, which is why the last loss, cut off at zero, reads 65 and
  // not 60.
  player.ChangeHp(50, Report::Yes);
  player.ChangeHp(5, Report::No, Overflow::Allow);
  player.ChangeHp(-500, Report::Yes);
  EXPECT_EQ(audience.TakeLines(),
            (Texts{"Your hp has been increased by 0.", "Your hp is 45.",
                   "Your hp has been increased by 15.", "Your hp has been decreased by 65."}));
  EXPECT_EQ(audience.hpGauge, 0);
}

TEST_F(PlayerGrowthTest, ValuesStopAtTheirLimitsAndNeverWrap) {
  player.SetMana(-1);
  EXPECT_EQ(player.GetMana(), 0);
  player.SetHp(100'000);
  EXPECT_EQ(player.GetHp(), 65'535);
  player.AddMoney(-101);
  EXPECT_EQ(player.GetMoney(), 0);
  // INT_MIN has no positive counterpart in int, so turning the removal into a gain has to happen
  // in a wider type before the sum is limited to kMostMoney.
  player.RemoveMoney(INT_MIN);
  EXPECT_EQ(player.GetMoney(), SPlayer::kMostMoney);
  player.AddXp(-5);
  EXPECT_EQ(player.GetXp(), 0u);
  player.ChangeSkill(Skill::Repair, -1000);
  EXPECT_EQ(player.GetSkill(Skill::Repair), 0);
  player.ChangeFame(40'000);
  EXPECT_EQ(player.GetFame(), 1000);
  player.AddCrime(INT_MAX);
  EXPECT_EQ(player.GetFine(), 100'000);
}

TEST(ExperienceTest, LateThresholdsGrowByAWideningStep) {
  EXPECT_EQ(Experience::GetThreshold(31), 4'570'000u);
  EXPECT_EQ(Experience::GetThreshold(33), 5'770'000u);
  const auto stepTo = [](int level) {
    return Experience::GetThreshold(level) - Experience::GetThreshold(level - 1);
  };
  EXPECT_EQ(stepTo(42) - stepTo(41), 40'000u);
  EXPECT_EQ(stepTo(43) - stepTo(42), 60'000u);
}

TEST_F(PlayerGrowthTest, ALevelRaisesTheThreeMostUsedSkillsThatCanStillRise) {
  SetSkill(Skill::Stealth, 30);  // Twice its attribute.
  // Repair and Disarm tie at 5 for the third place. Repair wins it, and Disarm keeps its count for
  // a later level. Stealth and UndeadMagic have the most uses but don't rise.
  const std::pair<Skill, int> uses[] = {{Skill::Block, 10},   {Skill::Repair, 5},
                                        {Skill::Lockpick, 7}, {Skill::Disarm, 5},
                                        {Skill::Stealth, 50}, {Skill::UndeadMagic, 50}};
  for (const auto& [skill, count] : uses) {
    for (int i = 0; i < count; ++i) player.CountSkillUse(skill);
  }
  player.NotePermanentPotion();
  player.AddXp(399);
  EXPECT_EQ(player.GetLevel(), 1);
  player.AddXp(1);

  EXPECT_THAT(audience.TakeBoxes(),
              ElementsAre("You have reached level 2.\r--------------\rYour Block, Lockpick and "
                          "Repair skills have been increased.\rYou can spend the available points "
                          "on your attributes and skills, check your status screen."));
  EXPECT_EQ(audience.lastSound, "bsnd_newlevel");
  const SkillSet& skills = player.GetSkills();
  EXPECT_EQ(skills.GetBase(Skill::Repair), 11);
  EXPECT_EQ(skills.GetUses(Skill::Repair), 0);
  EXPECT_EQ(skills.GetUses(Skill::Disarm), 5);
  EXPECT_EQ(skills.GetRaises(Skill::HealMagic), 2);
  EXPECT_EQ(skills.GetRaises(Skill::UndeadMagic), 0);
  EXPECT_FALSE(player.HasTakenPermanentPotion());

  EXPECT_EQ(player.UseTrainingPoint(Skill::Block), 1);
  EXPECT_EQ(player.UseTrainingPoint(Skill::Repair), 2);
  EXPECT_EQ(skills.GetPoints(), 7);
}

TEST_F(PlayerGrowthTest, LevelsAreLostOneAtATimeAndBringPointsAgainOnlyAtThePeak) {
  player.AddXp(7000);
  EXPECT_EQ(player.GetLevel(), 7);
  EXPECT_EQ(player.GetAttributes().GetPoints(), 30);
  EXPECT_EQ(audience.TakeBoxes().size(), 1u);

  // One check takes off one level at most, so the 1000 xp that are left first give level 6, and
  // adding nothing is enough to run the check again and reach 5. The line about restoring appears
  // in spite of Report::No.
  player.LoseXp(6000, Report::No, XpLoss::Restorable);
  EXPECT_THAT(audience.TakeLines(), ElementsAre("It can be restored somehow."));
  EXPECT_EQ(player.GetLevel(), 6);
  player.AddXp(0);
  EXPECT_EQ(player.GetLevel(), 5);
  EXPECT_EQ(audience.TakeBoxes(), Texts(2, "You have lost a level."));

  player.AddXp(3000);
  EXPECT_EQ(player.GetLevel(), 6);
  EXPECT_EQ(audience.TakeBoxes(), Texts{});
  // Restoring gives back the xp without checking the level. The next AddXp moves the player past
  // the old peak of 7, and the one level beyond it brings 5 points: 30 + 5 = 35.
  player.RestoreXp(Report::Yes);
  EXPECT_THAT(audience.TakeLines(), ElementsAre("6000 xp has been restored."));
  EXPECT_EQ(player.GetLevel(), 6);
  player.AddXp(1);
  EXPECT_EQ(player.GetAttributes().GetPoints(), 35);
}

TEST_F(PlayerGrowthTest, NinetyNineIsTheLastLevel) {
  // Two rounds add up to 4,294,967,294, one below UINT32_MAX, so the third would wrap round if the
  // sum weren't capped.
  for (int i = 0; i < 3; ++i) player.AddXp(INT_MAX);
  EXPECT_EQ(player.GetLevel(), 99);
  EXPECT_EQ(player.GetXp(), UINT32_MAX);
  EXPECT_EQ(player.GetNextLevelXp(), Experience::GetThreshold(99));
  EXPECT_THAT(audience.TakeBoxes(), ElementsAre(HasSubstr("level 99")));
}

TEST_F(PlayerGrowthTest, AnAttributeMovesByTenAtMostAndStaysAboveZero) {
  // 15 - 10 = 5, then 5 - 4 = 1, and the third call changes nothing and says nothing.
  for (int i = 0; i < 3; ++i) player.ChangeAttributeByName("str", -50, Report::Yes);
  EXPECT_THAT(audience.TakeLines(), ElementsAre("Your Strength has been decreased by 10.",
                                                "Your Strength has been decreased by 4."));
}

TEST_F(PlayerGrowthTest, BargainingWorksBothWaysAndNeverGoesBelowNothing) {
  SetSkill(Skill::Mercantile, 20);
  SetAttribute(Attribute::Personality, 30);
  EXPECT_EQ(player.GetTradeValue(200, Trade::PlayerPays), 190);
  EXPECT_EQ(player.GetTradeValue(200, Trade::PlayerIsPaid), 210);
  // The result is 95 percent, and multiplying the price by 95 first would not fit in 32 bits.
  EXPECT_EQ(player.GetTradeValue(1'000'000'000, Trade::PlayerPays), 950'000'000);
  SetSkill(Skill::Mercantile, 1000);
  EXPECT_EQ(player.GetTradeValue(200, Trade::PlayerPays), 0);
}

TEST_F(PlayerGrowthTest, TheUndeadAreBarredFromHealing) {
  DefineSpell("Mend", {}, SpellSchool::Heal);
  DefineSpell("Rot", {}, SpellSchool::Undead);
  BecomeUndead();
  for (const char* name : {"Mend", "Rot", "Rot"}) player.LearnSpell(name, Report::Yes);
  player.ChangeSkill(Skill::HealMagic, 5, Report::Yes);
  EXPECT_THAT(audience.TakeLines(), ElementsAre("You can't learn the Mend spell.",
                                                "You have received the Rot knowledge."));
  EXPECT_EQ(player.GetSkill(Skill::HealMagic), 0);
  EXPECT_FALSE(player.KnowsSpell("Mend"));
}

TEST_F(PlayerGrowthTest, FameHasItsHighestTitlesAtExactlyOneHundred) {
  const std::pair<int, const char*> cases[] = {
      {101, "Blessed"}, {100, "Saint"},   {79, "Blameless"}, {1, "Good"},        {0, "Neutral"},
      {-19, "Immoral"}, {-20, "Corrupt"}, {-100, "Demonic"}, {-101, "Pure evil"}};
  for (const auto& [fame, title] : cases) {
    player.ChangeFame(fame - player.GetFame());
    EXPECT_EQ(player.GetFameTitle(), title);
  }
}

TEST_F(PlayerGrowthTest, MarkSlotsGrowWithIntelligenceAndNeverShrink) {
  for (const auto& [intelligence, slots] : {std::pair{4, 1u}, {15, 3u}, {5, 3u}}) {
    SetAttribute(Attribute::Intelligence, intelligence);
    player.EnsureMarkSlots();
    EXPECT_EQ(player.GetMarkSlots().size(), slots);
  }
  // Slots count from 0, so with 3 of them index 3 is out of range and the call leaves no mark.
  player.SetMarkSlot(3, {.worldName = "base"});
  EXPECT_FALSE(player.HasMarkedPosition());
  player.SetMarkSlot(2, {.worldName = "base"});
  EXPECT_TRUE(player.HasMarkedPosition());
}

}  // namespace
