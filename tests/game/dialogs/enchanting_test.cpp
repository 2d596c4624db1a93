/*
 * Plays through enchanting and recharging items with taps and key presses, then checks the
 * messages, the gold, the item and the layout in front. There are two ways in: asking the
 * enchanter, who is paid, and casting a spell, which is free. Both lead to a list of items. From
 * there an item goes on to a list of entries, with an editor for one entry at a time, while a wand
 * short of charges is recharged instead. The fixture empties pack, purse and spells first, because
 * the tests count rows and gold exactly.
 */
#include <string>
#include <string_view>

#include "core/layouts/control_ids.h"
#include "data/content.h"
#include "data/player/player.h"
#include "game/dialogs/enchanting/dialog_enchant_item.h"
#include "game/game_components.h"
#include "support/game_test.h"
#include "support/sample_items.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kItems = EnchantItemChoiceControls::kList;
constexpr int kItemsDown = EnchantItemChoiceControls::kDown;
constexpr int kDescription = EnchantItemChoiceControls::kDescription;
constexpr int kEntries = EnchantControls::kList;
constexpr int kValue = EnchantGearEntryControls::kValue;
constexpr int kOneMore = EnchantGearEntryControls::kSteps[0];
constexpr int kTenMore = EnchantGearEntryControls::kSteps[2];
constexpr int kTenLess = EnchantGearEntryControls::kSteps[3];
constexpr int kStrike = EnchantGearEntryControls::kStrike;
constexpr int kTargets = EnchantGearEntryControls::kTargets;
// The second of the editor's down arrows belongs to the targets; a tap on it turns their page.
constexpr int kTargetsDown = EnchantGearEntryControls::kDown[1];
constexpr int kCharges = EnchantWandEntryControls::kCharges;
constexpr int kSkill = EnchantWandEntryControls::kSkill;
// A wand entry has one row of step buttons for two values: index 0 raises the charges, index 4
// raises the skill by ten.
constexpr int kChargeMore = EnchantWandEntryControls::kSteps[0];
constexpr int kSkillTenMore = EnchantWandEntryControls::kSteps[4];
constexpr int kLeave = InteriorControls::kLeave;

class EnchantingTest : public GameTest {
 protected:
  // In front of the enchanter's door, with no items, gold or spells. Her prices are 12 tenths.
  void SetUp() override {
    // The pack is emptied from the front until index 0 holds nothing. A leftover item would be an
    // extra row in the lists, and leftover gold or spells would upset the exact sums and the test
    // of a player without spells.
    StartAt("base_at_enchanter");
    while (const SItem* item = Player().GetInventoryItem(0)) Player().RemoveFromInventory(*item);
    Player().RemoveMoney(Player().GetMoney());
    for (const SSpell& spell : Game().content.spells) Player().ForgetSpell(spell.name.GetText());
  }

  SItem& Give(std::string_view type) {
    return *Player().AddItems(*Game().content.itemTypes.FindType(type), 1);
  }
  SItem& GiveWand(int charges) {
    SItem& wand = Give("base_wand_frost");
    wand.value = static_cast<uint16_t>(charges);
    return wand;
  }
  // The player must still stand where SetUp put him. The two frames let the effect of the key
  // reach the screen before the word is tapped.
  void AskEnchanter() {
    Play(Key::Use);
    Frames(2);
    TapText("Enchant");
  }
  // The skill sets how much storage the spell can fill: 30 gives 90 in the tests below.
  void Cast(std::string_view spell, int skill) {
    Player().ExecuteSpell(spell, skill);
    Settle();
  }
  void Choose(std::string_view item) {
    TapText(item);
    Tap(kOkId);
  }
  // Takes the entry with the values the editor starts with; tests that need others work its
  // buttons themselves.
  void AddEntry(std::string_view kind) {
    TapText("Add");
    TapText(kind);
    Tap(kOkId);
  }
  // The cast is unchecked, so an entry editor must be the front dialog. The result is the entry
  // still being edited, before OK puts it in the list.
  const SEffect& Entry() { return static_cast<EntryEditor&>(Front()).Entry(); }
  // The control must be on the front layout and be a list: a null pointer would be dereferenced
  // here.
  SDialogListCtrl& List(int id) { return static_cast<SDialogListCtrl&>(*Control(id)); }
  bool IsOpen(Layout layout) { return Front().LayoutId() == layout; }
};

