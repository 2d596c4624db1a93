#pragma once

#include "ui/dialog.h"
#include "ui/helpers/paged_list.h"

struct GameContext;

// Lists the player's marked positions, to store the present one or to return to one of them. It
// does either by itself before it answers.
class SDialogMarkRecall final : public SDialog {
 public:
  enum class Mode { Recall, Mark };

  explicit SDialogMarkRecall(GameContext& context);

  void Open(Mode mode);
  void Draw() override;

 private:
  void FillSlots();
  void Mark(int slot);
  void Recall(int slot);

  GameContext& context_;
  PagedList list_;
};
