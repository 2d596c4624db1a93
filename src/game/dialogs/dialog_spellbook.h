#pragma once

#include "core/layouts/control_ids.h"
#include "data/magic/spell_school.h"
#include "game/dialogs/corner_dialog.h"
#include "ui/helpers/paged_list.h"
#include "ui/helpers/radio_group.h"

struct GameContext;
struct SItem;
struct SSpell;

// The book from which the player casts: a page for each school, and one for scrolls and wands. It
// opens again at the page and the row where it was closed.
class SDialogSpellbook final : public CornerDialog {
 public:
  // Its answers: the ids of the buttons that give them.
  static constexpr int kCast = SpellbookControls::kCast;
  static constexpr int kClose = SpellbookControls::kClose;

  explicit SDialogSpellbook(GameContext& context);

  void ForgetPage() { school_ = SpellSchool::Heal; }
  void Open();
  StateCode HandleKey(Key key) override;

  // Each is null on a page of the other kind, and without a selection.
  const SSpell* SelectedSpell() const;
  SItem* SelectedItem() const;

 private:
  bool IsSpellMode() const { return school_ != SpellSchool::MagicItems; }
  void AddClosingButton(int id, ButtonId pictures, Key shortcut);
  void TurnTo(int school);
  void FillPage();

  GameContext& context_;
  SpellSchool school_ = SpellSchool::Heal;
  RadioGroup schools_;
  STextCtrl status_;
  PagedList list_;
};
