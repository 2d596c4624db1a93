/*
 * Casts spells from the book, from scrolls and wands and from a monster, and checks whom they
 * reach, what they cost and what the player is told. A test teaches the spells it needs, casts by
 * name and then either watches a victim's wounds or collects the messages. Effects that show only
 * during a few frames, such as a flash, are sampled while the game runs, as nothing of them is
 * left afterwards. Ahead counts from where the player started, so squares keep their meaning when
 * a test turns or moves the player.
 */
#include <set>
#include <utility>

#include "core/layouts/control_ids.h"
#include "fight_test.h"
#include "game/actors/monster_rounds.h"
#include "game/combat/creature_info.h"
#include "game/dialogs/dialog_spellbook.h"
#include "game/panel/game_panel.h"
#include "game/window/square_window.h"
#include "graphics/view/view_grid.h"
#include "world/database/world_db.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr int kOkMark = MarkRecallControls::kOk;

class SpellTest : public FightTest {
 protected:
  std::vector<int> CastAt(const MonsterHandle& victim, std::string_view spell) {
    Cast(spell);
    return WatchWounds(victim);
  }

  std::string CastAndListen(std::string_view spell) {
    Cast(spell);
    return DismissMessages();
  }

  void LearnService(std::string_view name, EffectKind kind) {
    // Costs no mana, so a test can cast it again and again without running out.
    Learn(name, SpellDelivery::Self, SpellEffect(kind)).cost = 0;
  }

  // Adds to the flags already set, so several bans can hold at once.
  void Forbid(MapFlag flag) { Game().window.GetMap()->flags |= static_cast<uint16_t>(flag); }
};

TEST_F(SpellTest, EachDeliveryReachesAsFarAsItShould) {
  Learn("Touch", SpellDelivery::Touch, SpellEffect(kPlainDamage, 10));
  Learn("Bolt", SpellDelivery::Projectile, SpellEffect(kPlainDamage, 20));
  // A projectile without a flight effect has to reach just as far as one that has it.
  Learn("Ray", SpellDelivery::Projectile, SpellEffect(kPlainDamage, 30)).flightEffect.clear();
  const int mana = Player().GetMana();

  const MonsterHandle far = SummonDummy(Ahead(5));
  EXPECT_THAT(CastAt(far, "Touch"), IsEmpty());
  EXPECT_THAT(CastAt(far, "Bolt"), ElementsAre(20));
  EXPECT_THAT(CastAt(far, "Ray"), ElementsAre(30));
  EXPECT_THAT(CastAt(SummonDummy(Ahead(1)), "Touch"), ElementsAre(10));

  // The touch that reached nobody is paid for and counted as practice like the three casts that
  // hit.
  EXPECT_EQ(Player().GetMana(), mana - 4 * kSpellCost);
  EXPECT_EQ(Player().GetSkills().GetUses(Skill::AttackMagic), 4);
  for (const SViewCell& cell : Game().grid.cells) ASSERT_EQ(cell.missile.picture, 0);
}

