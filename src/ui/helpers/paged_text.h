#pragma once

#include "ui/controls/title_text_ctrl.h"
#include "ui/helpers/page_arrows.h"

// A title and a body whose page arrows follow the text by themselves. Place it like any control,
// then its arrows.
class PagedText : public STitleTextCtrl {
 public:
  PagedText& PlaceArrows(int previousId, int nextId, const ArrowStyle& style = {});

  PageArrows& Arrows() { return arrows_; }

 private:
  void OnPagingChanged() override { arrows_.Update(Page() > 0, Page() + 1 < PageCount()); }

  PageArrows arrows_;
};
