/*
 * Sets up two buttons that report -1 or 1 to one shared handler, and later enables, releases or
 * hides them as the owner's position changes. Place comes before the first useful Update.
 */
#include "ui/helpers/page_arrows.h"

#include "core/sound/sound_table.h"
#include "ui/dialog.h"

void PageArrows::Place(SDialog& dialog, int previousId, int nextId, const ArrowStyle& style,
                       const Handler<int>& turn) {
  const auto place = [&](SButtonCtrl& button, int id, ButtonId pictures, Key key, int direction) {
    dialog.Place(button, id).SetupPicture(pictures, key).SetTransparent();
    if (style.repeats) button.SetRepeat();
    // The handler is copied, so the caller's may be a temporary. The sound is only a view, so its
    // characters must outlive the dialog's handler.
    dialog.On(id, style.click, [&dialog, sound = style.sound, turn, direction] {
      if (!sound.empty()) dialog.Ui().sounds.PlaySound(sound);
      return turn(direction);
    });
  };
  place(previous_, previousId, style.previous, style.previousKey, -1);
  place(next_, nextId, style.next, style.nextKey, 1);
  hiddenOnSinglePage_ = style.hiddenOnSinglePage;
}

void PageArrows::Update(bool hasPrevious, bool hasNext) {
  previous_.SetEnabled(hasPrevious);
  next_.SetEnabled(hasNext);
  for (SButtonCtrl* button : {&previous_, &next_}) {
    // A repeating arrow that reaches the end never sees the pen lifted.
    if (!button->IsEnabled()) button->Release();
    // Both arrows go only when neither leads anywhere. Otherwise the one at its end stays visible
    // but disabled.
    if (hiddenOnSinglePage_) button->SetVisible(hasPrevious || hasNext);
  }
}
