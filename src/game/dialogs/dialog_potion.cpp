/*
 * Condenses the pack into one row for each type of potion and lets the player choose among them.
 * GatherPotions counts and sorts, and Open shows its rows, each with the pack index of the first
 * potion of its type. SelectedPotion turns that index back into an item, so it must be called
 * before the pack changes. The dialog drinks nothing itself; it only answers.
 */
#include "game/dialogs/dialog_potion.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/containers/quick_sort.h"
#include "core/layouts/control_ids.h"
#include "core/text/format.h"
#include "data/player/player.h"
#include "game/game_context.h"
#include "ui/skin/interface_pictures.h"

namespace {

constexpr int kPanel = PotionsControls::kPanel;
constexpr int kPageUp = PotionsControls::kUp;
constexpr int kPageDown = PotionsControls::kDown;
constexpr int kList = PotionsControls::kList;

constexpr PanelId kPotionPanel{Pictures::kPotionPanel};
constexpr ButtonId kDrinkButton{Pictures::kDrinkButton};
constexpr ButtonId kCloseButton{Pictures::kClosePotionsButton};

struct SPotionRow {
  const SItemType* type = nullptr;
  int count = 0;
  int packIndex = 0;  // Of the first one.
};

// The commonest kinds come first.
std::vector<SPotionRow> GatherPotions(const SPlayer& player) {
  std::vector<SPotionRow> rows;
  // The walk ends at the first index that yields null.
  for (int index = 0; const SItem* item = player.GetInventoryItem(index); ++index) {
    if (!item->type->Is(ItemCategory::Potion) || item->type->Has(ItemFlag::NoUse)) continue;
    // Potions of types A, B and A at indices 0, 1 and 4 give two rows: A with count 2 and index 0,
    // and B with count 1 and index 1.
    const auto row = std::ranges::find(rows, item->type, &SPotionRow::type);
    if (row != rows.end()) {
      ++row->count;
    } else {
      rows.push_back({item->type, 1, index});
    }
  }
  QuickSort(rows, [](const SPotionRow& a, const SPotionRow& b) {
    // A positive result puts b first: weights of 10 for a and 30 for b give 20.
    return b.type->lootWeight - a.type->lootWeight;
  });
  return rows;
}

}  // namespace

SDialogPotion::SDialogPotion(GameContext& context)
    : CornerDialog(context.ui, kClose), context_(context) {}

void SDialogPotion::Open() {
  BeginInCorner(Layout::PotionChoice, 0);
  AddPanel(kPanel, kPotionPanel);
  AddTitle("Select a potion:", kChooserText.On(kMidGrey));
  Place(list_, kList).Setup(kChooserText).SetBare();
  list_.PlaceArrows(kPageUp, kPageDown, kUpDownArrows);
  On(kList, Click::Confirm, {});
  AddButton(kDrink, kDrinkButton);
  On(kDrink, Click::None, [this] { return Answer(kDrink); });
  AddAnswerButton(kClose, kCloseButton);

  list_.Clear();
  for (const SPotionRow& row : GatherPotions(context_.player)) {
    std::string text = row.type->displayName;
    if (row.count > 1) text += FormatText(" (%u)", row.count);
    list_.AddRow({.text = text, .data = row.packIndex});
  }
  list_.Refresh();
}

SItem* SDialogPotion::SelectedPotion() const {
  const SDialogListItem* row = list_.SelectedRow();
  return row != nullptr ? context_.player.GetInventoryItem(row->data) : nullptr;
}
