/*
 * Plays a scene page by page: an optional picture above text that rises by itself, with buttons
 * for speed and pause. HandleTick turns the page when the text is done, and OnCommand can turn it
 * sooner; both go through NextPage, which leaves the scene after the last page. CurrentPage tells
 * whether there is a page, and ShowPage relies on its callers having asked.
 */
#include "screens/town/menus/state_scene.h"

#include "core/clock/clock.h"
#include "core/layouts/control_ids.h"
#include "core/resources/resource_dir.h"
#include "data/scenery/picture_sequence.h"
#include "game/game_context.h"
#include "game/roles/screen_roles.h"
#include "script/script_engine.h"
#include "ui/skin/interface_pictures.h"

namespace {

constexpr int kPanelId = SceneControls::kSheet;
constexpr int kPictureId = SceneControls::kPicture;
constexpr int kTextId = SceneControls::kText;
constexpr int kFasterId = SceneControls::kFaster;
constexpr int kSlowerId = SceneControls::kSlower;
constexpr int kPauseId = SceneControls::kPause;

constexpr PanelId kScenePanel{Pictures::kScenePanel};
// Four consecutive pictures: slower, faster, paused, running. The offsets below depend on that
// order.
constexpr ButtonId kSlowerButton{Pictures::kSceneButtons};
constexpr ButtonId kFasterButton = kSlowerButton + 1;
constexpr ButtonId kPausedButton = kSlowerButton + 2;
constexpr ButtonId kRunningButton = kSlowerButton + 3;

constexpr int kFrameMargin = 4;
constexpr int kGapUnderPicture = 5;

// The milliseconds that the text takes to rise by a pixel.
constexpr std::uint32_t kUsualInterval = 100;
constexpr std::uint32_t kSmallScreenInterval = 150;
// Both starting intervals and both limits are multiples of this step, so stepping lands exactly on
// 50 and 300.
constexpr std::uint32_t kIntervalStep = 50;
constexpr std::uint32_t kShortestInterval = 50;
constexpr std::uint32_t kLongestInterval = 300;

}  // namespace

SStateScene::SStateScene(GameContext& context) : SState(context.ui), context_(context) {
  context.scripts.ConnectScene(*this);
}

void SStateScene::Enter(const StateParams& params) {
  SState::Enter(params);
  scene_ = ParamsAs<SceneParams>();
  pageIndex_ = 0;
  musicName_.clear();
  context_.gameSound.StopAmbientSounds(Music::PlaysOn);

  BeginLayout(Layout::Scene);
  SetBackgroundColor(kBlack);
  AddPanel(kPanelId, kScenePanel);
  Place(faster_, kFasterId).SetupPicture(kFasterButton);
  Place(slower_, kSlowerId).SetupPicture(kSlowerButton);
  Place(pause_, kPauseId);
  SetInterval(Ui().IsSmallScreen() ? kSmallScreenInterval : kUsualInterval);
  // With no scene or no pages nothing is started, and the next HandleTick finds no page and leaves
  // through NextPage.
  if (!CurrentPage()) return;
  ShowPage();
  SetRunning(true);

  musicName_ = scene_.scene->music;
  if (!musicName_.empty()) {
    context_.gameSound.StopMusicStream();
    context_.gameSound.ChooseMusic();
  }
  Draw();
}

void SStateScene::Leave() {
  ReleasePicture();
  scene_.scene = nullptr;
  context_.scripts.SetOutputMode(OutputMode::Game);
  SState::Leave();
}

const SPictureFrame* SStateScene::CurrentPage() const {
  if (!scene_.scene || pageIndex_ >= scene_.scene->pages.size()) return nullptr;
  return &scene_.scene->pages[pageIndex_];
}

void SStateScene::ShowPage() {
  const SPictureFrame& page = *CurrentPage();
  Invalidate();
  ReleasePicture();
  // ShowPicture moves the top of the text, so both controls are placed afresh for every page; a
  // page without a picture must not inherit the smaller text area.
  Place(picture_, kPictureId);
  Place(text_, kTextId);
  if (page.picture.empty()) {
    picture_.Hide();
    text_.SetEventMask(kTickEvents | kPenEvents);
    text_.SetText(page.text);
    if (scene_.kind == SceneParams::Kind::Credits) text_.EndCentred();
  } else {
    ShowPicture(page.picture);
    text_.SetText(page.text);
  }
  if (!page.script.empty()) {
    context_.scripts.ClearContext(OutputMode::Scene);
    context_.scripts.RunByName(page.script);
  }
}

void SStateScene::ShowPicture(std::string_view name) {
  pagePicture_ = context_.resources.FindPicture(name);
  if (pagePicture_) pagePicture_->Reload();
  picture_.SetPicture(pagePicture_).SetFrame(kPictureFrame, kFrameMargin);

  const Rect room = text_.GetRect();
  // If the picture control ends at 120, the text starts at 125 and keeps its sides and bottom.
  const int top = picture_.GetRect().Bottom() + kGapUnderPicture;
  text_.SetRect(Rect::FromEdges(room.x, top, room.Right(), room.Bottom()));
}

// Ends the hold that ShowPicture took with Reload. The pointer is cleared so that a second call,
// from ShowPage or Leave, does not unlock twice.
void SStateScene::ReleasePicture() {
  if (pagePicture_) pagePicture_->Unlock();
  pagePicture_ = nullptr;
  picture_.SetPicture(nullptr);
}

StateCode SStateScene::NextPage() {
  ++pageIndex_;
  if (CurrentPage()) {
    ShowPage();
    ResetTimer();
    return StateCode::Stay;
  }
  return scene_.kind == SceneParams::Kind::Intro ? LeaveFor(StateCode::Creation) : StateCode::Back;
}

// The text is drawn only as it rises, so the buttons must not repaint the screen.
StateCode SStateScene::OnCommand(int id) {
  // In the intro a command from the text does nothing; in other scenes it reaches the default case
  // and turns the page.
  if (id == kTextId && scene_.kind == SceneParams::Kind::Intro) return StateCode::Stay;
  PlayClick(Click::Select);
  switch (id) {
    case kFasterId: SetInterval(interval_ - kIntervalStep); break;
    case kSlowerId: SetInterval(interval_ + kIntervalStep); break;
    case kPauseId: SetRunning(!running_); break;
    default: return NextPage();
  }
  return StateCode::Stay;
}

StateCode SStateScene::HandleTick() {
  SState::HandleTick();
  // The text rises without any input, so the auto-off timer is reset at each tick lest it run out
  // during the scene.
  Ui().clock.ResetAutoOffTimer();
  return !CurrentPage() || text_.IsDone() ? NextPage() : StateCode::Stay;
}

// The limits are kept by disabling the buttons: faster at 50, slower at 300.
void SStateScene::SetInterval(std::uint32_t milliseconds) {
  interval_ = milliseconds;
  text_.SetInterval(interval_);
  faster_.SetEnabled(interval_ > kShortestInterval);
  slower_.SetEnabled(interval_ < kLongestInterval);
}

void SStateScene::SetRunning(bool running) {
  running_ = running;
  text_.Start(!running);
  pause_.SetupPicture(running ? kRunningButton : kPausedButton);
}
