/*
 * Checks how items get their value, damage, price, name and description, and how containers move
 * and save them. An item points at its type, so changes to the fixture's types show through the
 * items built on them. An item's value means condition, units or charges depending on that type,
 * and damage and price follow from it. Descriptions also read the player, whose skills and known
 * names are set beforehand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/items/item_container.h"
#include "data/player/player.h"
#include "data/save_names.h"
#include "support/loaded_dice.h"
#include "support/sample_content.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;

// Magnitude holds the number of charges, from which a new wand takes its value.
SEffectList Casting(const char* spell, int16_t charges = 1) {
  return {{{.kind = EffectKind::CastSpell,
            .magnitude = charges,
            .useClass = UseClass::OnUse,
            .text = spell}}};
}

class ItemTest : public testing::Test {
 protected:
  ItemTest() {
    AddSampleMagic(content_);
    sword_.minDamage = 10;
    sword_.maxDamage = 20;
    sword_.price = 200;
    sword_.weight = 1257;
    sword_.outfit = 6;
    sword_.enchantCapacity = 30;
    wand_.effects = Casting("mend", 5);
  }

  std::string Describe(const SItem& item, ScreenType screen = ScreenType::Portrait,
                       bool numbers = false) const {
    return item.BuildDescription({content_, player_, screen}, numbers);
  }
  void SetSkill(Skill skill, int value) {
    player_.ChangeSkill(skill, value - player_.GetSkill(skill));
  }

  GameContent content_;
  LoadedDice dice_;
  // Built from content_ and dice_, so both must be declared above it.
  SPlayer player_{content_, dice_};
  SItemType sword_ = SampleItemType("sword", ItemCategory::Weapon, WeaponType::LongSword);
  SItemType quiver_ = SampleItemType("quiver", ItemCategory::Weapon, WeaponType::Quiver);
  SItemType wand_ = SampleItemType("Mending", ItemCategory::Magic, MagicType::Wand);
};

TEST_F(ItemTest, NewItemHasConditionUnitsOrCharges) {
  // Condition is a percentage: 50 of a maximum of 1000 is 500. The wand ignores it and takes its 5
  // charges from its effect.
  EXPECT_EQ(SItem::Create(sword_, 50, dice_)->value, 500);
  EXPECT_EQ(SItem::Create(sword_, SItem::kFullCondition, dice_)->value, 1000);
  EXPECT_EQ(SItem::Create(wand_, 0, dice_)->value, 5);
  EXPECT_EQ(SItem::Create(SampleItemType("gem", ItemCategory::Gem), 50, dice_)->value, 0);
  dice_.WillRoll({9});
  EXPECT_EQ(SItem::Create(quiver_, 50, dice_)->value, 19);
}

TEST_F(ItemTest, ConditionScalesDamageWithAPointMoreFromHalfway) {
  const auto range = [&](int value) {
    return DamageRange{sword_.GetMinDamage(value), sword_.GetMaxDamage(value)};
  };
  EXPECT_EQ(range(1000), (DamageRange{10, 20}));
  // At 500 the range is 10 * 500 / 1000 + 1 = 6 to 20 * 500 / 1000 + 1 = 11. One step lower the
  // extra point is gone, and 4.99 and 9.98 are cut to 4 and 9. Full condition gets no extra point
  // either.
  EXPECT_EQ(range(500), (DamageRange{6, 11}));
  EXPECT_EQ(range(499), (DamageRange{4, 9}));
}

TEST_F(ItemTest, WearAndRepairStayWithinTheCondition) {
  SItem sword{&sword_, {}, 100};
  // Negative wear is ignored: had it repaired the sword to 105, the next point would not break it.
  // Broken here means below 100, a tenth of the maximum of 1000.
  sword.Wear(-5);
  EXPECT_FALSE(sword.IsBroken());
  sword.Wear(1);
  EXPECT_TRUE(sword.IsBroken());
  sword.Wear(500);
  EXPECT_EQ(sword.value, 0);
  sword.Repair(70000);
  EXPECT_EQ(sword.value, 1000);
}

TEST_F(ItemTest, TypeWithoutAMaximumIsAlwaysAsGoodAsNew) {
  // With no maximum the condition does not scale anything, so the price is the full 200 plus the
  // capacity of 30.
  sword_.maxValue = 0;
  const SItem sword{&sword_};
  EXPECT_FALSE(sword.IsBroken());
  EXPECT_EQ(sword_.GetMaxDamage(0), 20);
  EXPECT_EQ(sword.GetValue(content_), 230);
  EXPECT_EQ(GetConditionName(sword_, 0), "perfect");
}

TEST_F(ItemTest, PriceAddsTheCapacityTheEnchantmentOrTheCharges) {
  // Half condition halves the price of 200, and the capacity of 30 is added unscaled. An
  // enchantment adds its own value in place of the capacity: 100 + 75 = 175.
  EXPECT_EQ((SItem{&sword_, {}, 500}).GetValue(content_), 130);
  EXPECT_EQ((SItem{&sword_, SEffectList{{}, 75}, 500}).GetValue(content_), 175);
  // This value prices the type, whereas the item is priced by the charges it has left.
  wand_.effects->value = 1000;
  EXPECT_EQ((SItem{&wand_, {}, 3}).GetValue(content_), 60);
  EXPECT_EQ(wand_.GetValue(content_), 1000);
}

TEST_F(ItemTest, PlayersDamageFollowsSkillsAttributesAndCurse) {
  SetAttribute(player_, Attribute::Strength, 48);
  SetSkill(Skill::HeavyWeapon, 66);
  SetSkill(Skill::DualWield, 11);
  // Skill 66 scales 10-20 to 15-30, and strength 48 adds 3. Dual wield at 11 then leaves 11/33 of
  // that in the second hand: 6-11.
  EXPECT_EQ(sword_.GetPlayerDamage(player_, 1000, false), (DamageRange{18, 33}));
  EXPECT_EQ(sword_.GetPlayerDamage(player_, 1000, true), (DamageRange{6, 11}));

  // Arrows go by accuracy and the light-weapon skill.
  quiver_.minDamage = 10;
  quiver_.maxDamage = 20;
  SetSkill(Skill::Accuracy, 99);
  SetSkill(Skill::LightWeapon, 33);
  EXPECT_EQ(quiver_.GetPlayerDamage(player_, 1, false), (DamageRange{21, 41}));
  player_.AddEffect(EffectSourceType::Ailment, {}, 1, 5, EffectKind::Curse);
  // The curse pulls the top down to the middle of the range, (21 + 41) / 2 = 31, and leaves the
  // bottom alone.
  EXPECT_EQ(quiver_.GetPlayerDamage(player_, 1, false), (DamageRange{21, 31}));
}

TEST_F(ItemTest, IsNamedByItsKindAndItsSpell) {
  SItemType potion = SampleItemType("Vigor", ItemCategory::Potion);
  potion.flags = static_cast<uint8_t>(ItemFlag::Homemade);
  EXPECT_EQ(potion.GetName(content_), "Homemade Vigor potion");
  EXPECT_EQ(SampleItemType("Lore", ItemCategory::Book, BookType::Book).GetName(content_),
            "'Lore' book");
  EXPECT_EQ(SampleItemType("Note", ItemCategory::Book, BookType::Letter).GetName(content_), "Note");
  EXPECT_EQ(SampleItemType("Fire", ItemCategory::Magic, MagicType::Spellbook)
                .GetName(content_, nullptr, true),
            "Spellbook of Fire");
  EXPECT_EQ(wand_.GetName(content_), "Wand of Mending");

  const SItemType blank = SampleItemType("Blank", ItemCategory::Magic, MagicType::BlankScroll);
  // A blank scroll is named by the spell in the item's own effects. With none it keeps the type's
  // name, and a spell that the content lacks gives "Unknown".
  EXPECT_EQ(SItem{&blank}.GetName(content_), "Blank");
  EXPECT_EQ((SItem{&blank, Casting("bolt")}).GetName(content_), "Scroll of Bolt");
  EXPECT_EQ((SItem{&blank, Casting("lost")}).GetName(content_, true), "Unknown");
}

TEST_F(ItemTest, DescriptionFitsTheScreen) {
  sword_.alignment = Alignment::Good;
  // The weight of 1257 is in hundredths and is cut, not rounded, to one decimal.
  EXPECT_EQ(Describe({&sword_, {}, 999}),
            "Heavy weapon\rDamage: 10-20\rWeight: 12.5\rRequires good alignment\r"
            "Outfit: fashionable\rCondition: good\r\rSlightly enchantable");
  const SEffectList enchantment{{{EffectKind::DamageAll, 5}, {EffectKind::Poison}}};
  // The enchantment takes the place of the line on how enchantable the sword is.
  EXPECT_EQ(Describe({&sword_, enchantment, 500}, ScreenType::Small, true),
            "Heavy weapon\rDam: 6-11, Weight: 12.5\rRequires good alignment\r"
            "Outfit: regular (40)\rCondition: 500/1000\r+5 damage, Poisons opponents");
  EXPECT_EQ(Describe({&quiver_, {}, 1}, ScreenType::Square),
            "Heavy weapon\rContains 1 unit.\rDamage: 0-0, Weight: 0.0\r\rUnenchantable");

  SItemType herb = SampleItemType("herb", ItemCategory::Ingredient);
  herb.effects = {{{EffectKind::RestoreHp}, {EffectKind::Poison}}};
  SetSkill(Skill::Alchemy, 30);
  EXPECT_EQ(Describe({&herb}),
            "Alchemy ingredient\rWeight: 0.0\r\rEffects:\rRestore health\rPoison");
}

TEST_F(ItemTest, DescriptionSaysWhatTheReaderCanDoWithIt) {
  EXPECT_THAT(Describe({&wand_, {}, 1}), EndsWith("charge)"));
  EXPECT_THAT(Describe({&wand_, {}, 0}), EndsWith("\rYou can't use this wand."));
  const SItemType blank = SampleItemType("Blank", ItemCategory::Magic, MagicType::BlankScroll);
  EXPECT_THAT(Describe({&blank, Casting("wither")}), EndsWith("\rYou can't read this scroll."));

  SItemType spellbook = SampleItemType("tome", ItemCategory::Magic, MagicType::Spellbook);
  spellbook.effects = Casting("wither");
  EXPECT_THAT(Describe({&spellbook}), EndsWith("\rYou can't learn this spell."));
  spellbook.effects = Casting("bolt");
  EXPECT_THAT(Describe({&spellbook}), EndsWith("\rYou don't know this spell."));
  // Applying a CastSpell ability teaches the player the spell, which changes the note on the same
  // spellbook.
  SAbility{.effects = spellbook.effects->effects}.Apply(player_);
  EXPECT_THAT(Describe({&spellbook}), EndsWith("\rYou already know this spell."));

  SItemType book = SampleItemType("lore", ItemCategory::Book, BookType::Book);
  book.effects = {{{.kind = EffectKind::FortifySkill, .index = 200}}};
  EXPECT_THAT(Describe({&book}), EndsWith("\rYou haven't read this book yet."));
  book.effects->GetAt(0).index = static_cast<uint8_t>(Skill::UndeadMagic);
  EXPECT_THAT(Describe({&book}), EndsWith("\rYou can't learn from this book."));
  // Having read the book goes before being unable to learn from it: the skill is still
  // UndeadMagic, yet the note changes.
  player_.AddKnownName("lore");
  EXPECT_THAT(Describe({&book}), EndsWith("\rYou have already read this book."));
}

TEST_F(ItemTest, ContainerDeletesFromTheFrontAndMovesItemsInOrder) {
  SItemContainer chest;
  chest.AddItems(&sword_, 2, dice_);
  chest.AddItems(&wand_, 1, dice_);
  chest.AddItems(&sword_, 1, dice_);
  const SItem* last = chest.GetAt(3);
  // Of sword, sword, wand, sword the first two go, which leaves the wand and the sword that last
  // points to. Transfer hands over the items themselves, so last is found at index 2, behind the
  // pack's own sword and the wand. A count of -1 then removes every sword.
  chest.DeleteItemsOfType(&sword_, 2);

  SItemContainer pack;
  pack.AddItems(&sword_, 1, dice_);
  pack.Transfer(chest);
  EXPECT_TRUE(chest.IsEmpty());
  EXPECT_EQ(pack.IndexOf(last), 2);
  pack.DeleteItemsOfType(&sword_, -1);
  EXPECT_EQ(pack.GetCount(), 1);
}

TEST_F(ItemTest, SavedContainerSurvivesTheLossOfAType) {
  SItemContainer pack;
  pack.id = 7;
  pack.x = pack.y = SItemContainer::kNoSquare;
  pack.AddItem(std::make_unique<SItem>(SItem{&sword_, SEffectList{{}, 9}, 0}));
  pack.AddItem(std::make_unique<SItem>(SItem{&wand_, {}, 3}));
  SaveNames names;
  SStream items = SStream::OpenWrite();
  // Writing the pack fills the names, so it must come before they are serialized. On loading, the
  // names are read first so that the items can find their types.
  pack.Write(items, names);
  EXPECT_THAT(Bytes(items.GetBuffer().begin(), items.GetBuffer().end()),
              ElementsAre(7, 4, 2, 0, 1, 0, 4, 0, 9, 0, 0, 0, 0, 0, 2, 0, 1, 0, 3, 0));
  SStream lists = SStream::OpenWrite();
  names.Serialize(lists, content_);

  // The content gets the wand type but not the sword's, so the sword is dropped on loading. Its
  // place in byPosition stays as null, which keeps the wand at its saved position 1.
  const SItemType& wand = content_.itemTypes.types.Insert(wand_);
  SaveNames loadedNames;
  SStream listsIn = SStream::OpenRead(lists.GetBuffer());
  loadedNames.Serialize(listsIn, content_);
  SStream itemsIn = SStream::OpenRead(items.GetBuffer());
  SItemContainer loaded;
  const std::vector<SItem*> byPosition = loaded.ReadInventory(itemsIn, loadedNames);
  ASSERT_TRUE(itemsIn.Ok());
  ASSERT_EQ(loaded.GetCount(), 1);
  EXPECT_THAT(byPosition, ElementsAre(nullptr, loaded.FindByType(&wand)));
  EXPECT_EQ(loaded.GetAt(0)->value, 3);
  EXPECT_EQ(loaded.x, SItemContainer::kNoSquare);
}

}  // namespace
