/*
 * Fires triggers and script commands at one monster and checks its hit points, its effects and
 * what the player gets out of it. The damage, the caster and the weapons of an attack are set on
 * the stage beforehand, and the reactions read them from there. Effects raised on the monster go
 * into the map's effects under its id, and their description serves as the check. Script commands
 * take another path, through a target whose monster may be null. A linked object, once Link has
 * made one, changes how some attacks are received.
 */
#include "world/monsters/monster_reactions.h"

#include "world/monster_fixture.h"
#include "world/monsters/monster_commands.h"
#include "world/monsters/monster_magic.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class MonsterReactionsTest : public MonsterFixture {
 protected:
  bool Fire(Trigger trigger) {
    // Looked up on each call, so a test can link the monster halfway through. Without a linked
    // object the pointer is null.
    SResourceEx* linked = map.FindObjectById(monster.objectId);
    return MonsterReactions(Subject(), linked, square, kAt).HandleEvent(trigger);
  }

  bool Hit(int damage) {
    stage.damage = damage;
    return Fire(Trigger::Hit);
  }

  void Cast(SEffect effect, int damage = 0) {
    // The name grows with each cast, so each one gets a spell of its own instead of meeting an
    // earlier definition. The hit points a damage spell takes come from the stage, not from the
    // effect.
    stage.spellName += 's';
    DefineSpell(stage.spellName, {std::move(effect)});
    stage.damage = damage;
    Fire(Trigger::Spell);
  }

  const SItem* WeaponThatDeals(EffectKind kind) {
    SItemType& weapon = DefineItem("blade", ItemCategory::Weapon, 1);
    weapon.effects = SEffectList{{{.kind = kind, .useClass = UseClass::OnStrike}}};
    return player.AddItems(weapon, 1);
  }

  SResourceEx& Link() {
    monster.objectId = 1;
    return map.AddObject({.id = 1});
  }

  std::string Effects() { return map.effects.DescribeEffects(monster.id, content); }

  CommandCall Run(CommandCall call, bool present = true) {
    // Without a monster the target still carries the object and the type, which is where some of
    // the answers for a missing monster come from.
    ExecMonsterCommand({world, map, map.FindObjectById(1), present ? &monster : nullptr, type},
                       call);
    return call;
  }
  int Ask(CommandCall query, bool present = true) {
    // The call to value() throws if the command left no result, so a query that goes unanswered
    // fails the test.
    return Run(std::move(query), present).result.value().GetNumber();
  }

  SMapSquare square;
};

TEST_F(MonsterReactionsTest, ABlowProvokesHurtsAndLeavesAMarkOfItsSize) {
  monster.SetPeaceful();
  Hit(0);
  // A blow of 0 neither provokes the monster nor shows as a hurt.
  EXPECT_FALSE(monster.IsAggressive() || monster.Has(MonsterState::Hurt));
  EXPECT_TRUE(Hit(3));
  EXPECT_TRUE(monster.IsAggressive() && monster.Has(MonsterState::Hurt));
  EXPECT_EQ(monster.hp, 17);

  // The mark starts at 50 percent for 10 points and grows by 2 a point: 11 gives 52, and 59 gives
  // 50 + 49 * 2 = 148. At 60 it starts over at 100.
  for (const auto& [damage, mark] : {std::pair{10, 50}, {11, 52}, {59, 148}, {60, 100}}) {
    Hit(damage);
    EXPECT_EQ(stage.sprite.hitMarkPercent, mark);
  }
  // Blows stop at 0, though these four add up to 140 against the 17 points left.
  EXPECT_EQ(monster.hp, 0);
}

