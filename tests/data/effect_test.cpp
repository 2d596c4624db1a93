/*
 * Pins the texts, kind lists, costs and spell damage that effects produce. The fixture fills its
 * content with the sample magic, and effects refer to a subject there by name or by index. Texts
 * and costs are tables run through one loop, where a case holds an effect, its setting and the
 * expected result. Spell damage needs no content and is checked outside the fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "core/text/number_text.h"
#include "data/magic/effect_kind_table.h"
#include "support/sample_content.h"

namespace {

using enum EffectKind;
using Mode = DescriptionMode;
using testing::ElementsAre;

// For effects that name their subject in text. Duration stays at its default, which is why such a
// potion reads "for 0 turns".
SEffect Naming(EffectKind kind, const char* text, int16_t magnitude = 0, int16_t perLevel = 0) {
  return {.kind = kind, .magnitude = magnitude, .magnitudePerLevel = perLevel, .text = text};
}

// For effects that pick their subject by index. The duration of 1 gives the singular "1 turn" in
// potion texts.
SEffect Numbered(EffectKind kind, uint8_t index, int16_t magnitude) {
  return {.kind = kind, .magnitude = magnitude, .duration = 1, .index = index};
}

class EffectTest : public testing::Test {
 protected:
  EffectTest() { AddSampleMagic(content_); }

  GameContent content_;
};

TEST_F(EffectTest, IsDescribedByKindAndSetting) {
  struct Case {
    SEffect effect;
    Mode mode;
    const char* text;
    // Scales by hundredths per level: {FortifyAc, 2, 50, 1, 10} at 20 gives 2 + 50 * 20 / 100 = 12
    // AC and 1 + 10 * 20 / 100 = 3 turns. For a wand's CastSpell the same number is the charges
    // left, as in "3 out of 5".
    int level = 0;
    NameLength names = NameLength::Full;
  };
  // Resistances count from 100, so 150 reads +50% and 50 reads -50%, while -150 is mirrored and
  // also reads -50%. DamageAll is a flat bonus at 100 but a percentage at 150. Feather with 2 and
  // -50 at level 3 shows 1, because -150 / 100 is cut to -1 before it is added.
  const Case cases[] = {
      {Numbered(FortifySkill, 3, 5), Mode::Armor, "+5 Heavy Weapon", 0, NameLength::Short},
      {Numbered(FortifySkill, 3, 5), Mode::Ability, "+5 Heavy Weap", 0, NameLength::Short},
      {Numbered(FortifySkill, 3, 5), Mode::Ability, "+5 Heavy W", 0, NameLength::Shortest},
      {Numbered(FortifySkill, 1, 2), Mode::Book, "Teaches Block (+2)"},
      {Numbered(FortifyAttribute, 1, -3), Mode::Potion, "Weakens Strength by 3 for 1 turn"},
      {Numbered(FortifyAttribute, 1, 0), Mode::Potion, "Fortifies Strength by 0 for 1 turn"},
      {{FortifyHp}, Mode::Potion, "Weakens hp by 0 for 0 turns"},
      {{FortifyAc, 2, 50, 1, 10}, Mode::Spell, "Fortfies AC by 12, for 3 turns", 20},
      {{Feather, 2, -50, 1}, Mode::Spell, "Lightens encumbrances by 1 pt, for 1 turn", 3},
      {{ResistPoison, 150}, Mode::Armor, "+50% Poison resistance"},
      {{ResistPoison, -150}, Mode::Armor, "-50% Poison res.", 0, NameLength::Short},
      {{ResistPoison, 50}, Mode::Armor, "-50% Poison resistance"},
      {Naming(ResistDisease, "rot", 120), Mode::Potion,
       "Fortifies Rot resistance by 20% for 0 turns"},
      {{DamageAll, 100}, Mode::Weapon, "+100 damage"},
      {{DamageAll, 150}, Mode::Missile, "+50% damage"},
      {Naming(DamageBase, "rat", 5), Mode::Weapon, "+5 damage to Rats"},
      {Numbered(DamageType, 3, 5), Mode::Spell, "Damages undeads by 5"},
      {{.kind = Calm, .magnitude = 40, .radius = 2},
       Mode::Spell,
       "Calms at chance 40%, in 2 radius"},
      {{.kind = Paralyze, .duration = 2, .radius = 2}, Mode::Spell, "Paralyzes for 2 turns"},
      {{RechargeWand}, Mode::Spell, "Recharges a wand up to 60 storage.", 20},
      {Naming(CastSpell, "bolt", 5, 30), Mode::Wand,
       "Casts Bolt at skill level 30 (3 out of 5 charges)", 3},
      {Naming(CastSpell, "bolt", 5, 30), Mode::Wand, "Bolt (skill: 30) (1/5 charge)", 1,
       NameLength::Short},
      {Naming(CastSpell, "mend", 5), Mode::Wand, "Casts Mend (5 charges)", kChargesNotGiven},
      {Naming(CastSpell, "mend", 1), Mode::Wand, "Casts Mend (1 charge)", 1},
      {Naming(CastSpell, "bolt", 1, 30), Mode::Scroll, "Bolt (sk: 30)", 0, NameLength::Shortest},
      {Naming(CastSpell, "mend"), Mode::Scroll, "Casts Mend", 0, NameLength::Short},
      {Naming(CastSpell, "mend"), Mode::Ability, "Mend spell"},
      {Naming(CastSpell, "mend"), Mode::Ability, "Mend", 0, NameLength::Short},
      // Nothing is said of what does not exist.
      {Naming(CastSpell, "lost"), Mode::Wand, ""},
      {Numbered(FortifySkill, 21, 5), Mode::Armor, ""},
      {Numbered(DamageType, 4, 5), Mode::Weapon, ""},
      {{RestoreHp, 5}, Mode::Armor, ""},
      {{RestoreHp, 5}, static_cast<Mode>(38), ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.effect.Describe(content_, c.mode, c.level, c.names), c.text);
  }
}

TEST_F(EffectTest, EveryKindThatASettingAllowsHasATextThere) {
  for (int number = 0; number < kDescriptionModeCount; ++number) {
    const auto mode = static_cast<Mode>(number);
    for (const EffectKind kind : SEffectKindTable::GetKinds(mode)) {
      // No one name suits every kind, so a spell, a disease and a creature are tried, and one text
      // that is not empty is enough. Index 1 serves the kinds that go by number.
      const auto describe = [&](const char* subject) {
        return SEffect{.kind = kind, .index = 1, .text = subject}.Describe(content_, mode);
      };
      EXPECT_NE(describe("bolt") + describe("rot") + describe("rat"), "")
          << SEffectKindTable::GetName(kind) << " in mode " << number;
    }
  }
}

TEST_F(EffectTest, EnchantingOffersTheKindsOfOneUseClassInOrder) {
  EXPECT_THAT(SEffectKindTable::GetKinds(Mode::Staff, UseClass::OnStrike),
              ElementsAre(Poison, Curse, DrainHp, DrainSp, InfectDisease));
  EXPECT_THAT(SEffectKindTable::GetKinds(Mode::Ability, UseClass::OnUse), ElementsAre(CastSpell));
  EXPECT_EQ(SEffectKindTable::GetKinds(Mode::Spell, UseClass::Once).size(), 43U);
  EXPECT_EQ(SEffectKindTable::GetName(FortifyOutfit), "Fortify outfit");
  EXPECT_EQ(SEffect::Preset(Mode::Potion),
            (SEffect{.kind = RestoreHp, .useClass = UseClass::Once}));
  EXPECT_EQ(SEffect::Preset(Mode::Missile).useClass, UseClass::OnStrike);
}

// The first effect is known even at skill 29, the second from 30 and the third by 60, but the
// fourth stays out of the text. The last argument swaps the line break for a comma.
TEST_F(EffectTest, IngredientRevealsItsFirstThreeEffectsBySkill) {
  const SEffectList list{{{RestoreHp}, {Poison}, {Dispel}, {Feather}}};
  EXPECT_EQ(list.Describe(content_, Mode::Ingredient, 29, true),
            "Restore health, Unknown effect, Unknown effect");
  EXPECT_EQ(list.Describe(content_, Mode::Ingredient, 30),
            "Restore health\rPoison\rUnknown effect");
  EXPECT_EQ(list.Describe(content_, Mode::Ingredient, 60), "Restore health\rPoison\rDispel");
}

TEST_F(EffectTest, AbilityIsShownAPageAtATime) {
  const SAbility ability{
      .effects = {{FortifyHp, 1}, {FortifyMana, 2}, {FortifyAc, 3}, {ResistMagic, 110}}};
  std::string page;
  // Starts at the effect with index 2 and asks past the end of the four, so the page holds the
  // last two, with no trailing break.
  ability.AppendEffectTexts(content_, ScreenType::Small, page, 2, 5);
  EXPECT_EQ(page, ToNumberGlyphs("+3 AC\r+10% Magic res."));
}

TEST_F(EffectTest, HasAStorageAndAPrice) {
  constexpr int kMost = std::numeric_limits<int>::max();
  struct Case {
    SEffect effect;
    Mode mode;
    EnchantCost cost;
  };
  // Costs are storage, then price. The setting scales the price: FortifySkill 10 costs 1000 on
  // armour, 500 on missiles and 666 in a potion. A negative skill bonus has negative costs, yet
  // FortifyOutfit at -10 has positive ones. In the last case the storage still fits an int, while
  // the price stops at the maximum.
  const Case cases[] = {
      {{FortifySkill, 10}, Mode::Armor, {150, 1000}},
      {{FortifySkill, 10}, Mode::Missile, {150, 500}},
      {{FortifySkill, 10}, Mode::Potion, {150, 666}},
      {{FortifySkill, 10}, Mode::Ingredient, {0, 0}},
      {{FortifySkill, -1}, Mode::Armor, {-15, -100}},
      {{FortifyOutfit, -10}, Mode::Armor, {150, 1000}},
      {{RestoreHp, 10}, Mode::Spell, {12, 25}},
      {{ResistPoison, 50}, Mode::Armor, {500, 5000}},
      {Naming(ResistDisease, "rot", 125), Mode::Armor, {180, 2400}},
      {Naming(InfectDisease, "lost"), Mode::Weapon, {0, 0}},
      {{ResistSpell, 130}, Mode::Accessory, {140, 305}},
      {{.kind = Paralyze, .radius = 7}, Mode::Spell, {14000, 140000}},
      {{DamageAll, 10}, Mode::Weapon, {200, 900}},
      {{.kind = DamageAll, .magnitude = 10, .radius = 7}, Mode::Weapon, {1900, 17900}},
      {Naming(DamageBase, "rat", 125), Mode::Weapon, {150, 600}},
      {Naming(DamageBase, "cat", 125), Mode::Weapon, {0, 0}},
      {{DamageType, 5}, Mode::Weapon, {98, 400}},
      {Naming(CastSpell, "bolt", 5, 30), Mode::Wand, {90, 150}},
      {Naming(CastSpell, "mend", 5, 30), Mode::Wand, {60, 100}},
      {Naming(CastSpell, "bolt", 1, 30), Mode::Spellbook, {12, 120}},
      {{PermanentAttribute, 32767}, Mode::Spell, {2147352578, kMost}},
  };
  for (const Case& c : cases) {
    const EnchantCost cost = c.effect.GetEnchantCost(content_, c.mode);
    EXPECT_EQ(cost, c.cost) << SEffectKindTable::GetName(c.effect.kind) << ": " << cost.storage
                            << ", " << cost.price;
  }
  // Three of five charges keep 3/5 of the 150 that the full wand costs above.
  EXPECT_EQ(SEffectList{{Naming(CastSpell, "bolt", 5, 30)}}.GetWandValue(content_, 3), 90);
}

TEST_F(EffectTest, ListsAreEqualByTheirEffectsInOrder) {
  SEffectList list{{{Poison}}, 100};
  // Positions out of range are pulled to the ends: -3 gives Curse, Poison and 9 gives Curse,
  // Poison, Crush, from which Remove(1) takes Poison.
  list.InsertAt({Curse}, -3);
  list.InsertAt({Crush}, 9);
  list.Remove(1);
  EXPECT_EQ(list, (SEffectList{{{Curse}, {Crush}}}));
  EXPECT_NE(list, (SEffectList{{{Crush}, {Curse}}}));
}

TEST(SpellDamageTest, DependsOnWhatIsHit) {
  const SpellTarget rat{MonsterKind::Creature, "rat", 100};
  const SpellTarget ghost{MonsterKind::Undead, "ghost", 100};
  struct Case {
    SEffect effect;
    int toRat;
    int toGhost;
    int toNothing;
  };
  // Healing hurts the undead: 20 + 100 * 10 / 100 = 30 at level 10. The full restore and the
  // unholy effect stop at 99, one short of the target's 100. With no target, Crush is the one
  // effect here that still counts.
  const Case cases[] = {
      {{RestoreHp, 20, 100}, 0, 30, 0},
      {{RestoreFullHp}, 0, 99, 0},
      {{FortifyUnholy, 500}, 99, 0, 0},
      {Naming(DamageBase, "rat", 7), 7, 0, 0},
      {Numbered(DamageType, 3, 7), 0, 7, 0},
      {{Crush, 7}, 7, 7, 7},
      {{DrainSp, 7}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const SSpell spell{.effects = {c.effect}};
    SCOPED_TRACE(SEffectKindTable::GetName(c.effect.kind));
    EXPECT_EQ(spell.GetDamage(10, rat), c.toRat);
    EXPECT_EQ(spell.GetDamage(10, ghost), c.toGhost);
    EXPECT_EQ(spell.GetDamage(10, std::nullopt), c.toNothing);
  }
  // The effects add up to 100, and a magic resistance of 25 leaves 75.
  const SSpell blast{.effects = {{DamageAll, 60}, {Poison, 40}}};
  EXPECT_EQ(blast.GetDamage(0, SpellTarget{.magicResistance = 25}), 75);
}

}  // namespace
