#pragma once

#include "ui/dialog.h"

// A chooser that lies over the bottom right corner of the view. A touch beside it closes it.
class CornerDialog : public SDialog {
 public:
  void Draw() override;
  StateCode HandlePen(const PenEvent& pen) override;

 protected:
  static constexpr TextStyle kChooserText{FontSlot::Normal, Colour{0x00141E}, Colour{0x6496C8}};

  // `closeId` is the command of its closing button.
  CornerDialog(UiContext& ui, int closeId) : SDialog(ui), closeId_(closeId) {}

  void BeginInCorner(Layout layout, int margin);

 private:
  int closeId_;
};
