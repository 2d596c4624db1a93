/*
 * Plays fights with weapons and missiles and checks the wounds, ammunition, messages and
 * experience that come of them. A typical test equips the player, summons a monster some squares
 * ahead, presses the attack key and lets the game run while the victim's wounds are gathered.
 * Others queue a monster's arrow directly or question the line-of-fire searches without any
 * attack. Monsters are held by handles and looked up again after each fight, because a blow, a
 * script or a test may have removed them.
 */
#include <set>
#include <tuple>

#include "app/app.h"
#include "fight_test.h"
#include "game/combat/action_list.h"
#include "game/combat/line_of_fire.h"
#include "game/combat/missiles.h"
#include "game/combat/weapon_hits.h"
#include "game/motion/motion.h"
#include "game/panel/target_boxes.h"
#include "game/time/game_clock.h"
#include "game/window/square_window.h"
#include "graphics/view/view_grid.h"
#include "pack/script/script_compiler.h"

namespace {

using testing::ElementsAre;
using testing::Gt;
using testing::HasSubstr;
using testing::IsEmpty;

class AttackTest : public FightTest {
 protected:
  // Gives one element for each wound seen, so an empty list means that this monster was not hurt,
  // even if another one was.
  std::vector<int> Attack(const MonsterHandle& victim) {
    Press(Key::Hit);
    return WatchWounds(victim);
  }

  // Copies the pictures and scales, so that a snapshot taken before an attack can be compared with
  // the grid after it.
  auto HandsShown() {
    const auto shown = [](const ViewHand& hand) {
      return std::tuple(hand.picture, hand.scaleX, hand.scaleY);
    };
    return std::tuple(shown(Game().grid.weaponHand), shown(Game().grid.offHand),
                      Game().grid.arrowShown);
  }

  // On a slow device as on a fast one.
  void ExpectOneWoundAndHandsAtRest(const MonsterHandle& victim) {
    // Attacks the victim twice, once at each speed. Callers that count ammunition must allow for
    // both.
    for (const bool fast : {false, true}) {
      SCOPED_TRACE(testing::Message()
                   << Player().GetInventory().GetCount() << " items, fast: " << fast);
      Game().motion.SetFastMoves(fast);
      const auto rest = HandsShown();
      const int minutes = Game().clock.GetMinutes();
      EXPECT_THAT(Attack(victim), ElementsAre(Gt(0)));
      EXPECT_EQ(HandsShown(), rest);
      EXPECT_EQ(Game().position.jolt, Point{});
      // One attack costs exactly one minute, whichever speed is set.
      EXPECT_EQ(Game().clock.GetMinutes(), minutes + 1);
    }
  }

