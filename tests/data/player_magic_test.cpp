/*
 * Checks what potions, worn items, spells, diseases and drinks do to a player and how these
 * effects end. Effects come in as a potion, as a spell, from something worn or directly through
 * Afflict, and the tests then read attributes, hit points or the events that the audience
 * recorded. ExpireEffects stands for passing time, and the dice are scripted where chance decides.
 * An Intelligence of 100 halves a spell unless noResist is set, which several expected numbers
 * depend on.
 */
#include "support/player_fixture.h"

namespace {

using testing::ElementsAre;

class PlayerMagicTest : public PlayerFixture {
 protected:
  static constexpr IncomingSpell kOwnSpell{.noResist = true};

  // The same item type is used for each drink, with its effects replaced, so a second drink counts
  // as coming from the same source as the first. The test of refreshing depends on that.
  void DrinkPotion(SEffect effect) {
    potion_.effects = SEffectList{{std::move(effect)}};
    player.ApplyItemEffects({.type = &potion_});
  }

  void Cast(std::vector<SEffect> effects, const IncomingSpell& incoming = {}) {
    player.ApplySpellEffects(DefineSpell("spell", std::move(effects)), incoming);
  }

  std::span<const SPlayerEffect> Active(PlayerEffectKind kind) const {
    return player.GetEffects().GetAll(kind);
  }

