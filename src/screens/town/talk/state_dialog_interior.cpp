/*
 * Shows a house from the inside, with its host, and is the screen from which talk and services
 * start. Enter prepares the room's pictures and music and builds a button for each service that
 * fits; Leave releases the pictures. Talking suspends this screen for the conversation, which gets
 * the same visit, while services go through PersonServices, whose record of a night's sleep is
 * read on the way out.
 */
#include "screens/town/talk/state_dialog_interior.h"

#include "core/clock/clock.h"
#include "core/layouts/control_ids.h"
#include "core/sound/sound_table.h"
#include "data/content.h"
#include "game/game_context.h"
#include "game/roles/screen_roles.h"
#include "game/widgets/anim_ctrl.h"
#include "screens/town/talk/person_portrait.h"
#include "script/script_engine.h"

namespace {

constexpr int kWelcomeId = InteriorControls::kWelcome;
constexpr int kWelcomeBoxId = InteriorControls::kWelcomeBox;
constexpr int kUprightEdgeId = InteriorControls::kEdge[0];
constexpr int kRoomId = InteriorControls::kRoom;
constexpr int kTalkId = InteriorControls::kButton[0];
constexpr int kFirstServiceId = InteriorControls::kButton[1];
constexpr int kLeaveId = InteriorControls::kLeave;
constexpr int kLevelEdgeId = InteriorControls::kEdge[1];

constexpr int kTicksOfSilence = 10;

}  // namespace

SStateDialogInterior::SStateDialogInterior(GameContext& context)
    : SState(context.ui), context_(context), services_(*this, context) {}

void SStateDialogInterior::Enter(const StateParams& params) {
  SState::Enter(params);
  services_.Begin(ParamsAs<PersonParams>());

  hssSpeaker& speaker = context_.soundPlayer.Speaker();
  // Music and sounds stay paused until the room has been drawn. A return from Enter before the
  // resuming calls at its end would leave them paused.
  speaker.PauseMusic();
  speaker.PauseSounds();
  Ui().clock.TaskDelay(kTicksOfSilence);
  context_.gameSound.StopAmbientSounds(Music::Pauses);

  // Looked up before the music is chosen, because MusicName answers from room_. A name that is not
  // found leaves it null, which the locking, the unlocking and MusicName allow for.
  room_ = context_.content.anims.FindByName(services_.Person().interiorName);
  if (room_) room_->LockPictures(context_.resources);
  context_.gameSound.ChooseMusic();

  BeginFramedLayout(Layout::Interior, Placement::TopLeft);
  AddScenery();
  AddButtons();
  Draw();
  speaker.ResumeMusic();
  speaker.ResumeSounds();
}

void SStateDialogInterior::Leave() {
  // Needs the room that Enter locked, so the pointer is reset only afterwards.
  if (room_) room_->UnlockPictures(context_.resources);
  room_ = nullptr;
  context_.scripts.SetOutputMode(OutputMode::Game);
  SState::Leave();
}

std::string_view SStateDialogInterior::MusicName() const {
  // The view points into the room's own data and is good only as long as that is.
  return room_ ? std::string_view(room_->music) : "";
}

void SStateDialogInterior::AddScenery() {
  const SNpc& host = services_.Person();
  const bool tiny = Ui().IsTinyScreen();
  const bool tall = Ui().GetScreenType() == ScreenType::Portrait;
  AddFrame(kUprightEdgeId, kOuterFrame, kLeftSide);
  AddFrame(kLevelEdgeId, tall ? kLargeFrame : kSmallFrame, tall || tiny ? kBottomSide : kTopSide);
  Add<SAnimCtrl>(kRoomId).SetAnimation(context_.resources, room_);
  AddPersonPortrait(*this, context_, host, tiny ? kLeftSide : kBottomSide);
  AddBox(kWelcomeBoxId, kOuterFrame, kTopSide);
  AddLabel(kWelcomeId,
           host.welcomeText.empty() ? "- welcome message not found -" : host.welcomeText,
           kBodyText.Large().On(kBlack).Middle());
}

// Services for which no button is left are not offered.
void SStateDialogInterior::AddButtons() {
  AddTextButton(kTalkId, "Talk");
  On(kTalkId, Click::Select,
     [this] { return SuspendFor(StateCode::Conversation, services_.Visit()); });

  int id = kFirstServiceId;
  for (const ServiceOffer& offer : ListServices(services_.Person())) {
    // The ids count up from the first service button to the one for leaving, and the loop relies
    // on that. With three ids in between, a fourth offer would meet kLeaveId and be dropped with
    // those after it.
    if (id == kLeaveId) break;
    AddTextButton(id, offer.caption);
    // The service is copied into the handler because the list it comes from is gone after the
    // loop.
    On(id++, Click::Select, [this, service = offer.service] { return services_.Open(service); });
  }

  AddTextButton(kLeaveId, "Leave", Key::Back);
  // Registered without a click, as StepOutside plays its own sound.
  On(kLeaveId, Click::None, [this] { return StepOutside(); });
}

void SStateDialogInterior::AddTextButton(int id, std::string_view caption, Key shortcut) {
  Add<SButtonCtrl>(id).SetupText(kTextButtonBar, caption, kButtonCaption, shortcut);
}

StateCode SStateDialogInterior::StepOutside() {
  if (context_.visits.TakeCityDoorMark()) {
    context_.sounds.PlaySound("bsnd_cdoorclose");
  } else {
    PlayClick(Click::Confirm);
  }
  // Time passed while the player slept inside, so the surroundings are brought up to date only
  // now, and only after such a night.
  if (services_.HasSlept()) context_.time.RefreshSurroundings();
  return StateCode::Back;
}
