/*
 * Plays the alchemy, repair and reading dialogs through keys, taps and shown texts. A test gives
 * the player items, selects one in the inventory grid and presses Use, then reads the outcome from
 * the dialog's texts, the pack and the items' condition. The fixtures for the three dialogs share
 * that way in and add their control ids and helpers. Skills, difficulties and conditions are
 * picked so that the expected results hold whatever the dice roll.
 */
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/layouts/control_ids.h"
#include "data/player/player.h"
#include "game/game_components.h"
#include "game/widgets/item_ctrl.h"
#include "game/widgets/items_ctrl.h"
#include "graphics/display/display.h"
#include "screens/pack_test.h"
#include "ui/skin/frames.h"
#include "ui/skin/interface_pictures.h"
#include "ui/skin/skin.h"
#include "ui/skin/standard_pictures.h"

namespace {

using testing::HasSubstr;
using testing::Not;

constexpr int kPortrait = GameControls::kFace;
constexpr int kGrid = ItemsControls::kGrid;

// The player starts with an empty pack.
class ItemUseTest : public PackTest {
 protected:
  void SetSkill(Skill skill, int value) {
    Player().ChangeSkill(skill, value - Player().GetSkill(skill));
  }
  SItemsCtrl& Grid() { return static_cast<SItemsCtrl&>(*Control(kGrid)); }
  void Use(const SItem& item) {
    // The grid is looked up as a control of the inventory, so that must be open before Grid() is
    // called.
    if (!IsAt(StateCode::Inventory)) Tap(kPortrait);
    Grid().SelectItem(item);
    Press(Key::Use);
  }
};

class AlchemyTest : public ItemUseTest {
 protected:
  static constexpr int kPotions = AlchemyControls::kList;
  // The first ingredient's controls are at index 1 of these arrays and the second's at index 2.
  static constexpr int kFirstPicture = AlchemyControls::kPicture[1];
  static constexpr int kFirstText = AlchemyControls::kText[1];
  static constexpr int kFirstPrevious = AlchemyControls::kPrevious[1];
  static constexpr int kFirstNext = AlchemyControls::kNext[1];
  static constexpr int kSecondText = AlchemyControls::kText[2];
  static constexpr int kSecondNext = AlchemyControls::kNext[2];

  // Both plants make two potions, and no recipe of the game's asks for what they hold.
  void SetUp() override {
    ItemUseTest::SetUp();
    // Sage is the scarcer, so two brews use it up and leave 3 - 2 = 1 Mint.
    for (const auto& [name, count] : {std::pair{"Sage", 2}, {"Mint", 3}}) {
      SItemType& plant = Define(name, ItemCategory::Ingredient);
      plant.effects = SEffectList{{{EffectKind::Dispel}, {EffectKind::CureParalysis}}};
      Player().AddItems(plant, count);
    }
    DefineRecipe("calm", EffectKind::Dispel, 15);
    DefineRecipe("vigour", EffectKind::CureParalysis, 0);
  }

  // Both slots ask for the same effect, and an ingredient counts once, so a potion takes one Sage
  // and one Mint.
  void DefineRecipe(const char* potion, EffectKind from, uint8_t difficulty) {
    Define(potion, ItemCategory::Potion);
    Game().content.recipes.Insert(SPotionRecipe{.name = SName(potion),
                                                .slots = {{{from}, {from}}},
                                                .resultName = potion,
                                                .difficulty = difficulty});
  }

  // The skill decides what the dialog tells: at 30 the plants' second effect is named, at 29 it
  // shows as a question mark. One step brings Sage to the first place, two bring Mint to the
  // second.
  void OpenWithBothPlants(int skill) {
    SetSkill(Skill::Alchemy, skill);
    Use(*Player().AddItems(Define("Mortar", ItemCategory::Alchemy), 1));
    for (const int id : {kFirstNext, kSecondNext, kSecondNext}) Tap(id);
  }