TEST_F(MonsterReactionsTest, APeacefulMonsterWithAPartToPlayIsSparedButCanBeHealed) {
  Link();
  monster.SetPeaceful();
  monster.SetHp(5);
  Hit(3);
  Cast({.kind = EffectKind::DamageAll}, 3);
  // This cast is not the player's: it is turned away like the others but brings no warning, hence
  // two boxes for three attacks.
  stage.playerCast = false;
  Cast({.kind = EffectKind::DamageAll}, 3);
  const auto warning = StartsWith("You shouldn't attack this monster - it looks peaceful, maybe");
  EXPECT_THAT(audience.TakeBoxes(), ElementsAre(warning, warning));

  Cast({.kind = EffectKind::RestoreHp, .magnitude = 4});
  // 5 + 4, which also shows that none of the three attacks took anything.
  EXPECT_EQ(monster.hp, 9);
  EXPECT_FALSE(monster.IsAggressive());
}

TEST_F(MonsterReactionsTest, AttackingAPersonOnlyCostsTheAttacker) {
  type.kind = MonsterKind::Person;
  Hit(9);
  Cast({.kind = EffectKind::Poison, .magnitude = 5}, 9);
  stage.playerCast = false;
  Cast({.kind = EffectKind::Poison, .magnitude = 5}, 9);
  // Blow and spells leave no trace on a person, whoever cast them. The price is paid in the
  // player's crime and fame.
  EXPECT_EQ(monster.hp, 20);
  EXPECT_EQ(Effects(), "none\r");
  EXPECT_EQ(player.GetCrime(), 10);
  EXPECT_EQ(player.GetFame(), -10);
}

TEST_F(MonsterReactionsTest, APersonIsRobbedFromBehindAndElseSpokenTo) {
  Fire(Trigger::Use);
  type.kind = MonsterKind::Person;
  Fire(Trigger::Use);
  monster.SetFacing(2);
  Fire(Trigger::Use);
  // The creature gives the first "talk". The person starts out facing away and is robbed; turned
  // to face the player, it stops and then talks.
  EXPECT_THAT(stage.TakeRequests(), ElementsAre("talk", "steal", "stop", "talk"));
}

TEST_F(MonsterReactionsTest, TwoWeaponsShareTheDamageThatTheirAilmentsGoBy) {
  stage.weapons = {WeaponThatDeals(EffectKind::Poison), WeaponThatDeals(EffectKind::Curse)};
  dice.WillRoll({1});
  // Nine points come to less than five for each of the two weapons, which brings the curse but no
  // poison. Ten points make five each, and poison appears. The longer curse of 2 turns then takes
  // the place of the first.
  Hit(9);
  EXPECT_EQ(Effects(), "\rCursed, 1 turn\r");
  dice.WillRoll({2});
  Hit(10);
  EXPECT_EQ(Effects(), "\rCursed, 2 turns\rPoisoned, 2 hp\r");
}

TEST_F(MonsterReactionsTest, ABlowThatAScriptMadeNegativeBringsNoAilment) {
  for (const EffectKind kind : {EffectKind::Poison, EffectKind::Curse, EffectKind::Paralyze}) {
    stage.weapons = {WeaponThatDeals(kind)};
    // Damage that scales an ailment must not do so below zero, even on a high roll.
    for (const int damage : {-5, -10}) {
      dice.WillRoll({99});
      Hit(damage);
    }
  }
  EXPECT_EQ(Effects(), "none\r");
}

TEST_F(MonsterReactionsTest, ASpellDoesNotBreakOffAnAttack) {
  monster.SetMode(MonsterMode::WindUp, 3);
  Cast({.kind = EffectKind::DamageAll}, 25);
  EXPECT_EQ(monster.GetMode(), MonsterMode::WindUp);
  EXPECT_TRUE(monster.Has(MonsterState::Hurt));
  // 20 - 25: unlike a blow, a spell can take the hit points below 0, so code that looks for the
  // dead must not test for exactly 0.
  EXPECT_EQ(monster.hp, -5);
}

