#include "ui/dialogs/title_pictures.h"

#include "ui/controls/pic_ctrl.h"
#include "ui/dialog.h"
#include "ui/skin/skin.h"

namespace {

struct TitlePicture {
  int id;
  PictureId picture;
  Transparency transparency;
};

constexpr TitlePicture kTitlePictures[] = {
    {10, PictureId{3081}, Transparency::Opaque},
    {13, PictureId{3080}, Transparency::Opaque},
    {14, PictureId{3082}, Transparency::Opaque},
    {11, PictureId{3083, 4036}, Transparency::SeeThrough},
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