  bool IsFirstMarked() { return static_cast<SItemCtrl*>(Control(kFirstPicture))->IsMarked(); }
};

TEST_F(AlchemyTest, TheSamePotionIsBrewedUntilAnIngredientRunsOut) {
  OpenWithBothPlants(30);
  EXPECT_THAT(TextOf(kFirstText), Not(HasSubstr("?")));
  TapText("vigour");
  EXPECT_TRUE(IsFirstMarked());
  for (int i = 0; i < 2; ++i) {
    Tap(kOkId);
    EXPECT_TRUE(Shows("You have successfully created a potion of vigour."));
    // The page beneath must bear being painted, though it showed what has just been used up.
    Screen().Invalidate();
    TapText("Ok");
  }
  EXPECT_EQ(TextOf(kFirstText), "");
  EXPECT_THAT(TextOf(kSecondText), HasSubstr("Mint"));

  // Without Sage no mix is left, so the Ok that follows spends nothing and the counts stay as two
  // brews left them.
  Press(Key::Back);
  Tap(kOkId);
  Tap(kCancelId);
  EXPECT_EQ(Player().CountItemsNamed("vigour"), 2);
  EXPECT_EQ(Player().CountItemsNamed("Mint"), 1);
  EXPECT_EQ(Grid().CellCount(), 3);
}

TEST_F(AlchemyTest, AnUnknownPotionIsAskedAboutAndNamedOnlyOnceItIsMade) {
  OpenWithBothPlants(29);
  EXPECT_THAT(TextOf(kFirstText), testing::EndsWith(", ?"));
  TapText("? Unknown");
  EXPECT_FALSE(IsFirstMarked());
  Tap(kOkId);
  TapText("No");
  EXPECT_EQ(Player().CountItemsNamed("Sage"), 2);
  Tap(kOkId);
  TapText("Yes");
  EXPECT_TRUE(Shows("You have successfully created a potion of vigour."));
  TapText("Ok");
  Tap(kFirstPrevious);
  EXPECT_EQ(TextOf(kPotions), "");
}

TEST_F(AlchemyTest, AHopelessBrewCostsItsIngredients) {
  // Skill 30 falls 30 short of this, beyond the point where even the best roll fails. No potion is
  // tapped, so the failure also shows that calm is the one chosen at first.
  Game().content.recipes.FindByName("calm")->difficulty = 60;
  OpenWithBothPlants(30);
  Tap(kOkId);
  TapText("Yes");
  EXPECT_TRUE(Shows("You have failed to create the potion."));
  EXPECT_EQ(Player().CountItemsNamed("Sage"), 1);
  EXPECT_EQ(Player().CountItemsNamed("calm"), 0);
}

class RepairTest : public ItemUseTest {
 protected:
  static constexpr int kList = RepairControls::kList;
  static constexpr int kHammerText = RepairControls::kText;
  static constexpr int kNextHammer = RepairControls::kNext;

  SItem& Give(const SItemType& type, uint16_t condition) {
    SItem& item = *Player().AddItems(type, 1);
    item.value = condition;
    return item;
  }
};

TEST_F(RepairTest, MendedItemsLeaveTheList) {
  SetSkill(Skill::Repair, 50);
  // Neither of these two may be listed: throwing weapons aren't mended however worn, and 1000 is
  // full condition.
  Give(Define("Darts", ItemCategory::Weapon, WeaponType::Throwing), 5);
  Give(Define("Cap", ItemCategory::LightArmor, ArmorType::Helm), 1000);
  const SItem& axe = Give(Define("Axe", ItemCategory::Weapon, WeaponType::Axe), 90);
  const SItem& mail = Give(Define("Mail", ItemCategory::HeavyArmor, ArmorType::Body), 950);
  Use(Give(Define("Hammer", ItemCategory::Repair), 1000));
  EXPECT_THAT(TextOf(kList), testing::MatchesRegex("Axe.broken Mail.*"));

  // Back moves the choice from Axe to Mail, whose 950 rises by at least 100 at this skill and is
  // cut off at 1000.
  Press(Key::Back);
  Press(Key::Use);
  EXPECT_EQ(mail.value, 1000);
  Press(Key::Use);
  // One blow adds 100 to 199, which lifts the axe from 90 to between 190 and 289.
  EXPECT_THAT(TextOf(kList), testing::MatchesRegex("Axe.poor"));
  // Nine further blows add at least 900, enough from 190. The hammer lasts, as eleven blows cost
  // it at most 11 * 69 = 759 of its 1000.
  for (int i = 0; i < 9; ++i) Press(Key::Use);
  EXPECT_EQ(axe.value, 1000);

  const int uses = Player().GetSkills().GetUses(Skill::Repair);
  Press(Key::Back);
  Press(Key::Use);
  EXPECT_EQ(Player().GetSkills().GetUses(Skill::Repair), uses);
  Press(Key::Cancel);
  EXPECT_EQ(&Front(), &Screen());
}

TEST_F(RepairTest, ABrokenHammerDoesNothingButItsLastBlowCounts) {
  SetSkill(Skill::Repair, 50);
  const SItem& axe = Give(Define("Axe", ItemCategory::Weapon, WeaponType::Axe), 100);
  Give(Define("Mallet", ItemCategory::Repair), 100);
  // A condition below 100 is broken, so the Stump at 90 can't strike while the Mallet at 100 still
  // can.
  Use(Give(Define("Stump", ItemCategory::Repair), 90));
  Tap(kOkId);
  EXPECT_EQ(axe.value, 100);

  Tap(kNextHammer);
  EXPECT_EQ(TextOf(kHammerText), "Mallet Condition: poor");
  Tap(kOkId);
  // The first blow wears the Mallet by at least 35 and breaks it, but still mends. This second Ok
  // must add nothing, or the axe would reach 300.
  Tap(kOkId);
  EXPECT_EQ(TextOf(kHammerText), "");
  EXPECT_THAT(axe.value, testing::AllOf(testing::Ge(200), testing::Lt(300)));
}

class ReadingTest : public ItemUseTest {
 protected:
  static constexpr int kText = BookControls::kText;
  static constexpr int kPage = BookControls::kPage;
  static constexpr int kPreviousPage = BookControls::kPrevious;
  static constexpr int kNextPage = BookControls::kNext;