TEST_F(EnchantingTest, EnchanterIsPaidOnceAndAWornRingWorksAtOnceAndAfterLoading) {
  SItem& ring = Give("base_ring_silver");
  Give("base_weap_dagger");
  Player().SetEquipmentSlot(ring);
  const int block = Player().GetSkill(Skill::Block);
  // The work is valued at 200, which at 12 tenths costs 240, so 239 is one short. The 6 added
  // later make 245 and leave 5.
  Player().AddMoney(239);
  AskEnchanter();
  EXPECT_TRUE(Shows("Mistress Ilex can enchant items up to 120 storage."));
  Choose("Silver ring");
  TapText("Add");
  // The editor starts with Block at 1, and one step makes it the 2 checked below.
  Tap(kOneMore);
  Tap(kOkId);
  // The first number is the storage still free: the entry takes 30 of 120.
  EXPECT_TRUE(Shows("90/120"));

  // A payment that fails keeps the dialog and its entry, so OK can be tapped again once there is
  // enough gold.
  Tap(kOkId);
  EXPECT_TRUE(Shows("You don't have enough gold."));
  EXPECT_FALSE(ring.effects);
  TapText("Ok");
  Player().AddMoney(6);
  Tap(kOkId);
  EXPECT_TRUE(Shows("You pay 240 gold."));
  TapText("Ok");

  EXPECT_EQ(Player().GetMoney(), 5);
  EXPECT_EQ(ring.effects->value, 200);
  EXPECT_EQ(Player().GetSkill(Skill::Block), block + 2);
  // The enchanted ring has left the list, and the description has passed to the dagger.
  EXPECT_EQ(List(kItems).RowCount(), 1);
  EXPECT_THAT(TextOf(kDescription), HasSubstr("Dagger"));
  Tap(SDialogEnchantItem::kClose);
  EXPECT_TRUE(IsOpen(Layout::Interior));
  Tap(kLeave);
  Settle();
  SaveAndReload();
  // Loading must apply the worn ring once: a lost bonus would give block, a doubled one block + 4.
  EXPECT_EQ(Player().GetSkill(Skill::Block), block + 2);
}

TEST_F(EnchantingTest, RefusedCancelledAndEmptyWorkCostsAndChangesNothing) {
  const SItem& dagger = Give("base_weap_dagger");
  Player().AddMoney(5000);
  AskEnchanter();
  Choose("Dagger");
  AddEntry("Fortify hp");
  AddEntry("Fortify unholy");
  // Clashing entries may stand together in the list; it is this OK that refuses them.
  Tap(kOkId);
  EXPECT_TRUE(Shows("cannot contain both fortify hp and fortify unholy"));
  TapText("Ok");
  AddEntry("Fortify attribute");
  // The list may also overrun the storage for a while: the three entries need 45 of the dagger's
  // 30, which leaves -15.
  EXPECT_TRUE(Shows("-15/30"));
  Tap(kOkId);
  EXPECT_TRUE(Shows("There isn't enough available storage"));
  TapText("Ok");
  Tap(kCancelId);

  // Cancel went back to the items with the dagger still selected. Opening it again starts without
  // entries, so all 30 are free.
  Tap(kOkId);
  EXPECT_TRUE(Shows("30/30"));
  // With no entries, the key, Modify and Remove have nothing to act on, and OK goes back to the
  // items without taking gold.
  Press(Key::Back);
  TapText("Modify");
  TapText("Remove");
  Tap(kOkId);
  EXPECT_TRUE(IsOpen(Layout::EnchantItemChoice));
  EXPECT_FALSE(dagger.effects);
  EXPECT_EQ(Player().GetMoney(), 5000);
}

TEST_F(EnchantingTest, SpellEnchantsOneItemFreeAndModifiedEntriesKeepTheirPlace) {
  const SItem& ring = Give("base_ring_silver");
  Cast("base_spellenchant", 30);
  EXPECT_TRUE(Shows("You can enchant items up to 90 storage."));
  Choose("Silver ring");
  EXPECT_FALSE(Shows("Price:"));
  for (const char* kind : {"Fortify attribute", "Fortify hp", "Fortify mana"}) AddEntry(kind);
  // This takes out the attribute entry, the first one added; hp and mana remain.
  TapText("Remove");

  TapText("Modify");
  EXPECT_TRUE(Shows("Available enchant storage: | 80"));
  Tap(kOneMore);
  Tap(kOkId);
  TapText("Modify");
  // Cancel must drop this step, or hp would end at 12 instead of 2.
  Tap(kTenMore);
  Tap(kCancelId);
  TapText("Add");
  Tap(kCancelId);
  EXPECT_EQ(List(kEntries).RowCount(), 2);
  Tap(kOkId);
  TapText("Ok");

  // The spell ends after one item, whereas the enchanter returns to her list.
  EXPECT_TRUE(IsOpen(Layout::Game));
  // Builds a complete effect, because the entries are compared whole and in order: the modified hp
  // entry must still come before mana.
  const auto constant = [](EffectKind kind, int16_t magnitude) {
    return SEffect{
        .kind = kind, .magnitude = magnitude, .useClass = UseClass::Constant, .text = {}};
  };
  EXPECT_THAT(ring.effects->effects, ElementsAre(constant(EffectKind::FortifyHp, 2),
                                                 constant(EffectKind::FortifyMana, 1)));
}

