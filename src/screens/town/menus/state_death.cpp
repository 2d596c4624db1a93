/*
 * Fills the death screen with three pictures, a text and an OK button. The pictures come from a
 * set that Leave releases again, before the base class leaves.
 */
#include "screens/town/menus/state_death.h"

#include "core/layouts/control_ids.h"
#include "ui/controls/pic_ctrl.h"
#include "ui/skin/interface_pictures.h"

namespace {

// The order pairs the controls with consecutive pictures: the first goes to kScene[1], the second
// to kScene[0] and the third to kScene[2].
constexpr int kPictureIds[] = {DeathControls::kScene[1], DeathControls::kScene[0],
                               DeathControls::kScene[2]};
constexpr PictureId kFirstPicture{Pictures::kGraveScene};
constexpr int kTextId = DeathControls::kText;
constexpr Colour kBehindText{0x5B3A34};

}  // namespace

void SStateDeath::Enter(const StateParams& params) {
  SState::Enter(params);
  BeginLayout(Layout::Death);
  PictureId picture = kFirstPicture;
  for (const int id : kPictureIds) {
    Add<SPicCtrl>(id).SetPicture(pictures_.Get(picture), Transparency::Opaque, kBlack);
    picture = picture + 1;
  }
  AddLabel(kTextId, " YOU HAVE DIED YOUNG...\rYOUR KING, YOUR COUNTRY AND YOUR GODS MOURN YOU!",
           kBodyText.Centred().On(kBehindText));
  AddButton(kOkId, kOkButton, Key::Use);
  On(kOkId, Click::None, [this] { return LeaveFor(StateCode::MainMenu); });
  Draw();
}

void SStateDeath::Leave() {
  pictures_.Release();
  SState::Leave();
}
