#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/helpers/paged_list.h"
#include "ui/helpers/paged_text.h"

struct Description {
  std::string title;
  std::string body;
};

// A framed list with a framed description of its selected row, each with its page arrows.
class DescribedList {
 public:
  // The arrow for the next page has the id after that for the previous one.
  struct Ids {
    int listFrame;
    int list;
    int listArrows;
    int textFrame;
    int text;
    int textArrows;
  };
  struct Look {
    TextStyle rows;
    bool outlinesRows = false;  // With the list's own frame, inside the other.
    Colour title;
    Colour body;
    Colour textBackground;
    ArrowStyle arrows;
  };
  using Describe = std::function<Description(const SDialogListItem&)>;

  void Place(SDialog& dialog, const Ids& ids, const Look& look, Describe describe);
  // Selects the first row.
  void SetRows(std::vector<SDialogListItem> rows);

  PagedList& List() { return list_; }

 private:
  void ShowDescription();

  PagedList list_;
  PagedText text_;
  Describe describe_;
};