TEST_F(MonsterReactionsTest, WhatHealsTheLivingHurtsTheUndead) {
  struct Case {
    EffectKind kind;
    int living;
    int undead;
  };
  // Each case starts at 10 hit points. The plain kinds move them by the magnitude of 4, up or
  // down. The full kinds ignore it and go to the maximum of 20 or down to 1, so they don't kill.
  for (const Case& each : std::vector<Case>{{EffectKind::RestoreHp, 14, 6},
                                            {EffectKind::RestoreUnholy, 6, 14},
                                            {EffectKind::RestoreFullHp, 20, 1},
                                            {EffectKind::RestoreFullUnholy, 1, 20}}) {
    for (const bool undead : {false, true}) {
      type.kind = undead ? MonsterKind::Undead : MonsterKind::Creature;
      monster.SetHp(10);
      Cast({.kind = each.kind, .magnitude = 4});
      EXPECT_EQ(monster.hp, undead ? each.undead : each.living);
    }
  }
}

TEST_F(MonsterReactionsTest, ResistanceWeakensASpellAndNoPercentIsNoEffect) {
  type.intelligence = 25;
  // A resistance spell of 0 percent leaves no entry at all, in spite of its duration.
  Cast({.kind = EffectKind::ResistPoison, .magnitude = 0, .duration = 7});
  EXPECT_EQ(Effects(), "none\r");

  stage.spellLevel = 10;
  // At level 10, -400 a level makes -4000 hundredths, or -40 percent. The monster's resistance
  // takes a quarter off, leaving -30. That weakness then raises the poison cast below from 10 to
  // 12.
  Cast({.kind = EffectKind::ResistPoison, .magnitudePerLevel = -400, .duration = 7});
  Cast({.kind = EffectKind::Paralyze, .duration = 7});
  Cast({.kind = EffectKind::Poison, .magnitude = 10});
  EXPECT_EQ(Effects(),
            "\r-30% poison resistance (6 rounds)\rParalyzed, 4 turns\rPoisoned, 12 hp\r");
}

TEST_F(MonsterReactionsTest, ImmunityStopsAllButDamageAndDispel) {
  Cast({.kind = EffectKind::Curse});
  Cast({.kind = EffectKind::MagicImmunity, .duration = 4});
  // The paralysis is stopped but the 6 points of damage go through, 20 to 14. The curse cast
  // before the immunity is not in the list either.
  Cast({.kind = EffectKind::Paralyze}, 6);
  EXPECT_EQ(Effects(), "\rMagic immunity, 5 turns\r");
  EXPECT_EQ(monster.hp, 14);
  // Dispel has to pass the immunity, since it is the immunity itself that it ends.
  Cast({.kind = EffectKind::Dispel});
  EXPECT_EQ(Effects(), "none\r");
}

TEST_F(MonsterReactionsTest, CrushKillsOnlyTheBadlyHurt) {
  const auto survives = [&](int hp, uint32_t roll) {
    monster.SetHp(hp);
    dice.WillRoll({roll});
    Cast({.kind = EffectKind::Crush});
    return monster.hp > 0;
  };
  // At 6 of 20 hit points even a roll of 99 spares the monster. At 4 the roll decides: 60 spares
  // it and 61 kills.
  EXPECT_TRUE(survives(6, 99));
  EXPECT_TRUE(survives(4, 60));
  EXPECT_FALSE(survives(4, 61));
}

TEST_F(MonsterReactionsTest, PoisonLeavesAtLeastOneHitPoint) {
  map.effects.RaiseEffect(monster.id, {.kind = EffectKind::Poison, .value = 5});
  // Poison of 5 takes 7 down to 2. From 5 or 4 it would reach 0 or less, so it stops at 1 and
  // cannot kill by itself.
  for (const auto& [before, after] : {std::pair{7, 2}, {5, 1}, {4, 1}}) {
    monster.SetHp(before);
    MonsterMagic(Subject()).TickEffects(3);
    EXPECT_EQ(monster.hp, after);
  }
  EXPECT_TRUE(stage.sprite.secondHitMark);
}

