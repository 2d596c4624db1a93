/*
 * Works the potion and rest commands through the panel's buttons and checks the messages, the
 * player's values and the items left. Both helpers end by dismissing the messages, so the text
 * they return belongs to one command and the screen is free for the next.
 */
#include "fight_test.h"
#include "game/dialogs/dialog_potion.h"
#include "game/panel/game_panel.h"
#include "game/window/square_window.h"

namespace {

using testing::HasSubstr;

class CommandTest : public FightTest {
 protected:
  // The row must read as the list shows it, with the count while there are several: "Elixir (2)"
  // at first, then "Elixir".
  std::string Drink(std::string_view row) {
    Tap(GamePanel::kPotionsId);
    TapText(row);
    Tap(SDialogPotion::kDrink);
    return DismissMessages();
  }

  std::string TryToRest() {
    Tap(GamePanel::kRestId);
    return DismissMessages();
  }
};

TEST_F(CommandTest, PotionsAreListedByTypeAndDrunkOneAtATime) {
  Tap(GamePanel::kPotionsId);
  EXPECT_THAT(DismissMessages(), HasSubstr("You don't have any potions."));

  Player().AddItems(DefinePotion("Tonic", SpellEffect(EffectKind::RestoreHp, 4)), 2);
  SItemType& common = DefinePotion("Water", SpellEffect(EffectKind::CurePoison));
  common.lootWeight = 5;
  Give(common);
  SItemType& sealed = DefinePotion("Sealed", SpellEffect(EffectKind::CurePoison));
  sealed.flags = static_cast<uint8_t>(ItemFlag::NoUse);
  Give(sealed);
  Tap(GamePanel::kPotionsId);
  // Water comes first although it was given later, and the sealed potion is left out because of
  // its flag.
  EXPECT_THAT(Text(), HasSubstr("| Water Tonic (2) |"));
  TapAt({4, 4});

  Player().SetHp(1);
  Drink("Tonic (2)");
  // One hit point and the four restored make five.
  EXPECT_EQ(Player().GetHp(), 5);
  EXPECT_EQ(Player().CountItemsNamed("Tonic"), 1);
}

TEST_F(CommandTest, OnlyOnePermanentPotionIsAllowedForEachLevel) {
  SEffect stronger = SpellEffect(EffectKind::PermanentAttribute, 1);
  stronger.index = static_cast<uint8_t>(Attribute::Strength);
  Player().AddItems(DefinePotion("Elixir", stronger), 2);
  const int strength = Player().GetAttribute(Attribute::Strength);

  Drink("Elixir (2)");
  EXPECT_THAT(Drink("Elixir"), HasSubstr("until your level advances."));
  EXPECT_EQ(Player().GetAttribute(Attribute::Strength), strength + 1);
  EXPECT_EQ(Player().CountItemsNamed("Elixir"), 1);
}

TEST_F(CommandTest, TheWeightiestReasonNotToRestIsGiven) {
  EXPECT_THAT(TryToRest(), HasSubstr("Rotten food and contaminated water don't apply."));
  // No reason is taken away again, so each new message has to outrank all the earlier ones.
  Afflict(EffectKind::Poison);
  EXPECT_THAT(TryToRest(), HasSubstr("You're poisoned - resting would be lethal."));
  SummonDummy(Ahead(2));
  EXPECT_THAT(TryToRest(), HasSubstr("There are monsters around - you cannot rest here."));
  Game().window.GetMap()->flags |= static_cast<uint16_t>(MapFlag::NoRest);
  EXPECT_THAT(TryToRest(), HasSubstr("You cannot rest here."));
}

}  // namespace