TEST_F(EnchantingTest, WeaponEntryIsAlwaysWhatTheEditorShows) {
  Give("base_weap_longsword");
  AskEnchanter();
  Choose("Long sword");
  TapText("Add");
  EXPECT_TRUE(Shows("Needed enchant storage: | 15"));
  Tap(kTargetsDown);
  // Turning the page also moves the choice to the page's first row. The index is one above the
  // row, so a value over 1 proves that the page really turned.
  EXPECT_EQ(Entry().index, List(kTargets).TopRow() + 1);
  EXPECT_GT(Entry().index, 1);

  Tap(kStrike);
  EXPECT_EQ(Entry().kind, EffectKind::DamageBase);
  // The index chosen for the skill must not survive the change of kind.
  EXPECT_EQ(Entry().index, 0);
  EXPECT_TRUE(Shows("Needed enchant storage: | 56"));
  // Each row's key has to name a base monster type, and people are not offered as targets.
  for (const SDialogListItem& row : List(kTargets).Rows()) {
    EXPECT_NE(Game().content.monsterTypes.FindBaseType(row.key)->kind, MonsterKind::Person);
  }
  Tap(kTenMore);
  EXPECT_EQ(Entry().magnitude, 11);
  TapText("Poison");
  // Poison has neither a value nor a target, so the 11 set just before must fall back to 1 along
  // with the controls.
  EXPECT_FALSE(Control(kValue) || Control(kTenMore) || Control(kTargets));
  EXPECT_EQ(Entry().magnitude, 1);
  EXPECT_EQ(Entry().text, "");
  TapText("Constant");
  EXPECT_EQ(Entry().kind, EffectKind::FortifySkill);
}

TEST_F(EnchantingTest, ValueCarriesOverWithinEachKindsRange) {
  Give("base_ring_silver");
  AskEnchanter();
  Choose("Silver ring");
  TapText("Add");
  EXPECT_FALSE(Control(kStrike));
  TapText("Fortify hp");
  for (int row = 0; row < 4; ++row) Press(Key::Back);
  ASSERT_EQ(Entry().kind, EffectKind::ResistPoison);
  Tap(kTenMore);
  Tap(kTenMore);
  EXPECT_EQ(TextOf(kValue), "21");
  // Resistance is stored 100 above what is shown: 1 + 10 + 10 reads 21 and is kept as 121.
  EXPECT_EQ(Entry().magnitude, 121);
  Press(Key::Forward);
  EXPECT_EQ(Entry().kind, EffectKind::FortifyAc);
  // Armour class stops at 10, so the value carried over is cut to that and the button for more is
  // off. Ten less would be 0, which is raised to the minimum of 1.
  EXPECT_EQ(Entry().magnitude, 10);
  EXPECT_FALSE(Control(kTenMore)->IsEnabled());
  Tap(kTenLess);
  EXPECT_EQ(Entry().magnitude, 1);
}

TEST_F(EnchantingTest, EmptyWandTakesOneKnownSpellWithItsCharges) {
  const SItem& wand = Give("base_wand_empty");
  Player().AddMoney(1000);
  ASSERT_FALSE(Player().KnowsAnySpell());
  AskEnchanter();
  Choose("Empty wand");
  EXPECT_TRUE(Shows("You don't know any spells"));
  TapText("Ok");

  Player().LearnSpell("base_spellfrostbite");
  Player().LearnSpell("base_spellcurepoison");
  Tap(kOkId);
  TapText("Add");
  // The editor starts on this spell although it was learned last. It has no skill to set, so that
  // control is missing.
  EXPECT_EQ(Entry().text, "base_spellcurepoison");
  EXPECT_FALSE(Control(kSkill));
  TapText("Frostbite");
  // From 1 each, two single steps give 3 charges and two steps of ten give skill 21.
  for (const int button : {kChargeMore, kChargeMore, kSkillTenMore, kSkillTenMore}) Tap(button);
  EXPECT_TRUE(Shows("Needed enchant storage: | 15"));
  Tap(kOkId);
  TapText("Add");
  EXPECT_TRUE(Shows("A wand cannot contain more than one spell."));
  TapText("Ok");
  Tap(kOkId);
  TapText("Ok");

  EXPECT_EQ(wand.value, 3);
  EXPECT_EQ(wand.effects->GetAt(0).magnitudePerLevel, 21);
  EXPECT_EQ(wand.GetName(Game().content), "Wand of Frostbite");
  EXPECT_EQ(List(kItems).RowCount(), 0);
}