  // Puts an arrow in the air without waiting for the archer's turn. Direction 2 is opposite to the
  // player's first facing, so an arrow from a square ahead flies back towards the player.
  void ShootFrom(const MonsterHandle& archer, Point from) {
    Game().missiles.QueueMonsterMissile(archer.Map(), *archer.Find(), from, 2,
                                        *Game().content.itemTypes.FindType("base_goblinarrow"), {});
  }
};

TEST_F(AttackTest, EveryKindOfSwingStrikesOnce) {
  Player().ChangeAttribute(Attribute::Strength, 20);  // Or a fist may do no harm at all.
  const MonsterHandle dummy = SummonDummy(Ahead(1));
  ExpectOneWoundAndHandsAtRest(dummy);
  Wield(WeaponType::Axe, "axe");
  WearShield();
  ExpectOneWoundAndHandsAtRest(dummy);
  Wield(WeaponType::ShortSword, "dagger");
  ExpectOneWoundAndHandsAtRest(dummy);
  // A weapon in the second hand must not add a second wound to the same key press.
  Wield(WeaponType::Mace, "mace", Hand::Second);
  ExpectOneWoundAndHandsAtRest(dummy);
}

TEST_F(AttackTest, AShotOrAThrowUsesOneMissile) {
  const MonsterHandle dummy = SummonDummy(Ahead(3));
  const auto expectOneEach = [&](SItem& ammunition) {
    ammunition.value = 5;
    ExpectOneWoundAndHandsAtRest(dummy);
    // Two attacks, one for each speed, take the five missiles down to three.
    EXPECT_EQ(ammunition.value, 3);
  };
  Wield(WeaponType::LongBow, "longbow");
  expectOneEach(Wield(WeaponType::Quiver, "quiver"));
  Wield(WeaponType::Crossbow, "crossbow");
  expectOneEach(Wield(WeaponType::BoltQuiver, "bolts"));
  expectOneEach(Wield(WeaponType::Throwing, "throwingknife"));
}

TEST_F(AttackTest, TheLastMissileStillHurtsAndThenIsGone) {
  Wield(WeaponType::Throwing, "throwingknife").value = 1;
  // The bound is a quarter of the strength and not zero, so a token wound is not enough for the
  // last knife.
  EXPECT_THAT(Attack(SummonDummy(Ahead(2))),
              ElementsAre(Gt(Player().GetAttribute(Attribute::Strength) / 4)));
  EXPECT_EQ(Player().GetFirstHandItem(), nullptr);
  EXPECT_TRUE(Player().GetInventory().IsEmpty());
}

TEST_F(AttackTest, AnArrowFliesSevenSquaresUnlessSomethingIsInTheWay) {
  Wield(WeaponType::LongBow, "longbow");
  Wield(WeaponType::Quiver, "quiver");
  // This dummy stays where it is, one square beyond the range, while the next one is tried at
  // exactly seven squares.
  EXPECT_THAT(Attack(SummonDummy(Ahead(8))), IsEmpty());
  const MonsterHandle dummy = SummonDummy(Ahead(7));
  EXPECT_THAT(Attack(dummy), ElementsAre(Gt(0)));
  Build(ObjectKind::Wall, Ahead(4));
  EXPECT_THAT(Attack(dummy), IsEmpty());
  // No cell may keep a missile picture once the flights are over, neither after a hit nor after a
  // miss.
  for (const SViewCell& cell : Game().grid.cells) ASSERT_EQ(cell.missile.picture, 0);
}

TEST_F(AttackTest, ALauncherAsksForItsOwnKindOfQuiver) {
  const auto refusal = [&] {
    Press(Key::Hit);
    return DismissMessages();
  };
  Wield(WeaponType::ShortBow, "shortbow");
  // The refused attack holds the screen for a frame, like any other.
  App().DispatchKey(Key::Hit);
  // The key was dispatched without running a frame, so the queued action can still be seen here.
  // The next frame uses it up.
  EXPECT_FALSE(Game().actions.IsEmpty());
  Frames(1);
  EXPECT_TRUE(Game().actions.IsEmpty());
  EXPECT_THAT(DismissMessages(), HasSubstr("You need to select a quiver."));
  EXPECT_THAT(refusal(), HasSubstr("You need to select a quiver."));
  // A quiver of the wrong kind gets another message than no quiver at all, even when it is empty.
  Wield(WeaponType::BoltQuiver, "bolts").value = 0;
  EXPECT_THAT(refusal(), HasSubstr("You need to select arrows for the bow."));
  Wield(WeaponType::Crossbow, "crossbow");
  EXPECT_THAT(refusal(), HasSubstr("You need to select a bolt quiver."));
  // The empty quiver of bolts has left its slot by now, which is why the crossbow complained of a
  // missing quiver and not of a wrong one.
  EXPECT_EQ(Player().GetEquipped(EquipSlot::Quiver), nullptr);
  Wield(WeaponType::Quiver, "quiver");
  EXPECT_THAT(refusal(), HasSubstr("You need to select a bolt quiver for the crossbow."));
}

TEST_F(AttackTest, ABlowKillsTheSelectedMonsterAndThenTurnsToTheOther) {
  Wield(WeaponType::Axe, "axe");
  const MonsterHandle first = SummonDummy(Ahead(1));
  const MonsterHandle second = SummonDummy(Ahead(1), 1);
  const uint32_t xp = Player().GetXp();
  // Picks the second monster on the square, which has a single hit point and so dies at the first
  // blow.
  Game().targets.Select(1);

  // Watching the first monster shows that the killing blow did not touch it. The same key then
  // wounds it, since the selection has nobody else left.
  EXPECT_THAT(Attack(first), IsEmpty());
  EXPECT_EQ(second.Find(), nullptr);
  EXPECT_EQ(Player().GetXp(), xp + kMonsterXp);
  EXPECT_THAT(Attack(first), ElementsAre(Gt(0)));
}

TEST_F(AttackTest, AScriptMayRemoveTheVictimOfABlow) {
  Wield(WeaponType::Axe, "axe");
  const MonsterHandle victim = SummonDummy(Ahead(1), 1);
  // A rat, because the script below removes every goblin and one monster has to remain to be
  // watched.
  const MonsterHandle other = Summon(DefineMonster("rat", AttackKind::Melee), Ahead(1));
  Game().content.scripts.Insert(
      SScript{SName("vanish"), pack::CompileScript(R"(removemonstertypes("goblin");)").code});
  SResourceEx& instance = victim.Map().AddObject({.scriptName = "vanish", .id = 255});
  instance.Set(InstanceFlag::Monster);
  // Ties the monster to the object that carries the script, so that the script runs for this
  // victim.
  victim.Find()->objectId = instance.id;
  const uint32_t xp = Player().GetXp();

  EXPECT_THAT(Attack(other), IsEmpty());
  EXPECT_EQ(victim.Find(), nullptr);
  // The script took the victim away and the blow did not kill it, so no experience is earned.
  EXPECT_EQ(Player().GetXp(), xp);
}

TEST_F(AttackTest, NoBlowIsStruckInParalysisOrWhereItIsForbidden) {
  const MonsterHandle dummy = SummonDummy(Ahead(1));
  Afflict(EffectKind::Paralyze);
  EXPECT_THAT(Attack(dummy), IsEmpty());
  EXPECT_EQ(Game().position.jolt, Point{});

  // The paralysis has to go first, or it could be the reason for the second refusal as well.
  Player().RemoveEffectsOfKind(EffectKind::Paralyze);
  DismissMessages();
  Game().window.GetMap()->flags |= static_cast<uint16_t>(MapFlag::NoAttack);
  EXPECT_THAT(Attack(dummy), IsEmpty());
  EXPECT_TRUE(Shows("Attack is forbidden on this map."));
}

TEST_F(AttackTest, AMonsterStrikesBackAtARaisedShieldUntilThePlayerDies) {
  WearShield();
  // Two thirds of the hit points make the second wound fatal: of 30, the first takes 20 and leaves
  // 10.
  Summon(DefineMonster("wolf", AttackKind::Melee, Player().GetHp() * 2 / 3), Ahead(1));
  const int hp = Player().GetHp();
  std::set<int> shieldHeights;
  bool knockedBack = false;
  Press(Key::Hit);
  Watch([&] {
    // Samples are taken only once the wound has landed, so the shield and the jolt are seen in
    // answer to it.
    if (Player().GetHp() == hp) return;
    shieldHeights.insert(Game().grid.offHand.scaleY);
    knockedBack |= Game().position.jolt.y > 0;
  });
  EXPECT_THAT(shieldHeights, testing::Contains(Gt(95)));
  EXPECT_TRUE(knockedBack);
  EXPECT_EQ(Game().position.jolt, Point{});

  Play(Key::Hit);
  EXPECT_TRUE(IsAt(StateCode::Death));
}

TEST_F(AttackTest, AnArchersArrowIsHarmlessOnceTheArcherIsGone) {
  const MonsterHandle archer =
      Summon(DefineMonster("goblinarcher", AttackKind::Missile, 9), Ahead(4));
  const int hp = Player().GetHp();
  // A first arrow that does hurt proves that the archer can hit from there, so the later lack of
  // harm has another cause.
  Play(Key::Hit);
  const int wounded = Player().GetHp();
  EXPECT_LT(wounded, hp);

  ShootFrom(archer, Ahead(4));
  // Lets the arrow get under way before its archer is removed.
  Frames(2);
  Remove(archer);
  Settle();
  EXPECT_EQ(Player().GetHp(), wounded);
}

TEST_F(AttackTest, AStrayArrowOwesNothingToThePlayer) {
  SItem& axe = Wield(WeaponType::Axe, "axe");
  axe.effects.emplace().effects.push_back(
      {.kind = EffectKind::Poison, .magnitude = 200, .useClass = UseClass::OnStrike});
  // The player's own axe strikes an empty square first, so anything left over from that blow, such
  // as its poison, would show in the arrow's hits below.
  Game().weaponHits.HitSquareAt(Ahead(-1), {});
  Settle();
  // Stands between the archer and the player with 50 hit points: the first arrow of 30 leaves 20,
  // and the second kills.
  const MonsterHandle dummy = SummonDummy(Ahead(2), 50);
  const MonsterHandle archer =
      Summon(DefineMonster("goblinarcher", AttackKind::Missile, 30), Ahead(4));
  const uint32_t xp = Player().GetXp();

  ShootFrom(archer, Ahead(4));
  EXPECT_THAT(WatchWounds(dummy), ElementsAre(30));
  EXPECT_FALSE(dummy.Map().effects.IsPoisoned(dummy.Find()->id));
  ShootFrom(archer, Ahead(4));
  Settle();
  EXPECT_EQ(dummy.Find(), nullptr);
  EXPECT_EQ(Player().GetXp(), xp);
}

TEST_F(AttackTest, OnlySolidThingsStopAMissileButATouchReachesAll) {
  const SquareWindow& window = Game().window;
  const struct {
    ObjectKind kind;
    bool stopsMissile;
    bool canBeTouched;
  } cases[] = {
      {ObjectKind::Table, true, true},
      {ObjectKind::WallOfForce, false, true},
      {ObjectKind::Web, false, false},  // It has no instance.
      {ObjectKind::Wall, true, true},
  };
  for (const auto& [kind, stopsMissile, canBeTouched] : cases) {
    SCOPED_TRACE(static_cast<int>(kind));
    Build(kind, Ahead(2));
    // Traces from four squares ahead back to the player, with the built thing halfway.
    EXPECT_EQ(TraceLineOfFire(window, Ahead(4), 2, Ahead(0)), !stopsMissile);
    EXPECT_EQ(FindHitTarget(window, Ahead(2), 0, Obstacles::Any).has_value(), canBeTouched);
  }

  // The wall of the last case is still standing, so the search ends at its square and names no
  // side.
  EXPECT_EQ(FindLineTarget(window, Ahead(0), 0), WindowPlace{Ahead(2)});
  // Only the type of the new lever is wanted. It is hung on side 2 of the wall, the one turned to
  // the player, and the search must then name that side too.
  window.GetSquare(Ahead(2))->sideType[2] = Build(ObjectKind::Lever, Ahead(3)).objectType;
  EXPECT_EQ(FindLineTarget(window, Ahead(0), 0), (WindowPlace{Ahead(2), 2}));
}

}  // namespace
