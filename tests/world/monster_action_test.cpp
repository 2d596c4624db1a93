/*
 * Steps one monster through its animation and its attacks, with the dice fixed where the outcome
 * depends on them. The sprite code turns the monster's mode and remaining ticks into a frame on
 * the stage, and the attack code turns the stance, the attack kind and the known spells into a
 * hit, a shot or a cast. Blows are read back as audience events, shots and casts as stage
 * requests. Most tests set fields of the monster's type directly before they act.
 */
#include "world/monster_fixture.h"
#include "world/monsters/monster_attack.h"
#include "world/monsters/monster_sprite.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MonsterActionTest : public MonsterFixture {
 protected:
  // "0m" is frame 0, mirrored.
  std::string Frame() const {
    return std::to_string(stage.sprite.picture - 100) + (stage.sprite.mirrored ? "m" : "");
  }

  std::string FramesOfTicks(int ticks) {
    std::string frames;
    for (int tick = 0; tick < ticks; ++tick) {
      // A new sprite for each tick, so the progress of an animation has to live outside it. Once
      // animCount reaches 0 the loop goes over to the idle animation, which makes the end of an
      // action visible in the string.
      MonsterSprite sprite(Subject());
      monster.animCount != 0 ? sprite.AnimateAction() : sprite.AnimateIdle();
      frames += Frame();
    }
    return frames;
  }

  SSpell& Teach(std::string_view name, SEffect effect,
                SpellDelivery delivery = SpellDelivery::Projectile) {
    // The monster's type refers to a spell by its name in an on-use effect. The spell itself is
    // defined apart from it, and the name must match for the monster to find it.
    type.effects.push_back({.useClass = UseClass::OnUse, .text = std::string(name)});
    SSpell& spell = DefineSpell(name, {std::move(effect)});
    spell.delivery = delivery;
    return spell;
  }

  std::string Choice(Point from, bool indirect = false) {
    const SSpell* spell = MonsterAttack(Subject()).ChooseSpell(from, indirect);
    return spell != nullptr ? spell->displayName : "";
  }
};

TEST_F(MonsterActionTest, ACreatureSwaysWalksAndRecoversFromAHurt) {
  EXPECT_EQ(FramesOfTicks(4), "1210");
  // Without a picture for frame 2 the sway shows frame 0 mirrored in its place: 1, 0m, 1, 0.
  baseType.pictureIds[2] = 0;
  EXPECT_EQ(FramesOfTicks(4), "10m10");
  monster.SetMode(MonsterMode::Walking, SMonster::kWalkTicks);
  EXPECT_EQ(FramesOfTicks(4), "00m0m0");
  monster.Flinch();
  // Nine ticks of the hurt frame, then the idle sway begins.
  EXPECT_EQ(FramesOfTicks(10), "5555555550");
}

TEST_F(MonsterActionTest, TheBlowFallsWhenTheWindUpEnds) {
  type.attackKind = AttackKind::Melee;
  // Armour takes its class off the blow. With both limits at armour class + 7, each roll gives a
  // hit of 7.
  type.minDamage = type.maxDamage = static_cast<uint16_t>(player.GetArmorClass() + 7);
  stage.stance = {kAt, 3};
  monster.SetMode(MonsterMode::WindUp, SMonster::kWindUpTicks);

  EXPECT_EQ(FramesOfTicks(7), "0003333");
  // Seven ticks of wind-up pass without a hit. It comes during the next six, which show the strike
  // frame five times and then rest.
  EXPECT_THAT(audience.TakeEvents(), IsEmpty());
  EXPECT_EQ(FramesOfTicks(6), "444440");
  EXPECT_THAT(audience.TakeEvents(), ElementsAre("hit 7 from 3"));
}

TEST_F(MonsterActionTest, TheBlowIsRolledBeforeTheMonsterLeavesTheRound) {
  type.attackKind = AttackKind::Melee;
  type.minDamage = static_cast<uint16_t>(player.GetArmorClass() + 1);
  type.maxDamage = static_cast<uint16_t>(type.minDamage + 3);
  stage.stance = {kAt, 3};
  // As the round ends, the squares are drawn anew, and a bush there takes a roll of its own.
  stage.leavingRound = [&] { dice.Next(4); };
  // The blow must get the 2: of the four damages 1 to 4 left after armour, that is 3. If the bush
  // rolled first, the blow would get the 0 and hit for 1.
  dice.WillRoll({2, 0});
  MonsterAttack(Subject()).ResolveAttack();
  EXPECT_THAT(audience.TakeEvents(), ElementsAre("hit 3 from 3"));
}

TEST_F(MonsterActionTest, APersonIsSeenFromBehindTheSidesOrTheFront) {
  type.kind = MonsterKind::Person;
  monster.SetFacing(1);
  for (const auto& [angle, frame] :
       {std::pair{90, "0"}, {44, "3"}, {315, "3"}, {270, "6"}, {180, "3m"}}) {
    stage.playerAngle = angle;
    EXPECT_EQ(FramesOfTicks(1), frame) << angle;
  }
}

