/*
 * Checks the rules for equipping, using and reading items directly on a player, with no screen
 * involved. The fixture defines item types, puts items in the pack and toggles them, and a test
 * compares the returned message or outcome with what the hands, skills or spells hold afterwards.
 * The toggles in a test build on one another, since what an earlier one left in a hand decides the
 * next answer. The load warning takes two plain numbers and needs no player.
 */
#include "screens/character/inventory/item_rules.h"

#include "support/player_fixture.h"

namespace {

using Outcome = EquipResult::Outcome;
using testing::HasSubstr;

class ItemRulesTest : public PlayerFixture {
 protected:
  template <typename Subtype>
  SItem& Carry(std::string_view name, ItemCategory category, Subtype subtype) {
    return *player.AddItems(DefineItem(name, category, subtype), 1);
  }
  SItem& CarryWeapon(std::string_view name, WeaponType type) {
    return Carry(name, ItemCategory::Weapon, type);
  }
  EquipResult Toggle(SItem& item, Threat threat = Threat::None) {
    return ToggleEquipped(player, item, threat, Wording::Brief);
  }
  const SItem* Right() const { return player.GetEquipped(EquipSlot::Weapon); }
  const SItem* Left() const { return player.GetEquipped(EquipSlot::OffHand); }

  const SItemType& SkillBook(std::string_view name, Skill skill) {
    SItemType& book = DefineItem(name, ItemCategory::Book, BookType::Book);
    // The index picks the skill and the magnitude is the raise, so reading this book lifts a skill
    // of 10 to 13.
    book.effects = SEffectList{{{.magnitude = 3, .index = static_cast<uint8_t>(skill)}}};
    return book;
  }
  const SItemType& Spellbook(std::string_view name, std::string spell) {
    SItemType& book = DefineItem(name, ItemCategory::Magic, MagicType::Spellbook);
    book.effects = SEffectList{{{.text = std::move(spell)}}};
    return book;
  }
  std::string Read(const SItemType& book) { return LearnFromReading(player, book, content); }
};

TEST_F(ItemRulesTest, ShortSwordsFillBothHandsAndThenAsk) {
  SItem& first = CarryWeapon("Dirk", WeaponType::ShortSword);
  SItem& second = CarryWeapon("Knife", WeaponType::ShortSword);
  SItem& third = CarryWeapon("Stiletto", WeaponType::ShortSword);
  EXPECT_EQ(Toggle(first).message, "Wielded: Dirk.");
  Toggle(second);
  // With a short sword in either hand the rule has no free place and doesn't choose one to give
  // up, so it reports NeedsHand and leaves both as they were.
  EXPECT_EQ(Toggle(third).outcome, Outcome::NeedsHand);
  EXPECT_EQ(Right(), &first);
  EXPECT_EQ(Left(), &second);

  EXPECT_THAT(WieldInHand(player, third, Hand::Second), HasSubstr("Stiletto in your left hand."));
  EXPECT_EQ(Left(), &third);
  EXPECT_THAT(Toggle(first).message, testing::StartsWith("Removed: "));
  EXPECT_EQ(Right(), nullptr);
}

TEST_F(ItemRulesTest, BowsNeedBothHandsButCrossbowsDoNot) {
  SItem& bow = CarryWeapon("Bow", WeaponType::LongBow);
  SItem& shield = Carry("Shield", ItemCategory::LightArmor, ArmorType::Shield);
  Toggle(shield);
  Toggle(bow);
  EXPECT_EQ(Left(), nullptr);
  // Shield and bow push each other out: the bow emptied the left hand, and now the shield empties
  // the right. The crossbow added next leaves the shield in place.
  Toggle(shield);
  EXPECT_EQ(Right(), nullptr);
  Toggle(CarryWeapon("Crossbow", WeaponType::Crossbow));
  EXPECT_EQ(Left(), &shield);

  Toggle(bow);
  SItem& dirk = CarryWeapon("Dirk", WeaponType::ShortSword);
  // The dirk takes the bow's place in the right hand instead of filling the empty left one beside
  // it.
  Toggle(dirk);
  EXPECT_EQ(Right(), &dirk);
  EXPECT_EQ(Left(), nullptr);
}

TEST_F(ItemRulesTest, UnderThreatOnlyWeaponsAndShieldsChange) {
  SItem& helm = Carry("Helm", ItemCategory::HeavyArmor, ArmorType::Helm);
  EXPECT_THAT(Toggle(helm, Threat::Immediate).message, HasSubstr("(except weapons and shields)"));
  EXPECT_FALSE(player.IsEquipped(helm));
  SItem& shield = Carry("Shield", ItemCategory::HeavyArmor, ArmorType::Shield);
  EXPECT_EQ(Toggle(shield, Threat::Immediate).outcome, Outcome::Changed);
  EXPECT_EQ(Toggle(CarryWeapon("Arrows", WeaponType::Quiver), Threat::Immediate).message,
            "Selected: Arrows.");
}

TEST_F(ItemRulesTest, BrokenUnusableAndMisalignedItemsStayAsTheyAre) {
  SItem& mail = Carry("Mail", ItemCategory::HeavyArmor, ArmorType::Body);
  Toggle(mail);
  mail.value = 0;
  // Toggling worn armour would take it off, but the check for a value of 0 comes first, so the
  // broken mail stays on.
  EXPECT_EQ(Toggle(mail).message, "This item is broken - you cannot equip it.");
  EXPECT_TRUE(player.IsEquipped(mail));

  SItemType& relic = DefineItem("Relic", ItemCategory::Weapon, WeaponType::Mace);
  SItem& item = *player.AddItems(relic, 1);
  // The carried item refers to its type, so a flag set on the type now still reaches it.
  relic.flags = static_cast<uint8_t>(ItemFlag::NoUse);
  EXPECT_EQ(Toggle(item).message, "You cannot wield this item.");
  relic.alignment = Alignment::Evil;
  EXPECT_EQ(Toggle(item).outcome, Outcome::Ignored);
  EXPECT_EQ(Right(), nullptr);
}

TEST_F(ItemRulesTest, UsingDependsOnKindThreatAndTheNoUseFlag) {
  using enum ItemUse::Kind;
  // The deed completes the refusal under threat, and an empty one means that threat refuses
  // nothing. Subtype 9 matches none of the book rows above it: it gets None, yet is still refused
  // under threat, and like a letter when unusable. Read names the kind here and hides the
  // fixture's method.
  const struct {
    ItemCategory category;
    uint8_t subtype;
    ItemUse::Kind kind;
    std::string_view deed;
    std::string_view unusable;
  } cases[] = {
      {ItemCategory::Book, 1, Read, "read books", "You cannot read this book."},
      {ItemCategory::Book, 2, Read, "read letters", "You cannot read this letter."},
      {ItemCategory::Book, 3, Read, "examine maps", "You cannot read this map."},
      {ItemCategory::Book, 9, None, "read anything", "You cannot read this letter."},
      {ItemCategory::Magic, 2, Read, "read spellbooks", "You cannot read this spellbook."},
      {ItemCategory::Alchemy, 1, Brew, "mix potions", "You cannot use this item."},
      {ItemCategory::Repair, 1, Repair, "repair items", "You cannot use this item."},
      {ItemCategory::Potion, 1, None, "", "You cannot quaff this potion."},
      {ItemCategory::Ingredient, 1, None, "", "You cannot eat this ingredient."},
      {ItemCategory::Magic, 1, None, "", ""},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.unusable);
    SItemType type{.category = row.category, .subtype = row.subtype};
    EXPECT_EQ(GetItemUse(type, Threat::None).kind, row.kind);
    EXPECT_EQ(GetItemUse(type, Threat::Immediate).refusal,
              row.deed.empty()
                  ? ""
                  : FormatText("You cannot %s when there might be immediate threat.", row.deed));
    type.flags = static_cast<uint8_t>(ItemFlag::NoUse);
    EXPECT_EQ(GetItemUse(type, Threat::None).refusal, row.unusable);
  }
}

