/*
 * Follows blows given and taken by a player, from what is worn to damage, wear, skill use and
 * ailments. Weapons and armour are defined and worn through the fixture, while the audience
 * supplies facing, night and rain and records what the player reports. Rolls are loaded before the
 * blow that uses them, in the order it takes them.
 */
#include "support/player_fixture.h"

namespace {

using testing::ElementsAre;

// Strength 20, dexterity 16, and weapon and armour skills that leave their values unscaled.
class PlayerCombatTest : public PlayerFixture {
 protected:
  PlayerCombatTest() {
    SetAttribute(Attribute::Strength, 20);
    SetAttribute(Attribute::Dexterity, 16);
    for (const Skill skill : {Skill::LightWeapon, Skill::HeavyWeapon, Skill::DualWield,
                              Skill::Accuracy, Skill::HeavyArmor}) {
      SetSkill(skill, 33);
    }
  }

  // Whatever the weapon, the attributes add 1 to its own range.
  SItem& Wield(WeaponType kind, uint16_t least, uint16_t most, Hand hand = Hand::First) {
    SItemType& type = DefineItem("weapon", ItemCategory::Weapon, kind);
    type.minDamage = least;
    type.maxDamage = most;
    return Wear(type, hand);
  }

  SItem& WearArmor(ArmorType kind, uint16_t armorClass) {
    SItemType& type = DefineItem("armour", ItemCategory::HeavyArmor, kind);
    type.armorClass = armorClass;
    return Wear(type);
  }

  int Suffer(int damage, int side, std::span<const SEffect> effects = {}) {
    return player.OnHitByAttack({.damage = damage, .side = side, .effects = effects});
  }

  int Uses(Skill skill) const { return player.GetSkills().GetUses(skill); }

