/*
 * Lets the arrows move the list and then run the selection's action. The action is read at the
 * click, so OnSelect may follow PlaceArrows.
 */
#include "ui/helpers/paged_list.h"

#include <utility>

#include "ui/dialog.h"

PagedList& PagedList::PlaceArrows(int previousId, int nextId, const ArrowStyle& style) {
  arrows_.Place(Owner(), previousId, nextId, style, [this](int direction) {
    if (direction < 0) {
      MoveUp();
    } else {
      MoveDown();
    }
    return onSelect_();
  });
  // Gives the new arrows their first state.
  OnPagingChanged();
  return *this;
}

PagedList& PagedList::OnSelect(Action action) {
  onSelect_ = std::move(action);
  Owner().On(Id(), Click::Select, onSelect_);
  return *this;
}