TEST_F(ItemRulesTest, SkillBookTeachesOnceAndWaitsForTheAttribute) {
  const Attribute governing = content.skills.GetAt(Skill::Block)->attribute;
  SetAttribute(governing, 5);
  const SItemType& book = SkillBook("On Shields", Skill::Block);
  EXPECT_THAT(Read(book), HasSubstr("You can't learn from this book.\rYour Block skill"));

  SetAttribute(governing, 6);
  EXPECT_EQ(Read(book), "Your Block skill has been increased by 3.");
  EXPECT_EQ(player.GetSkill(Skill::Block), 13) << "the raise may pass the limit";
  // An attribute of 20 rules out the earlier refusal, so the empty answer comes from having read
  // this book before.
  SetAttribute(governing, 20);
  EXPECT_EQ(Read(book), "");
  EXPECT_EQ(player.GetSkill(Skill::Block), 13);

  EXPECT_EQ(Read(SkillBook("On Graves", Skill::UndeadMagic)),
            "You can't learn Undead Magic, because you aren't undead.");
}

TEST_F(ItemRulesTest, SpellbookTeachesWhatTheRaceMayCast) {
  DefineSpell("Spark");
  DefineSpell("Mend", {}, SpellSchool::Heal);
  BecomeUndead();
  EXPECT_EQ(Read(Spellbook("first", "Spark")), "You learn the Spark spell.");
  EXPECT_TRUE(player.KnowsSpell("Spark"));
  // Another book with the same spell: the answer hangs on the spell, not on which book was read.
  EXPECT_EQ(Read(Spellbook("second", "Spark")), "You already know this spell.");
  EXPECT_EQ(Read(Spellbook("third", "Mend")),
            "You can't learn Heal Magic spells, because you're undead.");
  EXPECT_FALSE(player.KnowsSpell("Mend"));
  EXPECT_TRUE(player.KnowsName("third"));
  EXPECT_EQ(Read(Spellbook("fourth", "no such spell")), "");
}

TEST(LoadWarning, BeginsAboveTheCapacityAndGrowsAboveOneAndAHalf) {
  // A load equal to the capacity brings no warning. One and a half times 1001 is 1501.5, so 1501
  // still brings the milder one and 1502 the next.
  EXPECT_EQ(GetLoadWarning(1001, 1001), "");
  EXPECT_THAT(GetLoadWarning(1501, 1001), HasSubstr("attack capabilities"));
  EXPECT_THAT(GetLoadWarning(1502, 1001), HasSubstr("can't move"));
}

}  // namespace