 private:
  // Base classes are built before members, so the fixture's content is ready when this type is
  // defined.
  SItemType& potion_ = DefineItem("potion", ItemCategory::Potion, kOnlySubtype);
};

TEST_F(PlayerMagicTest, TheSamePotionRefreshesButWornPiecesAddUp) {
  // A magnitude of 120 counts as 20. The weaker 110 doesn't win in spite of its 50 turns, and the
  // last drink refreshes the first, with its 9 turns kept as 10.
  for (const auto& [magnitude, turns] :
       {std::pair<int16_t, int16_t>{120, 5}, {110, 50}, {120, 9}}) {
    DrinkPotion({.kind = EffectKind::ResistPoison, .magnitude = magnitude, .duration = turns});
  }
  ASSERT_EQ(Active(PlayerEffectKind::ResistPoison).size(), 1u);
  EXPECT_EQ(Active(PlayerEffectKind::ResistPoison)[0].turns, 10);
  EXPECT_EQ(player.GetPoisonResistance().value, 7 + 20);

  const SItemType& ring =
      DefineRing("ring", {.kind = EffectKind::FortifyAttribute, .magnitude = 2, .index = 1});
  Wear(ring);
  Wear(ring, Hand::Second);
  EXPECT_EQ(player.GetAttribute(Attribute::Strength), 19);
  EXPECT_FALSE(player.GetAttributeParts(Attribute::Dexterity).modified);
}

TEST_F(PlayerMagicTest, EffectsRunOutAMinuteLateAndLongOnesDoRunOut) {
  // Paralysis of 3 outlasts three minutes and ends in the fourth. The 255 below, the largest value
  // of a byte, is a real length too and no mark for an endless effect.
  Afflict(EffectKind::Paralyze, 0, 3);
  Afflict(EffectKind::Curse, 0, 255);
  for (int minute = 0; minute < 3; ++minute) player.ExpireEffects(1);
  EXPECT_TRUE(player.IsParalyzed());
  player.ExpireEffects(1);
  EXPECT_FALSE(player.IsParalyzed());
  EXPECT_EQ(audience.handRefreshes, 1);
  EXPECT_TRUE(player.IsCursed());
  player.ExpireEffects(300);
  EXPECT_FALSE(player.IsCursed());
}

TEST_F(PlayerMagicTest, DispelSparesPoisonAndWhatIsWornOrInborn) {
  const SEffect fortify{.kind = EffectKind::FortifyHp, .magnitude = 10, .duration = 5};
  Wear(DefineRing("ring", fortify));
  DefineAbility("Hardy", {fortify});
  player.GainAbility("Hardy");
  Cast({fortify}, kOwnSpell);
  Afflict(EffectKind::Poison, 1);
  EXPECT_EQ(player.GetMaxHp(), 90);
  // Ring, ability and spell each add 10 to the maximum of 60, and dispelling takes away the
  // spell's share alone.
  DrinkPotion({EffectKind::Dispel});
  EXPECT_EQ(player.GetMaxHp(), 80);
  EXPECT_EQ(player.GetPoison(), 1);
}

TEST_F(PlayerMagicTest, ResistingOneDiseaseDoesNotWardOffAnother) {
  DefineDisease("Ague", {{.kind = EffectKind::FortifyAttribute, .magnitude = -3, .index = 1}});
  DefineDisease("Pox");
  SetAttribute(Attribute::Endurance, 41);
  DrinkPotion({.kind = EffectKind::ResistDisease, .magnitude = 130, .duration = 5, .text = "Pox"});
  // The potion's 130 counts as 30, against Pox alone. With it a roll of 50 is held off, while a
  // roll of 21 is enough for Ague. The rolls belong to the two attempts in this order.
  dice.WillRoll({50, 21});
  player.TryInfect("Pox");
  player.TryInfect("Ague");
  EXPECT_EQ(player.GetAttribute(Attribute::Strength), 12);
  DrinkPotion({.kind = EffectKind::CureDisease, .text = "Ague"});
  EXPECT_EQ(player.GetAttribute(Attribute::Strength), 15);
  EXPECT_THAT(audience.TakeLines(),
              ElementsAre("You have been infected by Ague.", "You have been cured of Ague."));
}

TEST_F(PlayerMagicTest, PoisonNeitherKillsNorRevives) {
  player.SetHp(5);
  DrinkPotion({EffectKind::Poison, 10});
  EXPECT_EQ(player.GetHp(), 1);
  Afflict(EffectKind::Poison, 3);
  // Damage from poison stops at 1 hit point. Applied to a dead player that same floor would mean
  // revival, so the tick has to leave 0 as it is.
  player.SetHp(0);
  player.ApplyPoisonTick();
  EXPECT_EQ(player.GetHp(), 0);
  EXPECT_THAT(audience.TakeBoxes(), ElementsAre("You're poisoned!"));
  EXPECT_THAT(audience.TakeEvents(), ElementsAre("poison 10", "poison 13"));
}

TEST_F(PlayerMagicTest, WhatHealsTheLivingHurtsTheUndead) {
  struct Case {
    EffectKind kind;
    int living;
    int undead;
  };
  const Case cases[] = {{EffectKind::RestoreHp, 55, 0},     {EffectKind::RestoreUnholy, 0, 55},
                        {EffectKind::RestoreFullHp, 60, 1}, {EffectKind::RestoreFullUnholy, 1, 60},
                        {EffectKind::FortifyHp, 25, 1},     {EffectKind::FortifyUnholy, 1, 25}};
  for (const bool undead : {false, true}) {
    if (undead) BecomeUndead();
    for (const Case& test : cases) {
      for (const bool asSpell : {false, true}) {
        const SEffect effect{.kind = test.kind, .magnitude = 30, .duration = 5};
        // A fortifying effect of the round before would still raise the maximum, and RestoreFullHp
        // would then fill up past 60.
        player.Dispel();
        player.SetHp(25);
        asSpell ? Cast({effect}, kOwnSpell) : DrinkPotion(effect);
        EXPECT_EQ(player.GetHp(), undead ? test.undead : test.living)
            << static_cast<int>(test.kind) << " undead " << undead << " spell " << asSpell;
      }
    }
  }
}

TEST_F(PlayerMagicTest, DrinksAddUpUntilThePlayerIsDrunk) {
  const SEffect ale{EffectKind::Alcoholic, 120};
  DrinkPotion(ale);
  EXPECT_EQ(player.GetAttribute(Attribute::Strength), 18);
  EXPECT_EQ(player.GetAttribute(Attribute::Dexterity), 12);
  EXPECT_EQ(audience.TakeBoxes(), Texts{});
  DrinkPotion(ale);
  EXPECT_EQ(player.GetAttribute(Attribute::Strength), 21);
  EXPECT_EQ(player.GetAttribute(Attribute::Dexterity), 6);
  EXPECT_THAT(audience.TakeBoxes(), ElementsAre("You're drunk!"));

  player.ExpireEffects(240);
  SetAttribute(Attribute::Endurance, 100);
  DrinkPotion(ale);
  player.ExpireEffects(1);
  EXPECT_EQ(player.GetAlcoholLevel(), 0);
}

TEST_F(PlayerMagicTest, ASpellsDamageIsResistedAndTakenInOneBlow) {
  SetAttribute(Attribute::Intelligence, 100);
  // At skill 20 DamageAll comes to 10 + 50 * 20 / 100 = 20. Resistance halves it to 10, the 8 to 4
  // and the 6 to 3, which makes 17, and the 90 of index 3 adds nothing. With areaOnly just the
  // effect that has a radius is left, for 10.
  const std::vector<SEffect> effects{
      {.kind = EffectKind::DamageAll, .magnitude = 10, .magnitudePerLevel = 50, .radius = 1},
      {.kind = EffectKind::DamageType, .magnitude = 8, .index = 1},
      {.kind = EffectKind::DamageType, .magnitude = 90, .index = 3},
      {.kind = EffectKind::DrainHp, .magnitude = 6}};
  Cast(effects, {.skill = 20, .side = 2});
  Cast(effects, {.skill = 20, .noResist = true});
  Cast(effects, {.skill = 20, .areaOnly = true});
  EXPECT_THAT(audience.TakeEvents(),
              ElementsAre("hit 17 from 2", "hit 20 from 0", "hit 10 from 0"));
}

TEST_F(PlayerMagicTest, ASpellsPercentageIsPlainAndZeroIsNothing) {
  Cast({{.kind = EffectKind::FortifyMagic, .magnitude = 0, .duration = 5}}, kOwnSpell);
  EXPECT_EQ(player.GetFortifyMagic(), 0);

  SetAttribute(Attribute::Intelligence, 100);
  dice.WillRoll({50, 51});
  const SEffect boon{.kind = EffectKind::FortifyMagic, .magnitude = 30, .duration = 10};
  // One boon is resisted outright and the other halved: 30 to 15, and 10 turns to 5, kept as 6. A
  // spell's 30 counts in full, unlike the potion's 120 that stands for 20.
  Cast({boon, boon});
  ASSERT_EQ(Active(PlayerEffectKind::FortifyMagic).size(), 1u);
  EXPECT_EQ(player.GetFortifyMagic(), 15);
  EXPECT_EQ(Active(PlayerEffectKind::FortifyMagic)[0].turns, 6);
}

TEST_F(PlayerMagicTest, ImmunityLetsOnlyDispelThrough) {
  Cast({{.kind = EffectKind::MagicImmunity, .duration = 9}}, kOwnSpell);
  // Immunity is judged for the spell as a whole: although Dispel comes first and ends it, the
  // damage behind it is still kept out.
  Cast({{EffectKind::Dispel}, {EffectKind::DamageAll, 20}});
  EXPECT_EQ(player.GetHp(), 100);
  EXPECT_FALSE(player.HasMagicImmunity());
}

TEST_F(PlayerMagicTest, CrushFinishesOnlyTheWeak) {
  struct Case {
    int hp;
    uint32_t roll;
    int left;
  };
  for (const Case& test : {Case{12, 60, 12}, Case{12, 61, 0}, Case{18, 99, 18}}) {
    player.SetHp(test.hp);
    dice.WillRoll({test.roll});
    Cast({{EffectKind::Crush}});
    EXPECT_EQ(player.GetHp(), test.left);
  }
}

TEST_F(PlayerMagicTest, SomeSpellsGoOnInTheGame) {
  Cast({{EffectKind::Calm}, {EffectKind::Recall}, {EffectKind::Enchant2}}, {.skill = 35});
  EXPECT_THAT(audience.TakeEvents(),
              ElementsAre("calm 3", "spell event 1 at 0", "spell event 4 at 35"));
}

}  // namespace
