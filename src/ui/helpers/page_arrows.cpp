#include "ui/helpers/page_arrows.h"

#include "ui/dialog.h"

void PageArrows::Place(SDialog& dialog, int previousId, int nextId, const ArrowStyle& style,
                       const Handler<int>& turn) {
  const auto place = [&](SButtonCtrl& button, int id, ButtonId pictures, int direction) {
    dialog.Place(button, id).SetupPicture(pictures).SetTransparent();
    if (style.repeats) button.SetRepeat();
    dialog.On(id, style.click, [turn, direction] { return turn(direction); });
  };
  place(previous_, previousId, style.previous, -1);
  place(next_, nextId, style.next, 1);
  hiddenOnSinglePage_ = style.hiddenOnSinglePage;
}

void PageArrows::Update(bool hasPrevious, bool hasNext) {
  previous_.SetEnabled(hasPrevious);
  next_.SetEnabled(hasNext);
  for (SButtonCtrl* button : {&previous_, &next_}) {
    // A repeating arrow that reaches the end never sees the pen lifted.
    if (!button->IsEnabled()) button->Release();
    if (hiddenOnSinglePage_) button->SetVisible(hasPrevious || hasNext);
  }
}
