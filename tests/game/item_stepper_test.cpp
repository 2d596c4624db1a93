/*
 * Tests the widget that steps through a list of items with two arrows, on a borrowed layout and
 * without the dialogs that normally hold it. It is placed on the screen first and then given its
 * items.
 */
#include "game/widgets/item_stepper.h"
#include "core/layouts/control_ids.h"

#include "game/game_components.h"
#include "support/game_test.h"
#include "support/sample_items.h"

namespace {

// Any layout with two boxes and two arrows will do.
constexpr ItemStepper::Ids kIds{.picture = ItemsControls::kEquipment,
                                .text = ItemsControls::kInfo,
                                .previous = ItemsControls::kPrevious,
                                .next = ItemsControls::kNext};

TEST_F(GameTest, ItemStepperStaysWithinItsItemsAsTheyGo) {
  StartGame();
  std::vector<SItem*> picks;
  for (const char* name : {"Pin", "Hook"}) {
    picks.push_back(Player().AddItems(
        AddSampleItem(Game().content, name, "lockpick", ItemCategory::Key, KeyType::Lockpick), 1));
  }
  SwitchTo(StateCode::AdditionalWorlds);
  Screen().BeginLayout(Layout::Items);
  ItemStepper stepper(Game());
  stepper.Place(Screen(), kIds);
  stepper.SetItems(picks, nullptr);
  Frames(1);
  // A null start leaves nothing chosen, so the first step below lands on the first item, not the
  // second.
  EXPECT_EQ(stepper.Current(), nullptr);

  Tap(kIds.next);
  EXPECT_TRUE(Shows("Pin Condition: perfect"));
  EXPECT_FALSE(Control(kIds.previous)->IsEnabled());
  Tap(kIds.next);
  EXPECT_FALSE(Control(kIds.next)->IsEnabled());

  // Removing the last item falls back to the one before it; removing that one leaves no item and
  // clears the text.
  stepper.RemoveCurrent();
  EXPECT_EQ(stepper.Current(), picks[0]);
  stepper.RemoveCurrent();
  EXPECT_EQ(stepper.Current(), nullptr);
  EXPECT_FALSE(Shows("Condition"));
}

}  // namespace
