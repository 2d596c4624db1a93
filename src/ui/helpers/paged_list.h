#pragma once

#include "ui/controls/dialog_list_ctrl.h"
#include "ui/helpers/page_arrows.h"

// A list whose page arrows follow its rows and its selection by themselves. Place it like any
// control, then call these.
class PagedList : public SDialogListCtrl {
 public:
  PagedList& PlaceArrows(int previousId, int nextId, const ArrowStyle& style = {});
  // Runs after a click whenever the player moves or activates the selection, or turns the page.
  PagedList& OnSelect(Action action);

  PageArrows& Arrows() { return arrows_; }

 private:
  void OnPagingChanged() override { arrows_.Update(CanMoveUp(), CanMoveDown()); }

  PageArrows arrows_;
  Action onSelect_;
};