  // Whether the page control draws `panel`: the two are drawn in turn on black and compared.
  bool PageShows(PanelId panel) {
    const SCtrl& page = *Control(kPage);
    // The panel is drawn see-through, so what lies beneath shows in the pixels; both drawings
    // start from the same black to be comparable.
    const std::vector<Rgb565> drawn = DrawnOnBlack(page.GetRect(), [&] { Control(kPage)->Draw(); });
    return drawn == DrawnOnBlack(page.GetRect(), [&] {
             DrawFrame(Ui().display, Ui().skin.Panel(panel), Transparency::SeeThrough,
                       page.GetRect());
           });
  }

 private:
  template <class Drawing>
  std::vector<Rgb565> DrawnOnBlack(const Rect& rect, const Drawing& draw) {
    SDisplay& display = Ui().display;
    display.FillRect(rect, kBlackPixel);
    draw();
    std::vector<Rgb565> pixels;
    for (int y = rect.y; y < rect.Bottom(); ++y) {
      // Rows lie one after another, a display width apart: at width 320, x 10 and y 2 the row
      // starts at 650. The rectangle must lie within the display.
      const auto row = display.GetBackBuffer().subspan(y * display.Width() + rect.x, rect.width);
      pixels.insert(pixels.end(), row.begin(), row.end());
    }
    return pixels;
  }
};

TEST_F(ReadingTest, EachKindIsReadOnItsOwnPage) {
  enum Page { SpellbookPage, BookPage, Sheet };
  const PanelId pages[] = {PanelId{Pictures::kSpellbookPagePanel}, kBookPanel, kPaperPanel};
  struct Case {
    const char* name;
    ItemCategory category;
    uint8_t subtype;
    Page page;
    bool titled;
  };
  const Case cases[] = {
      {"Spark", ItemCategory::Magic, static_cast<uint8_t>(MagicType::Spellbook), SpellbookPage,
       true},
      {"Tides", ItemCategory::Book, static_cast<uint8_t>(BookType::Book), BookPage, true},
      {"Note", ItemCategory::Book, static_cast<uint8_t>(BookType::Letter), Sheet, false},
      {"Chart", ItemCategory::Book, static_cast<uint8_t>(BookType::Map), Sheet, false},
  };
  for (const Case& read : cases) {
    SCOPED_TRACE(read.name);
    SItemType& type = Define(read.name, read.category, read.subtype);
    type.readText = "Turn the page.";
    Use(*Player().AddItems(type, 1));
    ASSERT_NE(Control(kPage), nullptr);
    for (const Page page : {SpellbookPage, BookPage, Sheet}) {
      EXPECT_EQ(PageShows(pages[page]), page == read.page) << "page " << page;
    }
    EXPECT_EQ(TextOf(kText).find(read.name) != std::string::npos, read.titled);
    Press(Key::Use);
    Press(Key::Cancel);
  }
}

TEST_F(ReadingTest, ALessonLiesOverTheBookWhosePagesTurnByKeys) {
  SItemType& book = Define("On Creeping", ItemCategory::Book, BookType::Book);
  book.effects = SEffectList{{{.magnitude = 2, .index = static_cast<uint8_t>(Skill::Stealth)}}};
  // Enough lines to need a second page, which the closing words then mark.
  for (int line = 0; line < 30; ++line) book.readText += "Softly.\r";
  book.readText += "The end.";
  Use(*Player().AddItems(book, 1));
  EXPECT_TRUE(Shows("Your Stealth skill has been increased by 2."));
  TapText("Ok");

  // Forward at the first page has nowhere to go; Back is the key that turns onwards.
  Press(Key::Forward);
  EXPECT_THAT(TextOf(kText), HasSubstr("On Creeping"));
  Press(Key::Back);
  EXPECT_THAT(TextOf(kText), HasSubstr("The end."));
  EXPECT_FALSE(Control(kNextPage)->IsEnabled());
  Tap(kPreviousPage);
  EXPECT_THAT(TextOf(kText), HasSubstr("On Creeping"));
  Press(Key::Use);
  EXPECT_EQ(&Front(), &Screen());

  // The same dialog then shows a letter, which has neither a title nor a second page.
  SItemType& letter = Define("Note", ItemCategory::Book, BookType::Letter);
  letter.readText = "Come at once.";
  const SItem& note = *Player().AddItems(letter, 1);
  Press(Key::Cancel);
  Use(note);
  EXPECT_THAT(TextOf(kText), testing::MatchesRegex(" ?Come at once."));
  // The letter has no such button at all, unlike the last page of the book, where it is there but
  // disabled.
  EXPECT_EQ(Control(kNextPage), nullptr);
}

}  // namespace