TEST_F(MonsterActionTest, TheHighestFlyerStaysAtTheCeilingAndParalysisShows) {
  baseType.size = 31;
  type.paralysedPaletteId = 9;
  map.effects.RaiseEffect(monster.id, {.kind = EffectKind::Paralyze});
  MonsterSprite(Subject()).PrepareSprite();
  // The largest value that fits in 16 bits; a height beyond it must not wrap round to the floor.
  EXPECT_EQ(stage.sprite.elevation, 65535);
  EXPECT_EQ(stage.sprite.palette, 9);
}

TEST_F(MonsterActionTest, FortifiedBlowsGrowAndACurseHalvesTheirSpread) {
  type.minDamage = 3;
  type.maxDamage = 6;
  type.effects = {{.kind = EffectKind::FortifyMelee, .magnitude = 150}};
  const auto roll = [&](uint32_t die) {
    dice.WillRoll({die});
    return MonsterAttack(Subject()).RollDamage();
  };
  // 150 percent turns 3 to 6 into 4 to 9, with 4.5 rounded down. That is six values, so a die of 6
  // wraps to the lowest. Under the curse three remain, 4 to 6: a die of 2 gives 6, and 3 wraps to
  // 4.
  EXPECT_THAT((std::array{roll(0), roll(5), roll(6)}), ElementsAre(4, 9, 4));
  map.effects.RaiseEffect(monster.id, {.kind = EffectKind::Curse});
  EXPECT_THAT((std::array{roll(2), roll(3)}), ElementsAre(6, 4));
}

TEST_F(MonsterActionTest, MissilesAndSpellsFlyTowardsThePlayer) {
  DefineItem("arrow", ItemCategory::Weapon, 1);
  baseType.missileItemName = "arrow";
  Teach("bolt", {.kind = EffectKind::DamageAll});
  type.intelligence = 12;
  const auto attack = [&](AttackKind kind, std::optional<MonsterStance> stance) {
    type.attackKind = kind;
    stage.stance = stance;
    MonsterAttack(Subject()).ResolveAttack();
    return stage.TakeRequests();
  };
  const MonsterStance afar{{8, 6}, 1};

  EXPECT_THAT(attack(AttackKind::Missile, afar), ElementsAre("shoot arrow towards 3"));
  // Without a stance there is no line to the player, so nothing is shot.
  EXPECT_THAT(attack(AttackKind::Missile, std::nullopt), IsEmpty());
  EXPECT_THAT(attack(AttackKind::MeleeOrSpell, afar), ElementsAre("cast bolt towards 3 at 24"));
  // Beside the player, the kind that cast from afar asks the stage for no spell.
  EXPECT_THAT(attack(AttackKind::MeleeOrSpell, MonsterStance{kAt}), IsEmpty());
}

TEST_F(MonsterActionTest, ASpellMustReachThePlayer) {
  Teach("touch", {.kind = EffectKind::DamageAll}, SpellDelivery::Touch);
  EXPECT_EQ(Choice(kAt), "touch");
  // Two squares off in a straight line: too far for a touch, but within reach of a projectile.
  // From 4,4, which is out of line, neither will do, and an indirect cast accepts only a spell
  // with a radius.
  EXPECT_EQ(Choice({5, 4}), "");
  Teach("bolt", {.kind = EffectKind::DamageAll});
  EXPECT_EQ(Choice({5, 4}), "bolt");
  EXPECT_EQ(Choice({4, 4}), "");
  EXPECT_EQ(Choice({4, 4}, true), "");
  EXPECT_FALSE(HasAreaSpell(type, content));
  Teach("blast", {.kind = EffectKind::DamageAll, .radius = 1});
  EXPECT_EQ(Choice({4, 4}, true), "blast");
  EXPECT_TRUE(HasAreaSpell(type, content));
}

TEST_F(MonsterActionTest, TheHighestRollWinsAndNeedRaisesIt) {
  Teach("cure", {.kind = EffectKind::CurePoison}, SpellDelivery::Self);
  Teach("heal", {.kind = EffectKind::RestoreHp}, SpellDelivery::Self);
  Teach("hold", {.kind = EffectKind::Paralyze});
  const auto choice = [&](std::initializer_list<uint32_t> rolls) {
    dice.WillRoll(rolls);
    return Choice(kAt);
  };

  // The healthy, unpoisoned monster has no use for "cure", so the first roll goes to "heal" and
  // the second to "hold".
  EXPECT_EQ(choice({4, 0}), "hold");  // 3 + 4 against 20.
  monster.SetHp(4);
  EXPECT_EQ(choice({4, 0}), "heal");  // 16 + 4: the first of equals.
  type.kind = MonsterKind::Undead;
  // An undead monster passes over "heal", which would hurt it, so a single roll is enough.
  EXPECT_EQ(choice({0}), "hold");
  map.effects.RaiseEffect(monster.id, {.kind = EffectKind::Poison, .value = 1});
  // "hold" reaches 20 + 9, and "cure" still wins with a roll of 0.
  EXPECT_EQ(choice({0, 9}), "cure");
}

}  // namespace
