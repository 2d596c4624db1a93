/*
 * Checks the rules behind the character sheet directly on the fixture's player and content,
 * without opening a screen. Raises are made through PendingRaises, which changes the player at
 * once and can take the changes back. Effects and spells are turned into text by free functions,
 * and the expected strings fix both the arithmetic and the punctuation.
 */
#include "core/text/number_text.h"
#include "screens/character/inventory/spell_texts.h"
#include "screens/character/sheet/effect_lines.h"
#include "screens/character/sheet/raises.h"
#include "support/player_fixture.h"

namespace {

using SheetRulesTest = PlayerFixture;

TEST_F(SheetRulesTest, UndoGivesBackPointsAndAllowances) {
  // Reaching the next level is what hands out points: 5 for attributes and 10 for skills, as the
  // values after the undo show.
  player.AddXp(static_cast<int>(player.GetNextLevelXp()));
  // Both are references into the player, so the checks below read the live values after each raise
  // and after the undo.
  const SkillSet& skills = player.GetSkills();
  const AttributeSet& attributes = player.GetAttributes();
  PendingRaises raises(player);

  EXPECT_TRUE(raises.Raise(Attribute::Strength));
  EXPECT_TRUE(raises.Raise(Attribute::Strength));
  EXPECT_FALSE(raises.Raise(Attribute::Strength)) << "two raises a level";
  raises.Raise(Skill::Stealth);
  raises.Raise(Skill::Stealth);
  raises.Raise(Skill::Block);
  // The refused third raise costs nothing: 5 - 2 = 3. The three skill raises take 5 of the 10
  // points, so a raise does not have one flat price of a point.
  EXPECT_EQ(attributes.GetPoints(), 3);
  EXPECT_EQ(skills.GetPoints(), 5);

  raises.Undo();
  EXPECT_FALSE(raises.Any());
  EXPECT_EQ(attributes.GetPoints(), 5);
  EXPECT_EQ(attributes.GetBase(Attribute::Strength), 15);
  // GetRaises counts what is still allowed at this level, so it must be back at 2 along with the
  // points.
  EXPECT_EQ(attributes.GetRaises(Attribute::Strength), 2);
  EXPECT_EQ(skills.GetPoints(), 10);
  EXPECT_EQ(skills.GetBase(Skill::Stealth), 10);
  EXPECT_EQ(skills.GetRaises(Skill::Stealth), 2);
}

TEST_F(SheetRulesTest, SkillsStopAtTheirLimits) {
  EXPECT_FALSE(HasRaiseFor(player, Skill::Block)) << "no points yet";
  player.AddXp(static_cast<int>(player.GetNextLevelXp()));
  // Having points is not enough, as this skill stays closed to the player.
  EXPECT_FALSE(HasRaiseFor(player, Skill::UndeadMagic));

  PendingRaises raises(player);
  SetSkill(Skill::Block, 99);
  // HasRaiseFor does not look at the attribute, while Raise does. The same skill is therefore
  // offered here and refused on the next line.
  EXPECT_TRUE(HasRaiseFor(player, Skill::Block));
  EXPECT_FALSE(raises.Raise(Skill::Block)) << "held back by the attribute";
  SetAttribute(content.skills.GetAt(Skill::Block)->attribute, 60);
  EXPECT_TRUE(raises.Raise(Skill::Block));
  EXPECT_FALSE(HasRaiseFor(player, Skill::Block));
}

TEST_F(SheetRulesTest, EffectLinesTellAmountDurationAndSource) {
  using enum PlayerEffectKind;
  using Source = EffectSourceType;
  const SItemType* item = &DefineItem("Might", ItemCategory::Potion, kOnlySubtype);
  const SSpell* spell = &DefineSpell("Ward");
  // Worn items show no duration, even when the effect carries one. An id without a name, such as
  // 99, reads as unknown. Percentages drop a full hundred: 120 gives +20% and -130 gives -30%,
  // while 50 stays +50%. An effect without a source ends after the separator.
  const std::pair<SPlayerEffect, std::string_view> cases[] = {
      {{FortifyAttribute, Source::Potion, item, 10, 3, 1, ""},
       "+10 Strength, 3 rounds, (Might potion)"},
      {{FortifySkill, Source::WornItem, item, -2, 3, 99, ""}, "-2 unknown skill, (Might)"},
      {{ResistMagic, Source::Spell, spell, 120, 1, 0, ""}, "+20%, 1 round, (Ward spell)"},
      {{ResistSpell, Source::Spell, spell, -130, 0, 0, "Ward"}, "-30% Ward, (Ward spell)"},
      {{ResistDisease, Source::WornItem, item, 50, 0, 0, "x"}, "+50% unknown disease, (Might)"},
      {{Poison, Source::Ailment, {}, 4, 0, 0, ""}, "-4 hp/turn, "},
  };
  for (const auto& [effect, line] : cases) EXPECT_EQ(DescribeActiveEffect(effect, content), line);
}

TEST_F(SheetRulesTest, EffectFiltersSeparateWornFromPassing) {
  Wear(DefineRing("Ring", {.kind = EffectKind::Feather, .magnitude = 5}));
  // The spell's duration is 0, so the filters must tell worn from passing by the source of the
  // effect and not by its rounds.
  player.AddEffect(EffectSourceType::Spell, &DefineSpell("Lift"), 7, 0, EffectKind::Feather);
  const auto lines = [this](EffectFilter filter) {
    return DescribeActiveEffects(player.GetEffects(), PlayerEffectKind::Feather, filter, content);
  };
  EXPECT_EQ(lines(EffectFilter::Constant), "+5, (Ring)\r");
  EXPECT_EQ(lines(EffectFilter::Dynamic), "+7, (Lift spell)\r");
  EXPECT_EQ(lines(EffectFilter::All), "+5, (Ring)\r+7, (Lift spell)\r");
}

TEST_F(SheetRulesTest, SpellIsDescribedAtTheSkillOfWhoeverCastsIt) {
  SSpell& spell = DefineSpell("Bolt", {{EffectKind::DamageAll, 10, 100}});
  spell.cost = 5;
  spell.costPerLevel = 50;
  SetSkill(Skill::AttackMagic, 20);
  // The per-level values are percentages of the skill. At skill 20 the damage is 10 + 20 * 100 /
  // 100 = 30 and the cost is 5 + 20 * 50 / 100 = 15.
  EXPECT_THAT(DescribeSpell(spell, player, content),
              testing::AllOf(testing::HasSubstr(ToNumberGlyphs("30")),
                             testing::EndsWith(ToNumberGlyphs("\rCosts 15 sp"))));

  SItemType& scroll = DefineItem("Scroll", ItemCategory::Magic, MagicType::Scroll);
  scroll.effects =
      SEffectList{{{.kind = EffectKind::CastSpell, .magnitudePerLevel = 67, .text = "Bolt"}}};
  // A scroll brings its own level, and the reader's skill of 20 plays no part: 10 + 67 = 77.
  EXPECT_THAT(DescribeMagicItem(*player.AddItems(scroll, 1), content),
              testing::HasSubstr(ToNumberGlyphs("77")));
}

}  // namespace
