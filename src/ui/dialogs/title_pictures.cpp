/*
 * Adds a fixed table of pictures from the skin's title set to a dialog and makes its background
 * black. The table is walked in order, so the see-through logo is added after the opaque parts of
 * the scene.
 */
#include "ui/dialogs/title_pictures.h"

#include "ui/controls/pic_ctrl.h"
#include "ui/dialog.h"
#include "ui/skin/interface_pictures.h"
#include "ui/skin/skin.h"

namespace {

// The id is that of the control, so the dialog begins its layout before the pictures are added.
struct TitlePicture {
  int id;
  PictureId picture;
  Transparency transparency;
};

constexpr TitlePicture kTitlePictures[] = {
    {10, Pictures::kTitleScene, Transparency::Opaque},
    {13, Pictures::kTitleSceneRight, Transparency::Opaque},
    {14, Pictures::kTitleSceneBelow, Transparency::Opaque},
    {11, Pictures::kLogo, Transparency::SeeThrough},
};

}  // namespace

void AddTitlePictures(SDialog& dialog) {
  PictureSet& pictures = dialog.Ui().skin.TitlePictures();
  dialog.SetBackgroundColor(kBlack);
  for (const TitlePicture& title : kTitlePictures) {
    dialog.Add<SPicCtrl>(title.id).SetPicture(pictures.Get(title.picture), title.transparency,
                                              kBlack);
  }
}
