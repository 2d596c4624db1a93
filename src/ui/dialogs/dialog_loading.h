#pragma once

#include <string_view>

#include "ui/controls/progress_ctrl.h"
#include "ui/dialog.h"

// The title art with a text and a progress bar. Loaders drive it while the main loop stands still,
// so it presents the display by itself. Open it, then make it the screen's sub-dialog.
class SDialogLoading : public SDialog {
 public:
  using SDialog::SDialog;

  // Does not draw.
  void Open();
  // Repaints; the next total or step shows it.
  void SetText(std::string_view text);
  void SetProgressTotal(int steps);
  void Step();

 private:
  STextCtrl text_;
  SBorderCtrl frame_;
  SProgressCtrl bar_;
};
