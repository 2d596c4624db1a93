/*
 * Shows one selectable face at a time and lets the player page through them. Each arrow press
 * moves the position in the face list and then redraws from it, so the list alone decides which
 * face is shown and which arrows work.
 */
#include "screens/character/creation/dialog_face_select.h"

#include "core/layouts/control_ids.h"
#include "data/content.h"
#include "data/player/player.h"
#include "game/game_context.h"
#include "ui/skin/skin.h"

namespace {

constexpr int kHeadingId = FaceChoiceControls::kTitle;
constexpr int kPortraitId = FaceChoiceControls::kPortrait;
constexpr int kPreviousId = FaceChoiceControls::kPrevious;
constexpr int kNextId = FaceChoiceControls::kNext;

}  // namespace

SDialogFaceSelect::SDialogFaceSelect(GameContext& context)
    : SDialog(context.ui), context_(context) {}

void SDialogFaceSelect::Open() {
  // Built anew at each opening, so paging done before a cancel is forgotten.
  faces_ = FaceList(context_.content.faces, context_.player.GetFaceName());
  BeginFramedLayout(Layout::FaceChoice);
  AddLabel(kHeadingId, "Select player face", kTitleText.Centred().On(kMidGrey));
  Place(portrait_, kPortraitId);
  arrows_.Place(*this, kPreviousId, kNextId, {}, [this](int direction) {
    faces_.Step(direction);
    ShowFace();
  });
  AddOkCancel();
  ShowFace();
}

void SDialogFaceSelect::ShowFace() {
  arrows_.Update(faces_.HasPrevious(), faces_.HasNext());
  // An unlisted face leaves no name to load, so the default portrait stands in until an arrow is
  // used.
  if (faces_.Current().empty()) {
    portrait_.SetHandle(Ui().skin.Handle(kDefaultPortrait));
  } else {
    portrait_.SetFromName(context_, faces_.Current());
  }
}
