/*
 * Shows a voyage's picture and text over a looping sound until the button is pressed. The press
 * stops the sound, moves the player and then answers. Close takes the controls away before it
 * releases the picture that one of them shows.
 */
#include "game/dialogs/dialog_ship_travel.h"

#include <string>

#include "core/layouts/control_ids.h"
#include "core/sound/sound_table.h"
#include "game/game_context.h"
#include "game/roles/screen_roles.h"
#include "ui/controls/pic_ctrl.h"
#include "ui/skin/interface_pictures.h"

namespace {

constexpr int kPictureId = ShipTravelControls::kPicture;
constexpr int kTravelId = ShipTravelControls::kTravel;
constexpr int kBoxId = ShipTravelControls::kBox;
constexpr int kTextId = ShipTravelControls::kText;

constexpr PictureId kShipPicture{Pictures::kVoyage};
constexpr int kFrameMargin = 4;

}  // namespace

SDialogShipTravel::SDialogShipTravel(GameContext& context)
    : SDialog(context.ui), context_(context), pictures_(context.ui.skin) {}

void SDialogShipTravel::Open(std::string_view text, std::string_view destination) {
  BeginFramedLayout(Layout::ShipTravel, Placement::TopLeft);
  AddBox(kBoxId, kOuterFrame);
  Add<SPicCtrl>(kPictureId)
      .SetPicture(pictures_.Get(kShipPicture))
      .SetFrame(kPictureFrame, kFrameMargin);
  AddLabel(kTextId, text, kBodyText.On(kBlack).Centred().Middle());
  AddButton(kTravelId, kOkButton);
  // The destination is copied into a string, since the handler runs long after Open has returned
  // and the caller's view may be gone by then.
  On(kTravelId, Click::None, [this, target = std::string(destination)] {
    context_.soundPlayer.StopSounds();
    // Played after StopSounds, which would cut it off.
    PlayClick(Click::Confirm);
    context_.journeys.TeleportTo(target, MoveMode::None);
    return Answer(kTravelId);
  });

  context_.gameSound.StopAmbientSounds(Music::Pauses);
  context_.sounds.PlayLoop("bsnd_shiptravel");
}

void SDialogShipTravel::Close() {
  RemoveAllCtrls();
  pictures_.Release();
}
