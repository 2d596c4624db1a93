#pragma once

#include "ui/dialog.h"
#include "ui/helpers/paged_text.h"

struct SItemType;

// Shows the text of a book or a spellbook on its pages, or that of a letter or a map on a sheet of
// paper.
class SDialogItemRead final : public SDialog {
 public:
  using SDialog::SDialog;

  void Open(const SItemType& type);

 private:
  PagedText text_;
};