TEST_F(SpellTest, ASpellOnAWallShowsOnTheFaceTurnedToThePlayer) {
  Learn("Touch", SpellDelivery::Touch, SpellEffect(kPlainDamage, 10));
  // A place within a square is a 16-bit number on each axis: 0x8000 is the middle, while 535 and
  // 65,000 both lie 535 from an end. So the flash belongs close to the wall that the player faces,
  // still on the near side of it.
  const struct {
    int angle;
    Point wall;
    Point spot;  // In the player's own square.
  } cases[] = {{0, Ahead(1), {0x8000, 535}},
               {180, Ahead(-1), {0x8000, 65'000}},
               {90, Ahead(0, -1), {535, 0x8000}},
               {270, Ahead(0, 1), {65'000, 0x8000}}};
  for (const auto& [angle, wall, spot] : cases) {
    SCOPED_TRACE(angle);
    Game().position.angle = angle;
    Build(ObjectKind::Wall, wall);
    // Gathers the different places at which the flash was seen. A single element means that it
    // stayed on one spot.
    std::set<std::pair<int, int>> shown;
    Cast("Touch");
    Watch([&] {
      const ViewMissile& flash = Game().grid.Cell(Ahead(0).x, Ahead(0).y).missile;
      if (flash.picture != 0) shown.insert({flash.x, flash.y});
    });
    EXPECT_THAT(shown, ElementsAre(std::pair(spot.x, spot.y)));
  }
}

TEST_F(SpellTest, ASpellReachesADoor) {
  Learn("Open", SpellDelivery::Touch, SpellEffect(EffectKind::Unlock, 200));
  GoTo("base_cellarlock");
  const SResourceEx& door = *Game().window.GetMap()->FindObjectByName("base_strongroomdoor");
  // The door has to be locked to begin with, or the check after the spell would prove nothing.
  ASSERT_NE(door.GetLock(), 0);
  CastAndListen("Open");
  EXPECT_EQ(door.GetLock(), 0);
}

TEST_F(SpellTest, ASpellOnOneselfShowsOnThePortraitAndWorksInParalysis) {
  Learn("Mend", SpellDelivery::Self, SpellEffect(EffectKind::RestoreHp, 5));
  Learn("Bolt", SpellDelivery::Projectile, SpellEffect(kPlainDamage, 20));
  Afflict(EffectKind::Paralyze);
  Player().SetHp(1);
  // Enough for exactly one spell. The refused Bolt must not take it, Mend uses it up, and the
  // second Mend has nothing left.
  Player().SetMana(kSpellCost);
  EXPECT_THAT(CastAndListen("Bolt"), HasSubstr("only on yourself when you're paralyzed."));

  bool flashed = false;
  Cast("Mend");
  // The overlay is gone again when the spell is over, so it can be caught only on the way.
  Watch([&] { flashed |= Game().panel.Face().HasOverlay(); });
  EXPECT_TRUE(flashed);
  EXPECT_FALSE(Game().panel.Face().HasOverlay());
  EXPECT_EQ(Player().GetHp(), 6);
  EXPECT_THAT(CastAndListen("Mend"), HasSubstr("You don't have enough mana."));
}

TEST_F(SpellTest, ABlastStrikesBothMonstersOfEachSquareAroundAndTheCaster) {
  // Six points of damage with a radius of one. The projectile bursts on the first square ahead,
  // which puts the player and the diagonal neighbour one square away, but the far dummy two.
  Learn("Blast", SpellDelivery::Projectile, SpellEffect(kPlainDamage, 6, 1));
  const MonsterHandle victims[] = {SummonDummy(Ahead(1), 6), SummonDummy(Ahead(1), 6),
                                   SummonDummy(Ahead(2, 1), 6), SummonDummy(Ahead(2, 1), 6)};
  const MonsterHandle beyond = SummonDummy(Ahead(3));
  const int hp = Player().GetHp();
  const uint32_t xp = Player().GetXp();

  EXPECT_THAT(CastAt(beyond, "Blast"), IsEmpty());
  // Each victim had exactly six hit points, so all four die and each brings its experience.
  for (const MonsterHandle& victim : victims) EXPECT_EQ(victim.Find(), nullptr);
  EXPECT_EQ(Player().GetXp(), xp + 4 * kMonsterXp);
  EXPECT_LT(Player().GetHp(), hp);
}

TEST_F(SpellTest, AScrollIsUsedUpAndAWandLosesACharge) {
  SEffect damage = SpellEffect(kPlainDamage);
  damage.magnitudePerLevel = 50;
  const SSpell& bolt = Learn("Bolt", SpellDelivery::Projectile, damage);
  GiveMagicItem(MagicType::Scroll, bolt);
  const SItem& wand = GiveMagicItem(MagicType::Wand, bolt, 2);
  const MonsterHandle dummy = SummonDummy(Ahead(2));
  const int mana = Player().GetMana();

  // The numbers are the wand's charges after each cast. The scroll goes first and leaves the wand
  // at 2, then the wand drops to 1 and to 0.
  for (const int charges : {2, 1, 0}) {
    Cast({}, SpellSchool::MagicItems);
    EXPECT_THAT(WatchWounds(dummy), ElementsAre(20));
    // Only the wand is left after the first cast, and it stays in the inventory even when it is
    // empty.
    EXPECT_EQ(Player().GetInventory().GetCount(), 1);
    EXPECT_EQ(wand.value, charges);
  }
  // With no charge left, the cast must end without leaving a command open.
  Cast({}, SpellSchool::MagicItems);
  EXPECT_FALSE(Game().commands.IsBusy());
  // Magic items spend their own charges and never the player's mana.
  EXPECT_EQ(Player().GetMana(), mana);
}

TEST_F(SpellTest, AMonsterCastsAtThePlayerWithAndWithoutAProjectile) {
  SSpell& bolt = Learn("Bolt", SpellDelivery::Projectile, SpellEffect(kPlainDamage, 8));
  SMonsterType& shaman = DefineMonster("goblinshaman", AttackKind::Spell);
  // The monster's effect names its spell by text, so it must match the name learned above.
  shaman.effects = {{.kind = EffectKind::CastSpell, .useClass = UseClass::OnUse, .text = "Bolt"}};
  // Stands to the side, out of the way of the player's own blow, so the key press serves only to
  // give it a turn.
  Summon(shaman, Ahead(0, 3));

  for (const char* flight : {"bres_fxfire", ""}) {
    bolt.flightEffect = flight;
    // Healing before each round makes sure that a loss seen below comes from this cast and not
    // from the one before.
    Player().RestoreHp();
    Play(Key::Hit);
    EXPECT_LT(Player().GetHp(), Player().GetMaxHp()) << flight;
  }
}

TEST_F(SpellTest, TheBookTurnsByKeysRemembersItsPlaceAndClosesAtATapBesideIt) {
  Learn("Touch", SpellDelivery::Touch, SpellEffect(kPlainDamage, 10));
  Learn("Bolt", SpellDelivery::Projectile, SpellEffect(kPlainDamage, 20));
  const MonsterHandle dummy = SummonDummy(Ahead(1));
  Press(Key::Spell);
  EXPECT_TRUE(Shows("You don't know any Heal spells."));
  Press(Key::TurnLeft);
  EXPECT_TRUE(Shows("You don't have any magical items."));
  Play(Key::TurnLeft, 2);
  EXPECT_TRUE(Shows("You can't have any undead spells, since you aren't undead."));
  Play(Key::TurnLeft, 2);
  Press(Key::Back);
  // A tap in the corner lies outside the book and closes it without casting.
  TapAt({4, 4});
  EXPECT_FALSE(Game().commands.IsBusy());

  Press(Key::Spell);
  Press(Key::Spell);
  // The first press opens the book again and the second casts. A wound of 20 is Bolt's and not
  // Touch's 10, so the book remembered the chosen spell as well as the page.
  EXPECT_THAT(WatchWounds(dummy), ElementsAre(20));

  Forbid(MapFlag::NoMagic);
  Play(Key::Spell);
  EXPECT_TRUE(Shows("Magic is forbidden on this map."));
}

TEST_F(SpellTest, DetectMindTellsMoreTheStrongerItIs) {
  const MonsterHandle dummy = SummonDummy(Ahead(2), 12);
  const struct {
    int magnitude;
    const char* adds;
  } steps[] = {{20, "Hp: 12/1000"}, {31, "Xp: 7"}, {41, "Str:"}, {51, "Active effects:"}};
  const auto describe = [&](int magnitude) {
    return DescribeCreature(Game().content, dummy.Map(), *dummy.Find(), magnitude);
  };
  for (const auto& [magnitude, adds] : steps) {
    // Checking one below each step pins the limit exactly: 19 hides the hit points and 20 shows
    // them.
    EXPECT_THAT(describe(magnitude - 1), Not(HasSubstr(adds)));
    EXPECT_THAT(describe(magnitude), HasSubstr(adds));
  }

  Learn("Probe", SpellDelivery::Projectile, SpellEffect(EffectKind::DetectMind, 1));
  // The description has to reach the player through a real cast too.
  EXPECT_THAT(CastAndListen("Probe"), HasSubstr("Hp: 12"));
}

TEST_F(SpellTest, RecallReturnsToTheMarkedSquareAndFacing) {
  LearnService("Mark", EffectKind::Mark);
  LearnService("Recall", EffectKind::Recall);
  EXPECT_THAT(CastAndListen("Recall"), HasSubstr("You haven't marked any positions to recall."));

  // Turns and steps before marking, then does both again, so that recall has to restore the square
  // as well as the facing.
  Play(Key::TurnLeft);
  Play(Key::Forward);
  CastAndListen("Mark");
  Tap(kOkMark);
  EXPECT_THAT(DismissMessages(), HasSubstr("Position has been marked."));
  Play(Key::TurnRight);
  Play(Key::Forward);

  CastAndListen("Recall");
  // Chooses an unused row, which must fail and leave the first mark as it was.
  TapText("2. -");
  Tap(kOkMark);
  EXPECT_THAT(DismissMessages(), HasSubstr("Teleport failed."));
  CastAndListen("Recall");
  Tap(kOkMark);
  DismissMessages();
  EXPECT_EQ(Game().position.square, Ahead(0, -1));
  EXPECT_EQ(Game().position.Facing(), 1);
}

TEST_F(SpellTest, MapsAndFightsForbidTheSpecialSpells) {
  LearnService("Mark", EffectKind::Mark);
  LearnService("Portal", EffectKind::TownPortal);
  LearnService("Enchant", EffectKind::Enchant);
  LearnService("Recharge", EffectKind::RechargeWand);
  Forbid(MapFlag::NoTeleport);
  EXPECT_THAT(CastAndListen("Mark"), HasSubstr("Teleport magic is denied on this map."));
  EXPECT_THAT(CastAndListen("Portal"), HasSubstr("Teleport magic is denied on this map."));
  Forbid(MapFlag::NoMark);
  // The ban on teleports is still in force, so the ban on marks must be the one that is named
  // first.
  EXPECT_THAT(CastAndListen("Mark"), HasSubstr("Mark is denied on this map."));

  // Makes the game believe in a fight without any monster being there.
  Game().rounds.NoteFight();
  EXPECT_THAT(CastAndListen("Enchant"), HasSubstr("You cannot enchant items when"));
  EXPECT_THAT(CastAndListen("Recharge"), HasSubstr("You cannot recharge wands when"));
}

TEST_F(SpellTest, TheTownPortalAlsoFindsATownAtTheCentreOfItsSearch) {
  LearnService("Portal", EffectKind::TownPortal);
  SWorldDb& world = *Game().window.GetWorld();
  SMap* town = nullptr;
  // The loop ends when At gives null past the last map. It looks for a map that holds its own
  // portal object, and clears every town flag, so that the first cast finds no town at all.
  for (int i = 0; SMap* map = world.Maps().At(i); ++i) {
    if (world.FindObjectByName(map->name.GetText() + "townportal").map == map) town = map;
    map->flags &= ~static_cast<uint16_t>(MapFlag::Town);
  }
  ASSERT_NE(town, nullptr);
  EXPECT_THAT(CastAndListen("Portal"), HasSubstr("Teleport failed."));

  town->flags |= static_cast<uint16_t>(MapFlag::Town);
  // Moves the world's position onto the town itself, so that the search starts there and not
  // beside it. The check that follows makes sure of this.
  world.SetPosition(*town, Ahead(0) + Point{kSectionSize, kSectionSize}, 0);
  ASSERT_EQ(world.GetMapCoords(), world.MapCoords(*town));
  CastAndListen("Portal");
  const SResourceEx& portal = *world.FindObjectByName(town->name.GetText() + "townportal").instance;
  EXPECT_EQ(Game().window.GetMap(), town);
  // The player arrives on the portal object's square, compared in the map's own coordinates
  // because the position is kept in those of the window.
  EXPECT_EQ(Game().window.MapSquare(Game().position.square), (Point{portal.x, portal.y}));
}

}  // namespace