TEST_F(EnchantingTest, ScrollHasNoChargesAndABookTakesNoEntries) {
  const SItem& scroll = Give("base_scrblank");
  SItemType& book = AddSampleItem(Game().content, "Tome", "spellbook1", ItemCategory::Book);
  book.enchantCapacity = 50;
  Player().AddItems(book, 1);
  Player().LearnSpell("base_spellspark");
  Cast("base_spellenchant", 30);
  Choose(book.displayName);
  TapText("Add");
  // Add must open no editor for a book, even one with storage to fill.
  EXPECT_TRUE(IsOpen(Layout::Enchant));
  Tap(kCancelId);

  Cast("base_spellenchant", 30);
  Choose("Blank scroll");
  TapText("Add");
  EXPECT_FALSE(Control(kCharges));
  Tap(kOkId);
  Tap(kOkId);
  EXPECT_EQ(scroll.GetName(Game().content), "Scroll of Spark");
}

TEST_F(EnchantingTest, EnchanterRechargesForTheMissingCharges) {
  Give("base_weap_dagger");
  const SItem& wand = GiveWand(3);
  // The full wand's spell is worth 120, three charges 36; the rest at 12 tenths is 100.
  Player().AddMoney(99);
  // The missing part is worth 120 - 36 = 84, and 84 * 12 / 10 = 100.8 is rounded down. With 99
  // gold the player is one short.
  AskEnchanter();
  Choose("Wand of Frostbite");
  EXPECT_TRUE(Shows("3/10 charges"));
  Tap(kOkId);
  EXPECT_TRUE(Shows("You don't have enough gold."));
  EXPECT_EQ(wand.value, 3);
  TapText("Ok");

  Player().AddMoney(1);
  Tap(kOkId);
  EXPECT_TRUE(Shows("You pay 100"));
  TapText("Ok");
  EXPECT_EQ(wand.value, 10);
  EXPECT_EQ(Player().GetMoney(), 0);
  // The full wand has left the list; the dagger stays.
  EXPECT_EQ(List(kItems).RowCount(), 1);
}

TEST_F(EnchantingTest, WandOfRechargingIsRefusedByEnchanterAndSpell) {
  Give("base_weap_dagger");
  SItem& wand = GiveWand(1);
  wand.effects = wand.type->effects;
  // The wand now casts the recharging spell itself, which is what bars it. Its name follows the
  // spell, so it is read after this change.
  wand.effects->GetAt(0).text = "base_spellrecharge";
  const std::string name = wand.GetName(Game().content);
  Player().AddMoney(5000);

  Cast("base_spellrecharge", 30);
  Choose(name);
  EXPECT_TRUE(Shows("The wand cannot be recharged"));
  Answer("Ok");
  AskEnchanter();
  Choose(name);
  Tap(kOkId);
  EXPECT_TRUE(Shows("The wand cannot be recharged."));
  EXPECT_EQ(wand.value, 1);
  EXPECT_EQ(Player().GetMoney(), 5000);
}

TEST_F(EnchantingTest, BothSpellsRechargeFreeAndAnEmptyListTakesNothing) {
  Give("base_weap_dagger");
  SItem& wand = GiveWand(0);
  for (const char* spell : {"base_spellenchant", "base_spellrecharge"}) {
    // The first spell filled the wand, so it is emptied again for the second.
    wand.value = 0;
    Cast(spell, 30);
    Choose("Wand of Frostbite");
    Answer("Ok");
    EXPECT_EQ(wand.value, 10) << spell;
    EXPECT_TRUE(IsOpen(Layout::Game));
  }

  Cast("base_spellrecharge", 30);
  // The wand is full and the dagger has no charges, so nothing is listed. Neither the key nor OK
  // may then choose anything or close the dialog.
  EXPECT_EQ(List(kItems).RowCount(), 0);
  Press(Key::Back);
  Tap(kOkId);
  EXPECT_TRUE(IsOpen(Layout::EnchantItemChoice));
}

TEST_F(EnchantingTest, TurningThePageDescribesTheItemThatOkTakes) {
  // Charges run from 0 to 9, so every wand lacks some and is listed. List rows and pack positions
  // therefore agree, which the lookup by TopRow below relies on.
  for (int count = 0; count < 40; ++count) GiveWand(count % 10);
  Cast("base_spellrecharge", 30);
  Tap(kItemsDown);
  const SItem& wand = *Player().GetInventoryItem(List(kItems).TopRow());
  EXPECT_THAT(TextOf(kDescription), HasSubstr("(" + std::to_string(wand.value) + "/10 charges)"));
  Tap(kOkId);
  EXPECT_EQ(wand.value, 10);
}

}  // namespace
