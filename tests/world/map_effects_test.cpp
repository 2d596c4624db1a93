/*
 * Raises effects on a single entry and checks what MapEffects makes of them, as totals, as
 * yes-or-no answers and as one line of text per effect. The googletest fixture is built anew for
 * each test, so the effects of one test don't reach the next.
 */
#include "world/map/map_effects.h"

#include "support/player_fixture.h"

namespace {

class MapEffectsTest : public PlayerFixture {
 protected:
  static constexpr uint8_t kId = 3;

  void Raise(EffectKind kind, int value, int turns = 0, std::string_view name = {}) {
    effects.RaiseEffect(kId, {.kind = kind, .value = value, .turns = turns, .name = name});
  }
  std::string Description() { return effects.DescribeEffects(kId, content); }

  MapEffects effects;
};

TEST_F(MapEffectsTest, AnEffectGivesWayOnlyToAStrongerOrEquallyStrongLongerOne) {
  Raise(EffectKind::FortifyAc, 5, 4);
  // Ignored: 4 is weaker than 5, however long it lasts. The next 5 gets in because 6 rounds
  // outlast 4, and the final 6 wins with a single round.
  Raise(EffectKind::FortifyAc, 4, 9);
  EXPECT_EQ(Description(), "\r+5 ac (4 rounds)\r");
  Raise(EffectKind::FortifyAc, 5, 6);
  EXPECT_EQ(Description(), "\r+5 ac (6 rounds)\r");
  Raise(EffectKind::FortifyAc, 6, 1);
  EXPECT_EQ(Description(), "\r+6 ac (1 round)\r");
}

TEST_F(MapEffectsTest, TimedEffectsRunOutAndLongOnesDoNotWrap) {
  Raise(EffectKind::Paralyze, 0, 2);
  Raise(EffectKind::Curse, 0, 256);
  Raise(EffectKind::MagicImmunity, 0, 200);
  Raise(EffectKind::Poison, 4);

  // 256 and 200 turns both read 124 after a countdown of 3, so both were held at 127. The result
  // is true here, where paralysis runs out, and false later, when only the curse and the immunity
  // do. Poison raised with 0 turns has no end and has to be removed.
  EXPECT_TRUE(effects.CountDown(kId, 3));
  EXPECT_EQ(Description(), "\rCursed, 124 turns\rMagic immunity, 124 turns\rPoisoned, 4 hp\r");
  EXPECT_FALSE(effects.CountDown(kId, 480));
  EXPECT_EQ(Description(), "\rPoisoned, 4 hp\r");
  effects.RemoveEffectsOfKind(kId, EffectKind::Poison);
  EXPECT_EQ(Description(), "none\r");
}

TEST_F(MapEffectsTest, AmountsAddUpButConditionsDoNot) {
  Raise(EffectKind::Poison, 3, 0, "a");
  Raise(EffectKind::Poison, 4, 0, "b");
  Raise(EffectKind::Curse, 3, 0, "a");
  Raise(EffectKind::Curse, 4, 0, "b");
  EXPECT_EQ(effects.GetPoison(kId), 7);
  EXPECT_EQ(effects.SumEffect(kId, EffectKind::Curse), 1);
  EXPECT_EQ(effects.GetPoison(kId + 1), 0);
}

TEST_F(MapEffectsTest, DiseasesCountInTotalsButNotInSums) {
  DefineDisease("Rot", {{.kind = EffectKind::ResistMagic, .magnitude = -130}});
  const SDisease& rot = *content.diseases.FindByName("Rot");
  effects.AddDisease(kId, rot);
  effects.AddDisease(kId, rot);
  Raise(EffectKind::ResistMagic, 150, 2);
  Raise(EffectKind::ResistDisease, 110, 2, "Rot");

  // The second AddDisease adds nothing: 150 - 130 is 20, where two helpings of the disease would
  // give -110.
  EXPECT_EQ(effects.HasEffect(kId, content.diseases, EffectKind::ResistMagic), 20);
  EXPECT_EQ(effects.SumEffect(kId, EffectKind::ResistMagic), 150);
  // Resistances are described by their distance from 100, so 150 reads as +50% and 110 as +10%.
  EXPECT_EQ(Description(),
            "\rRot disease\r+50% magic resistance (2 rounds)\r+10% Rot resistance (2 rounds)\r");
  effects.RemoveDisease(kId, rot);
  EXPECT_FALSE(effects.HasDisease(kId, rot));
}

}  // namespace
