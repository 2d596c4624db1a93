/*
 * Paints a control's rectangle with a panel or a repeated picture from the skin. Both setters
 * replace the same cover_, so the later call decides which branch Draw takes. Neither setter
 * invalidates the control.
 */
#include "ui/controls/fill_bmp_ctrl.h"

#include "graphics/display/display.h"
#include "ui/skin/skin.h"
#include "ui/ui_context.h"

SFillBmpCtrl& SFillBmpCtrl::SetFramePictures(PanelId panel, Transparency transparency) {
  cover_ = Ui().skin.Panel(panel);
  transparency_ = transparency;
  return *this;
}

SFillBmpCtrl& SFillBmpCtrl::SetTilePicture(PictureId tile, Transparency transparency) {
  cover_ = Ui().skin.Picture(tile);
  transparency_ = transparency;
  return *this;
}

void SFillBmpCtrl::Draw() {
  if (const auto* panel = std::get_if<FramePieces>(&cover_)) {
    DrawFrame(Display(), *panel, transparency_, GetRect());
  } else if (const auto* tile = std::get_if<SPictureData>(&cover_)) {
    TilePicture(Display(), *tile, transparency_, GetRect());
  }
}