TEST_F(MonsterReactionsTest, DeathLeavesGoodsAndLootInOnePileAndGivesExperience) {
  const SItemType& key = DefineItem("key", ItemCategory::Key, KeyType::Key);
  type.loot = {{.typeName = "key"}};
  type.xp = 15;
  SItemContainer& goods = *map.AddContainer();
  goods.AddItems(&key, 2, dice);
  monster.containerId = goods.id;
  const SResourceEx& linked = Link();

  EXPECT_TRUE(Fire(Trigger::Die));
  // A second monster dies on the same square, without a linked object and for no reward. Its loot
  // must join the pile already there.
  MonsterReactions({world, map, *map.CreateMonster(type, kAt)}, nullptr, square, kAt)
      .OnDeath(KillReward::None);

  EXPECT_THAT(stage.TakeRequests(), ElementsAre("remove monster 1", "remove monster 2"));
  EXPECT_TRUE(IsOff(&linked));
  EXPECT_TRUE(map.Monsters().IsEmpty());
  // The 15 points count once, for the first death only.
  EXPECT_EQ(player.GetXp(), 15U);
  ASSERT_EQ(map.Containers().GetCount(), 1);
  const SItemContainer& pile = *map.FindContainerById(square.containerId);
  // Two keys carried by the first monster and one key of loot from each of the two.
  EXPECT_EQ(pile.GetCount(), 4);
  EXPECT_EQ((Point{pile.x, pile.y}), kAt);
}

TEST_F(MonsterReactionsTest, ScriptsKeepHitPointsWithinTheirRange) {
  // The first amount would go far below 0 and the second far above 20. Repeating 32767 at the
  // maximum changes nothing, and -3 then counts from 20.
  for (const auto& [amount, hp] : {std::pair{-1000, 0}, {32767, 20}, {32767, 20}, {-3, 17}}) {
    Run(Command(Opcode::AddHp, amount));
    EXPECT_EQ(Ask(Command(Opcode::GetHp)), hp);
  }
  type.maxHp = 0;
  // With a maximum of 0 there is nothing to divide by, and the answer is 0.
  EXPECT_EQ(monster.HpPercent(), 0);
}

TEST_F(MonsterReactionsTest, ScriptsHideAndShowAMonsterAndCountButNeverChangeItsItems) {
  Link();
  for (const Opcode opcode :
       {Opcode::SetVisible, Opcode::SetHidden, Opcode::SetHidden, Opcode::SetVisible}) {
    // Each command reports a change, but the stage hears only of the real ones: showing a visible
    // monster or hiding a hidden one sends no request.
    EXPECT_TRUE(Run(Command(opcode)).changed);
  }
  EXPECT_THAT(stage.TakeRequests(), ElementsAre("remove monster 1", "place monster 1 at 5,5"));

  SItemContainer& goods = *map.AddContainer();
  goods.AddItems(&DefineItem("key", ItemCategory::Key, KeyType::Key), 3, dice);
  monster.containerId = goods.id;
  Run(Command(Opcode::ReceiveItem, "key", 5));
  Run(Command(Opcode::RemoveItem, "key", 1));
  // Still the 3 put in directly; receiving 5 and removing 1 were both ignored.
  EXPECT_EQ(Ask(Command(Opcode::HasItem, "key")), 3);
}

TEST_F(MonsterReactionsTest, AMonsterThatIsGoneIgnoresChangesAndAnswersWithDefaults) {
  Link().Set(InstanceFlag::Off);
  for (const Opcode opcode : {Opcode::SetHp, Opcode::AddHp, Opcode::SetFullHp, Opcode::SetHidden,
                              Opcode::SetAggressive, Opcode::SetPeaceful, Opcode::InfectDisease}) {
    // Changes to a missing monster give no result, which is how they differ from the queries
    // below.
    EXPECT_FALSE(Run(Command(opcode, 5), false).result);
  }
  EXPECT_THAT(stage.TakeRequests(), IsEmpty());
  EXPECT_EQ(Ask(Command(Opcode::GetHp), false), 0);
  // The maximum belongs to the type, so it is known without a monster.
  EXPECT_EQ(Ask(Command(Opcode::GetMaxHp), false), 20);
  EXPECT_EQ(Ask(Command(Opcode::IsAggressive), false), 1);
  EXPECT_EQ(Ask(Command(Opcode::IsDead), false), 1);
}

}  // namespace
