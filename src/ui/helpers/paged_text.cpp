/*
 * Lets the arrows turn the text by one page and sets their first state at once.
 */
#include "ui/helpers/paged_text.h"

PagedText& PagedText::PlaceArrows(int previousId, int nextId, const ArrowStyle& style) {
  arrows_.Place(Owner(), previousId, nextId, style,
                [this](int direction) { SetPage(Page() + direction); });
  OnPagingChanged();
  return *this;
}
