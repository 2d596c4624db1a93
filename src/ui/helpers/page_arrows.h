#pragma once

#include <string_view>

#include "ui/controls/button_ctrl.h"
#include "ui/handler.h"
#include "ui/skin/click.h"
#include "ui/skin/standard_pictures.h"

struct ArrowStyle {
  ButtonId previous = kPreviousPageButton;
  ButtonId next = kNextPageButton;
  Click click = Click::Select;
  std::string_view sound = {};  // One of the world's, besides the click.
  Key previousKey = Key::None;
  Key nextKey = Key::None;
  bool repeats = false;
  bool hiddenOnSinglePage = false;
};

inline constexpr ArrowStyle kUpDownArrows{.previous = kUpButton, .next = kDownButton};

// A pair of arrows that turn the pages of something, each enabled while it leads somewhere.
class PageArrows {
 public:
  // `turn` gets -1 or 1.
  void Place(SDialog& dialog, int previousId, int nextId, const ArrowStyle& style,
             const Handler<int>& turn);
  // Harmless before Place.
  void Update(bool hasPrevious, bool hasNext);

  SButtonCtrl& Previous() { return previous_; }
  SButtonCtrl& Next() { return next_; }

 private:
  SButtonCtrl previous_;
  SButtonCtrl next_;
  bool hiddenOnSinglePage_ = false;
};
