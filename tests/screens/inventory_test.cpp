/*
 * Tests the inventory screen: the grid of items, the worn equipment, the journal, the character
 * sheet and the saved view. The fixture supplies a chest and opens the screen either as a bag,
 * showing the pack first, or as a container, showing the chest first. Tests define their own item
 * types, tap controls and then read the player, the chest and the texts. Two long tests handle
 * items at random and compare the contents of both containers after every step. The view's record
 * is tested apart from any screen.
 */
#include <random>
#include <set>

#include "app/app.h"
#include "core/layouts/control_ids.h"
#include "game/game_components.h"
#include "game/panel/game_panel.h"
#include "game/widgets/items_ctrl.h"
#include "game/widgets/player_equip_ctrl.h"
#include "screens/character/inventory/inventory_view.h"
#include "screens/pack_test.h"

namespace {

using testing::HasSubstr;

constexpr int kGold = ItemsControls::kGold;
constexpr int kGrid = ItemsControls::kGrid;
constexpr int kTake = ItemsControls::kTake;
constexpr int kDrop = ItemsControls::kDrop;
constexpr int kFigure = ItemsControls::kEquipment;
constexpr int kUse = ItemsControls::kUse;
constexpr int kWeaponsFilter = ItemsControls::kFilter[1];
constexpr int kBooksFilter = ItemsControls::kFilter[4];
constexpr int kMagicFilter = ItemsControls::kFilter[7];
constexpr int kNextPage = ItemsControls::kNext;
constexpr int kPreviousPage = ItemsControls::kPrevious;
constexpr int kShowEquipment = ItemsControls::kShowEquipment;
constexpr int kItemsTab = ItemsControls::kTab[0];
constexpr int kSheetTab = ItemsControls::kTab[1];
constexpr int kJournalTab = ItemsControls::kTab[2];
constexpr int kSpellsTab = ItemsControls::kTab[3];
constexpr int kMainMenu = ItemsControls::kMenu;
constexpr int kRename = SheetMainControls::kRename;
constexpr int kStrengthPlus = SheetMainControls::kPlus[0];
constexpr int kFirstSkillPlus = SheetSkillsControls::kPlus[0];

// What the random handling presses besides taking and dropping.
constexpr Key kHandlingKeys[] = {Key::Use, Key::TurnLeft, Key::TurnRight, Key::Back};

// The player starts with an empty pack, beside a chest of the test's own.
class InventoryTest : public PackTest {
 protected:
  // A short sword can be worn in either hand, which the tests of wielding rely on.
  SItemType& DefineDagger() {
    return Define("Dagger", ItemCategory::Weapon, WeaponType::ShortSword);
  }
  // The parameters have to be set before the switch, as the screen takes its mode and container
  // from them on entering. The frame afterwards brings up the controls that the tests look for. A
  // null container is allowed and means that there is nothing to exchange with.
  void Open(InventoryParams::Mode mode, SItemContainer* container) {
    Screen().SetStaySuspended(true);
    Screen().SetParams(InventoryParams{mode, container});
    App().States().SwitchState(StateCode::Inventory);
    Frames(1);
  }
  void OpenBag() { Open(InventoryParams::Mode::Bag, &chest_); }
  void OpenChest() { Open(InventoryParams::Mode::Container, &chest_); }
  // Valid only while the inventory itself is in front: under a question or in the alchemy dialog
  // there is no grid, and Control gives null.
  SItemsCtrl& Grid() { return static_cast<SItemsCtrl&>(*Control(kGrid)); }
  void TapCell(int index) { TapAt(Grid().CellRect(index).Centre()); }
  // A tap on the mark wears or takes off the item, while a tap on the cell selects it.
  void TapMark(int index) { TapAt(Grid().MarkRect(index).Centre()); }
  SItemContainer& Pack() { return Player().GetInventory(); }