  SMonsterType monster;
};

TEST_F(PlayerCombatTest, TheRangeFollowsWhatIsHeldAndHalvesUnderALoad) {
  Wield(WeaponType::Mace, 3, 5, Hand::Second);
  EXPECT_EQ(player.GetDamageRange(), (DamageRange{2, 4}));
  Wield(WeaponType::Axe, 10, 20);
  // The first terms are the axe's 10-20 plus 1, and the last terms the mace's 3-5 plus 1.
  EXPECT_EQ(player.GetDamageRange(), (DamageRange{11 + 3 + 4, 21 + 4 + 6}));
  Wield(WeaponType::LongBow, 10, 20);
  const SItem& quiver = Wield(WeaponType::Quiver, 1, 2);
  EXPECT_EQ(player.GetDamageRange(), (DamageRange{11 + 1 + 2, 21 + 2 + 3}));
  EXPECT_EQ(player.GetWeaponItem(), &quiver);

  SItemType& anvil = DefineItem("anvil", ItemCategory::Miscellaneous, kOnlySubtype);
  // One unit over the capacity is enough to halve 14-26 to 7-13.
  anvil.weight = static_cast<uint16_t>(player.GetCarryCapacity() + 1);
  player.AddItems(anvil, 1);
  EXPECT_EQ(player.GetDamageRange(), (DamageRange{7, 13}));
}

TEST_F(PlayerCombatTest, ABlowWearsBothWeaponsAndTrainsTheirSkills) {
  const SItem& axe = Wield(WeaponType::Axe, 10, 20);
  const SItem& mace = Wield(WeaponType::Mace, 3, 5, Hand::Second);
  monster.armourClass = 5;
  dice.WillRoll({1, 2, 3});
  // 18 is the low end of the range, the dice add 3 and the monster's armour takes 5.
  EXPECT_EQ(player.OnMeleeHit(&monster), 18 + 3 - 5);
  EXPECT_EQ(axe.value, 1000 - 15);
  EXPECT_EQ(mace.value, 1000 - 6);
  EXPECT_EQ(Uses(Skill::HeavyWeapon), 2);
  EXPECT_EQ(Uses(Skill::DualWield), 1);

  // Armour far above the top of the range still lets a hit of 4 through with these rolls.
  monster.armourClass = 500;
  dice.WillRoll({0, 0, 0, 51, 4});
  EXPECT_EQ(player.OnMeleeHit(&monster), 4);
}

TEST_F(PlayerCombatTest, BrokenPiecesLeaveTheirSlotsButStayInThePack) {
  // A value of 100 is the last that is not broken, so the least wear breaks both pieces: the blow
  // breaks the axe and the tick the boots.
  Wield(WeaponType::Axe, 10, 20).value = 100;
  WearArmor(ArmorType::Boots, 1).value = 100;
  player.OnMeleeHit(&monster);
  player.TickItemWear();
  EXPECT_THAT(audience.TakeBoxes(), ElementsAre("Your weapon broke!.", "Your armour broke!"));
  EXPECT_EQ(player.GetFirstHandItem(), nullptr);
  EXPECT_EQ(player.GetEquipped(EquipSlot::Boots), nullptr);
  EXPECT_EQ(player.GetInventory().GetCount(), 2);
  EXPECT_EQ(audience.handRefreshes, 2);
}

TEST_F(PlayerCombatTest, ArmourIsWorthWhatItsSkillMakesOfIt) {
  WearArmor(ArmorType::Body, 66);
  // Skill 99 doubles the 66, and skill 16 gives 66 * 16 / 33 = 32. The 1 added below does not come
  // from the armour worn.
  for (const auto& [skill, armour] : {std::pair{33, 66}, {99, 132}, {16, 32}}) {
    SetSkill(Skill::HeavyArmor, skill);
    EXPECT_EQ(player.GetArmorClass(), armour + 1);
  }
}

TEST_F(PlayerCombatTest, AShieldBlocksOnlyFromTheFrontAndInAMovingHand) {
  const SItem& shield = WearArmor(ArmorType::Shield, 10);
  const SItem& mail = WearArmor(ArmorType::Body, 0);
  SetSkill(Skill::Block, 60);
  audience.facing = 0;

  // Each blow of 40 loses 11 to armour, which leaves 29. A block at roll 29 takes 20 more and one
  // at roll 30 takes 10 more, while a blow from the side or on a paralysed player is not blocked.
  dice.WillRoll({51, 29});
  Suffer(40, 0);
  dice.WillRoll({51, 30, 39});
  Suffer(40, 0);
  dice.WillRoll({51});
  Suffer(40, 1);
  Afflict(EffectKind::Paralyze, 0);
  dice.WillRoll({70, 1});
  Suffer(40, 0);

  EXPECT_THAT(audience.TakeEvents(),
              ElementsAre("hit 9 from 0", "hit 19 from 0", "hit 29 from 1", "hit 29 from 0"));
  EXPECT_EQ(shield.value, 920);
  EXPECT_EQ(mail.value, 920);
  EXPECT_EQ(Uses(Skill::Block), 2);
}

TEST_F(PlayerCombatTest, ABlowThatIsStoppedBringsNoAilmentAndTrainsARaisedGuard) {
  const SEffect venom[] = {
      {.kind = EffectKind::Poison, .magnitude = 200, .useClass = UseClass::OnStrike}};
  audience.guardRaised = true;
  // The blow of 1 is wholly absorbed, so the venom does not take hold even at magnitude 200, but
  // the raised guard still trains Block.
  dice.WillRoll({50});
  Suffer(1, 0, venom);
  EXPECT_EQ(audience.TakeEvents(), Texts{});
  EXPECT_EQ(Uses(Skill::Block), 1);
}

TEST_F(PlayerCombatTest, AStrikeBringsItsAilmentsByChanceAndDrainsEvenWhenResisted) {
  const SEffect effects[] = {
      {.kind = EffectKind::Paralyze, .magnitude = 130, .useClass = UseClass::OnStrike},
      {.kind = EffectKind::Curse, .magnitude = 130, .useClass = UseClass::OnStrike},
      {.kind = EffectKind::Poison, .magnitude = 200, .useClass = UseClass::Constant},
      {.kind = EffectKind::DrainHp, .magnitude = 200, .useClass = UseClass::OnStrike}};
  // The chance is the magnitude less 100: Paralyze at 130 takes hold on 29, and Curse at 130 fails
  // on 30. The drain passes on 99 and works although the final 0 resists it. Poison is Constant
  // and plays no part in a strike.
  dice.WillRoll({29, 99, 30, 99, 0});
  EXPECT_EQ(Suffer(24, 0, effects), 11);
  EXPECT_EQ(dice.RollsLeft(), 0u);
  // Armour takes 1 of the 24. The 11 returned above is half of the remaining 23, cut to a whole
  // number.
  EXPECT_EQ(player.GetHp(), 100 - 23);
  EXPECT_FALSE(player.IsCursed());
  ASSERT_TRUE(player.IsParalyzed());
  EXPECT_EQ(player.GetEffects().GetAll(PlayerEffectKind::Paralysis)[0].turns, 3);
}

TEST_F(PlayerCombatTest, NightAndRainWeakenMissilesOutOfDoors) {
  audience.night = true;
  audience.rain = 400;
  // Night and rain are set for both shots, so the first shows that they count for nothing indoors:
  // 40 - 1 = 39.
  for (const bool outdoors : {false, true}) {
    audience.outdoors = outdoors;
    EXPECT_EQ(player.OnHitByAttack({.damage = 40, .side = 3, .missile = true}), 0);
  }
  EXPECT_THAT(audience.TakeEvents(), ElementsAre("hit 39 from 3", "hit 11 from 3"));
}

}  // namespace
