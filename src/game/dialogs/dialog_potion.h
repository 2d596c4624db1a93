#pragma once

#include "core/layouts/control_ids.h"
#include "game/dialogs/corner_dialog.h"
#include "ui/helpers/paged_list.h"

struct GameContext;
struct SItem;

// Lists the potions in the player's pack, a row for each type, for one to be drunk.
class SDialogPotion final : public CornerDialog {
 public:
  // Its answers: the ids of the buttons that give them.
  static constexpr int kDrink = PotionsControls::kDrink;
  static constexpr int kClose = PotionsControls::kClose;

  explicit SDialogPotion(GameContext& context);

  void Open();
  bool HasPotions() const { return list_.RowCount() > 0; }
  // The first in the pack of the selected type; null without a selection.
  SItem* SelectedPotion() const;

 private:
  GameContext& context_;
  PagedList list_;
};
