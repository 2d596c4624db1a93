/*
 * Builds a framed portrait with a name below the same control ids for each screen that calls it,
 * so the layout in use has to have places for the conversation's ids.
 */
#include "screens/town/talk/person_portrait.h"

#include "core/layouts/control_ids.h"
#include "data/people/npc.h"
#include "game/game_context.h"
#include "game/widgets/face_ctrl.h"
#include "script/script_engine.h"
#include "ui/dialog.h"

namespace {

constexpr int kFaceId = ConversationControls::kFace;
constexpr int kNameId = ConversationControls::kName;

constexpr TextStyle kNameText = kBodyText.In(Colour{0xBEC8D2}).On(kBlack).Centred().Middle();

}  // namespace

void AddPersonPortrait(SDialog& screen, const GameServices& services, const SNpc& person,
                       FrameSides sides) {
  screen.AddBox(kPortraitBoxId, kPortraitFrame, sides);
  SFaceCtrl& face = screen.Add<SFaceCtrl>(kFaceId);
  // Without a face name, the scripts are asked for a picture when the portrait is built.
  if (person.faceName.empty()) {
    face.SetPicture(services, services.scripts.NpcPortraitName());
  } else {
    face.SetFromName(services, person.faceName);
  }
  screen.AddLabel(kNameId, person.displayName, kNameText);
}