  SItemContainer chest_;
};

TEST_F(InventoryTest, TakingMovesItemsOneByOneAndMoneyIntoThePurse) {
  chest_.AddItems(&DefineDagger(), 2, Game().random);
  chest_.AddItems(&Define("Coins", ItemCategory::Money), 1, Game().random);
  const int gold = Player().GetMoney();
  OpenChest();
  EXPECT_EQ(Control(kUse), nullptr);

  // One tap takes one dagger of the two, so the pack weighs 1.5. The second dagger and the coins
  // follow, and the fourth tap finds the chest empty and must change nothing.
  Tap(kTake);
  EXPECT_TRUE(Shows("You have taken an item of Dagger."));
  EXPECT_THAT(TextOf(kGold), HasSubstr("Pack: 1.5/"));
  // Long enough for the message to give way to the item's description.
  Wait(3100);
  EXPECT_TRUE(Shows("Weight: 1.5")) << "the description comes back";

  Tap(kTake);
  Tap(kTake);
  EXPECT_TRUE(Shows("You have taken 25 gold."));
  Tap(kTake);
  EXPECT_EQ(Player().GetMoney(), gold + 25);
  EXPECT_EQ(Pack().GetCount(), 2);
  EXPECT_TRUE(chest_.IsEmpty());
}

TEST_F(InventoryTest, DroppingFromAStackLeavesTheWornOneAlone) {
  const SItemType& dagger = DefineDagger();
  SItem& worn = *Player().AddItems(dagger, 1);
  Player().SetEquipmentSlot(worn);
  // Added one at a time, so that the test can tell the spare dagger from the worn one by its
  // address.
  const SItem& spare = *Player().AddItems(dagger, 1);
  Player().AddItems(dagger, 1);
  OpenBag();
  Grid().SelectItem(spare);
  // Two drops take the spare and the third dagger. Only the third drop, with nothing else left of
  // the stack, reaches the worn one and empties the hand.
  Tap(kDrop);
  Tap(kDrop);
  EXPECT_EQ(chest_.GetCount(), 2);
  EXPECT_EQ(Player().GetFirstHandItem(), &worn);

  Tap(kDrop);
  EXPECT_EQ(Player().GetFirstHandItem(), nullptr);
  EXPECT_EQ(Control(kUse), nullptr);
}

TEST_F(InventoryTest, WithoutAContainerNothingMoves) {
  Player().AddItems(DefineDagger(), 1);
  Open(InventoryParams::Mode::Container, nullptr);
  EXPECT_FALSE(Control(kTake)->IsEnabled());
  EXPECT_FALSE(Control(kDrop)->IsEnabled());
  // Container mode would show the chest, but without one the pack is shown, so Use wields the
  // dagger instead of taking something.
  Press(Key::Use);
  EXPECT_NE(Player().GetFirstHandItem(), nullptr) << "it is the pack that is shown";
}

TEST_F(InventoryTest, OnlyAQuickSecondTapTakes) {
  chest_.AddItems(&DefineDagger(), 5, Game().random);
  OpenChest();
  Press(Key::TurnLeft);
  Press(Key::TurnLeft);
  // Taps 500 apart stay single, so all 5 daggers remain. The next tap follows the last at once and
  // takes one, leaving 4, and two quick presses of Use leave 3.
  Wait(500);
  TapCell(0);
  Wait(500);
  TapCell(0);
  EXPECT_EQ(chest_.GetCount(), 5);
  TapCell(0);
  EXPECT_EQ(chest_.GetCount(), 4);
  Press(Key::Use);
  Press(Key::Use);
  EXPECT_EQ(chest_.GetCount(), 3);
  Press(Key::TurnRight);
  Wait(100);
  TapCell(0);
  EXPECT_EQ(chest_.GetCount(), 3) << "a move is no first tap";
}

TEST_F(InventoryTest, ArrowsFollowTheKeysAndAShrinkingGrid) {
  // The letters A to Y make 25 items, one more than the 24 cells of a page.
  for (char letter = 'A'; letter <= 'Y'; ++letter) {
    Player().AddItems(Define(std::string(1, letter), ItemCategory::Gem), 1);
  }
  OpenBag();
  EXPECT_TRUE(Control(kNextPage)->IsEnabled());
  // Four moves reach the item on the second page, at index 24, and the arrows must follow although
  // they were not tapped.
  for (int i = 0; i < 4; ++i) Press(Key::Back);
  EXPECT_EQ(Grid().Selection(), 24);
  EXPECT_FALSE(Control(kNextPage)->IsEnabled());
  Tap(kPreviousPage);
  EXPECT_EQ(Grid().Selection(), 0);
  Tap(kNextPage);
  // The drop leaves 24 items, so the last index falls from 24 to 23 and everything fits on one
  // page, which disables both arrows.
  Tap(kDrop);
  EXPECT_EQ(Grid().Selection(), 23);
  EXPECT_EQ(Grid().FirstVisible(), 0);
  EXPECT_FALSE(Control(kNextPage)->IsEnabled());
  EXPECT_FALSE(Control(kPreviousPage)->IsEnabled());
}

TEST_F(InventoryTest, ThirdDaggerAsksForTheHand) {
  Player().AddItems(DefineDagger(), 2);
  const SItem* knife =
      Player().AddItems(Define("Knife", ItemCategory::Weapon, WeaponType::ShortSword), 1);
  OpenBag();
  TapMark(0);
  EXPECT_TRUE(Shows("You have wielded an item of Dagger."));
  // Wielding may change the order of the cells, so the dagger that is still free is looked up
  // before its mark is tapped.
  TapMark(Grid().Cells()[0].mark == EquipMark::Equipped ? 1 : 0);
  // Both hands are full now, so the knife cannot be given one without asking.
  TapMark(2);
  EXPECT_TRUE(Shows("On left or right hand?"));
  TapText("Left");
  EXPECT_TRUE(Shows("in your left hand."));
  EXPECT_EQ(Player().GetEquipped(EquipSlot::OffHand), knife);
}

TEST_F(InventoryTest, FigureLeadsToTheWornItemAndTheViewOutlastsTheVisit) {
  Player().AddItems(DefineDagger(), 1);
  Player().AddItems(Define("Buckler", ItemCategory::LightArmor, ArmorType::Shield), 1);
  SItem& helm = *Player().AddItems(Define("Cap", ItemCategory::LightArmor, ArmorType::Helm), 1);
  Player().SetEquipmentSlot(helm);
  OpenBag();
  Tap(kShowEquipment);
  TapAt(static_cast<SPlayerEquipCtrl*>(Control(kFigure))->SlotRect(EquipSlot::Helm).Centre());
  // The slot on the figure leads to the armour filter: the cap and the buckler are listed, the
  // dagger is not.
  EXPECT_EQ(Grid().CellCount(), 2);
  EXPECT_EQ(&Grid().SelectedCell()->Item(), &helm);

  Press(Key::Cancel);
  chest_.AddItems(&Define("Pearl", ItemCategory::Gem), 1, Game().random);
  OpenChest();
  EXPECT_EQ(Control(kFigure), nullptr);
  EXPECT_TRUE(Shows("Weight:"));
  // With the chest in view, this tap only turns to the pack. All three items are still there, and
  // the figure chosen on the earlier visit is back.
  Tap(kDrop);
  EXPECT_NE(Control(kFigure), nullptr);
  EXPECT_EQ(Grid().CellCount(), 3);
}

TEST_F(InventoryTest, FiltersAreEnabledByCategory) {
  Player().AddItems(DefineDagger(), 1);
  Player().AddItems(Define("Tome", ItemCategory::Magic, MagicType::Spellbook), 1);
  OpenBag();
  // A spellbook belongs to the magic items, so it enables their filter and not that of the books.
  EXPECT_FALSE(Control(kBooksFilter)->IsEnabled());
  EXPECT_TRUE(Control(kMagicFilter)->IsEnabled());
  Tap(kWeaponsFilter);
  EXPECT_EQ(Grid().CellCount(), 1);
  // A tap on the tab that is already open drops the filter.
  Tap(kItemsTab);
  EXPECT_EQ(Grid().CellCount(), 2);
}

TEST_F(InventoryTest, UseKeyReadsASkillBook) {
  SItemType& book = Define("On Shields", ItemCategory::Book, BookType::Book);
  // The effect's index names the skill and its magnitude is added to it.
  book.effects = SEffectList{{{.magnitude = 2, .index = static_cast<uint8_t>(Skill::Stealth)}}};
  Player().AddItems(book, 1);
  const int skill = Player().GetSkill(Skill::Stealth);
  OpenBag();
  Press(Key::Use);
  EXPECT_TRUE(Shows("Your Stealth skill has been increased by 2."));
  EXPECT_EQ(Player().GetSkill(Skill::Stealth), skill + 2);
}

TEST_F(InventoryTest, ClosingWarnsOfAHeavyLoadButTheMainMenuDoesNot) {
  // A dagger weighs 150, shown as 1.5, and one more than fits is added: a capacity of 9000 gives
  // 60 + 1 daggers, which weigh 9150.
  Player().AddItems(DefineDagger(), Player().GetCarryCapacity() / 150 + 1);
  OpenBag();
  Tap(kMainMenu);
  ChooseFromMenu("Continue game");
  // The way through the main menu must bring no message; the same load does bring one when the
  // inventory is closed with Cancel.
  EXPECT_EQ(DismissMessages(), "");
  ASSERT_TRUE(IsAt(StateCode::Game));
  OpenBag();
  Press(Key::Cancel);
  EXPECT_THAT(DismissMessages(), HasSubstr("You carry too much"));
}

TEST_F(InventoryTest, RandomHandlingNeitherLosesNorCopiesItems) {
  const SItemType* types[] = {&DefineDagger(),
                              &Define("Bow", ItemCategory::Weapon, WeaponType::LongBow),
                              &Define("Shield", ItemCategory::LightArmor, ArmorType::Shield),
                              &Define("Ring", ItemCategory::Accessory, AccessoryType::Ring)};
  for (const SItemType* type : types) {
    Player().AddItems(*type, 3);
    chest_.AddItems(type, 2, Game().random);
  }
  // Items are compared by address. A multiset keeps duplicates, so an item held in both containers
  // at once is noticed as well as a lost one.
  const auto allItems = [this] {
    std::multiset<const SItem*> items;
    for (const SItem& item : Pack()) items.insert(&item);
    for (const SItem& item : chest_) items.insert(&item);
    return items;
  };
  const auto before = allItems();
  OpenBag();

  // The generator is left at its default seed, so each run takes the same steps and a failing step
  // number can be found again.
  std::minstd_rand dice;
  for (int step = 0; step < 300; ++step) {
    const size_t roll = dice() % 8;
    // Without a grid the question about the hand is in front and has to be answered first.
    // Otherwise rolls 0 to 3 press a key, 4 and 6 drop, and 5 and 7 take.
    if (!Control(kGrid)) {
      TapText(roll % 2 ? "Left" : "Right");
    } else if (roll < std::size(kHandlingKeys)) {
      Press(kHandlingKeys[roll]);
    } else {
      Tap(roll % 2 ? kTake : kDrop);
    }
    ASSERT_EQ(allItems(), before) << "step " << step;
    for (const EquipSlot slot : kAllEquipSlots) {
      const SItem* worn = Player().GetEquipped(slot);
      // Whatever is worn must also lie in the pack, so dropping an item has to take it off.
      ASSERT_TRUE(!worn || Pack().IndexOf(worn) >= 0) << "step " << step;
    }
  }
}

// Each brew takes one Sage and one Mint and makes one potion, whatever else has been moved.
TEST_F(InventoryTest, BrewingAmongRandomHandlingSpendsOnlyWhatThePotionsNeed) {
  constexpr int kPotionList = AlchemyControls::kList;
  // Mostly forward, so that both slots fill before OK comes up.
  constexpr int kAlchemyTaps[] = {AlchemyControls::kPrevious[1],
                                  AlchemyControls::kPrevious[2],
                                  AlchemyControls::kNext[1],
                                  AlchemyControls::kNext[1],
                                  AlchemyControls::kNext[2],
                                  AlchemyControls::kNext[2],
                                  kOkId,
                                  kOkId,
                                  kOkId,
                                  kCancelId};
  for (const char* name : {"Sage", "Mint"}) {
    SItemType& plant = Define(name, ItemCategory::Ingredient);
    // Both plants carry both effects, so one Sage and one Mint can make either potion.
    plant.effects = SEffectList{{{EffectKind::Dispel}, {EffectKind::CureParalysis}}};
    Player().AddItems(plant, 4);
    chest_.AddItems(&plant, 2, Game().random);
  }
  for (const auto& [potion, from] :
       {std::pair{"calm", EffectKind::Dispel}, {"vigour", EffectKind::CureParalysis}}) {
    // The potion's type has to exist under the name that the recipe gives as its result.
    Define(potion, ItemCategory::Potion);
    Game().content.recipes.Insert(
        SPotionRecipe{.name = SName(potion), .slots = {{{from}, {from}}}, .resultName = potion});
  }
  // ChangeSkill adds to the skill, so the difference is passed: from 12 it takes 18 to reach 30.
  Player().ChangeSkill(Skill::Alchemy, 30 - Player().GetSkill(Skill::Alchemy));
  const SItem& mortar = *Player().AddItems(Define("Mortar", ItemCategory::Alchemy), 1);
  Player().AddItems(DefineDagger(), 2);
  chest_.AddItems(&Define("Ring", ItemCategory::Accessory, AccessoryType::Ring), 2, Game().random);

  // Ingredients are used up and potions made, so these are only counted. Everything else must stay
  // the very same items.
  struct Census {
    std::multiset<const SItem*> kept;
    int ingredients = 0;
    int potions = 0;
  };
  const auto count = [this] {
    Census census;
    for (const SItemContainer* container : {&Pack(), static_cast<SItemContainer*>(&chest_)}) {
      for (const SItem& item : *container) {
        if (item.type->Is(ItemCategory::Ingredient)) {
          ++census.ingredients;
        } else if (item.type->Is(ItemCategory::Potion)) {
          ++census.potions;
        } else {
          census.kept.insert(&item);
        }
      }
    }
    return census;
  };
  const Census before = count();
  OpenBag();

  std::minstd_rand dice;
  for (int step = 0; step < 400; ++step) {
    const size_t roll = dice() % std::size(kAlchemyTaps);
    // The alchemy dialog is asked for first, because it has no grid either and would be mistaken
    // for a question.
    if (Control(kPotionList)) {
      Tap(kAlchemyTaps[roll]);
    } else if (!Control(kGrid)) {
      // Besides the question about the hand a plain message may be up, which only Ok closes.
      TapText(Shows("On left or right hand?") ? (roll % 2 ? "Left" : "Right") : "Ok");
    } else if (roll < std::size(kHandlingKeys)) {
      Press(kHandlingKeys[roll]);
    } else if (roll < 6) {
      // Roll 4 drops and roll 5 takes. Rolls 6 to 9 use the mortar, unless it lies in the chest at
      // the time.
      Tap(roll % 2 ? kTake : kDrop);
    } else if (Pack().IndexOf(&mortar) >= 0) {
      // Returning to the items tab removes any filter that would hide the mortar from SelectItem.
      Tap(kItemsTab);
      Grid().SelectItem(mortar);
      Press(Key::Use);
    }
    const Census now = count();
    ASSERT_EQ(now.kept, before.kept) << "step " << step;
    // There are 2 * (4 + 2) = 12 ingredients to begin with. After one brew 10 are left, and 12 -
    // 10 is twice the one potion.
    ASSERT_EQ(before.ingredients - now.ingredients, 2 * now.potions) << "step " << step;
  }
  // Without a single brew the equation above would hold as 0 = 0 and prove nothing.
  EXPECT_GT(count().potions, 0);
}

TEST_F(GameTest, ItemDroppedFromTheBagStillLiesThereAfterLoading) {
  StartGame();
  const int carried = Player().GetInventory().GetCount();
  Tap(GamePanel::kPortraitId);
  Tap(kDrop);
  // The figure is turned on before saving, so its presence after loading shows that the view is
  // kept in the saved game.
  Tap(kShowEquipment);
  Press(Key::Cancel);
  SaveAndReload();
  EXPECT_EQ(Player().GetInventory().GetCount(), carried - 1);

  Tap(GamePanel::kPortraitId);
  EXPECT_NE(Control(kFigure), nullptr);
  Tap(kTake);
  Tap(kTake);
  EXPECT_EQ(Player().GetInventory().GetCount(), carried);
}

TEST_F(InventoryTest, JournalFiltersQuestsAndKeysDescribeThem) {
  for (const std::string name : {"Lantern", "Cellar", "Debt"}) {
    Game().content.quests.Insert(SQuest{SName(name), name, "About the " + name});
    Player().AddQuest(name);
  }
  // Two quests are solved and Lantern stays open, so the filter has something to hide and the key
  // has a second quest to move to.
  Player().SetQuestState("Cellar", QuestOutcome::Solved);
  Player().SetQuestState("Debt", QuestOutcome::Solved);
  OpenBag();
  Tap(kJournalTab);
  TapText("Solved");
  EXPECT_TRUE(Shows("About the Cellar"));
  EXPECT_FALSE(Shows("Lantern"));
  Press(Key::Back);
  EXPECT_TRUE(Shows("About the Debt"));
  TapText("Failed");
  // An empty list must also clear the description of the quest shown before.
  EXPECT_FALSE(Shows("About"));
}

TEST_F(InventoryTest, EmptyListOfMagicItemsDescribesNothing) {
  Player().AddItems(DefineDagger(), 1);
  OpenBag();
  Tap(kSpellsTab);
  Tap(SpellsControls::kSchool[6]);
  // A key pressed in the empty list must neither fail nor bring back the dagger described on the
  // items tab.
  Press(Key::Back);
  EXPECT_TRUE(Shows("Magic items"));
  EXPECT_FALSE(Shows("Dagger"));
}

TEST_F(InventoryTest, RaisesCanBeUndoneUntilTheTabIsLeft) {
  // Exactly the experience for the next level, which gives the points spent below.
  Player().AddXp(static_cast<int>(Player().GetNextLevelXp()));
  const int strength = Player().GetAttribute(Attribute::Strength);
  OpenBag();
  Tap(kSheetTab);
  const std::string load = TextOf(kGold);
  Tap(kStrengthPlus);
  Tap(kStrengthPlus);
  // Two raises leave no plus button. Undo then takes back both at once and not just the last.
  EXPECT_EQ(Control(kStrengthPlus), nullptr);
  EXPECT_NE(TextOf(kGold), load) << "strength carries more";
  TapText("Undo");
  EXPECT_EQ(Player().GetAttribute(Attribute::Strength), strength);

  Tap(kStrengthPlus);
  // Leaving the tab settles the raise: on return there is nothing to undo and the strength stays
  // one higher.
  TapText("Skills");
  TapText("Main");
  EXPECT_FALSE(Shows("Undo"));
  EXPECT_EQ(Player().GetAttribute(Attribute::Strength), strength + 1);
}

TEST_F(InventoryTest, SkillAtItsLimitExplainsItself) {
  Player().AddXp(static_cast<int>(Player().GetNextLevelXp()));
  const Skill skill = Player().GetSkills().GetMajorSkills().front();
  // The attribute that governs the skill is lowered to 1, which puts the skill at its limit even
  // though there are points to spend.
  SetAttribute(Player(), Game().content.skills.GetAt(skill)->attribute, 1);
  const int points = Player().GetSkills().GetPoints();
  OpenBag();
  Tap(kSheetTab);
  TapText("Skills");
  Tap(kFirstSkillPlus);
  EXPECT_TRUE(Shows("You can't improve this skill."));
  // A refused raise must not cost a point.
  EXPECT_EQ(Player().GetSkills().GetPoints(), points);
}

TEST_F(InventoryTest, RenamingNeedsOk) {
  Player().SetName("Al");
  OpenBag();
  Tap(kSheetTab);
  // Cancelled first, then confirmed. If the cancelled letter were kept, the name would end as
  // Alff.
  for (const int answer : {kCancelId, kOkId}) {
    Tap(kRename);
    TapText("f");
    Tap(answer);
  }
  EXPECT_EQ(Player().GetName(), "Alf");
  EXPECT_TRUE(Shows("Alf"));
}

// A view and the record that it is saved as.
constexpr InventoryView kSavedView{
    InventoryPage::Sheet, InventoryPage::Spells, SheetTab::Effects,   false,
    ItemFilter::Other,    EffectFilter::All,     QuestFilter::Active, SpellSchool::MagicItems};
// The 36 bytes are nine words of four bytes, low byte first.
constexpr uint8_t kSavedRecord[] = {88, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 0, 0,
                                    0,  0, 8, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 7, 0, 0, 0};

// Serialize both reads and writes, depending on how the stream was opened. Whether the record was
// accepted is known only from the stream afterwards.
bool Read(std::span<const uint8_t> record, InventoryView& view) {
  SStream reader = SStream::OpenRead(record);
  view.Serialize(reader);
  return reader.Ok();
}

TEST(InventoryViewTest, IsSavedAsATagAndEightWords) {
  InventoryView view = kSavedView;
  SStream stream = SStream::OpenWrite();
  view.Serialize(stream);
  EXPECT_THAT(stream.GetBuffer(), testing::ElementsAreArray(kSavedRecord));
  InventoryView read;
  ASSERT_TRUE(Read(kSavedRecord, read));
  EXPECT_EQ(read.tab, SheetTab::Effects);
  EXPECT_EQ(read.school, SpellSchool::MagicItems);
}

// A record without its tag, cut short or naming a tab, filter or school that does not exist is
// refused whole, and nothing of it is taken.
TEST(InventoryViewTest, ADamagedRecordLeavesTheViewAsItWas) {
  struct Damage {
    size_t at;
    uint8_t byte;
  };
  // Offset 0 spoils the tag. The others are the low bytes of later words and raise a value by one,
  // from 4 to 5, 8 to 9 and 7 to 8, just past the last that exists.
  for (const auto [at, byte] : {Damage{0, 87}, {12, 5}, {20, 9}, {32, 8}}) {
    std::vector<uint8_t> record(std::begin(kSavedRecord), std::end(kSavedRecord));
    record[at] = byte;
    InventoryView view;
    EXPECT_FALSE(Read(record, view)) << "byte " << at;
    // The intact record differs from a new view in the three fields checked here, so a field taken
    // over before the refusal would show.
    EXPECT_EQ(view.tab, SheetTab::Main) << "byte " << at;
    EXPECT_EQ(view.school, SpellSchool::None) << "byte " << at;
    EXPECT_TRUE(view.showsInfo) << "byte " << at;
  }
  InventoryView view;
  // The first 20 bytes still contain the word for the tab, at 12 to 15, yet even that must not be
  // taken from a record that ends too soon.
  EXPECT_FALSE(Read(std::span(kSavedRecord).first(20), view));
  EXPECT_EQ(view.tab, SheetTab::Main);
}

}  // namespace
