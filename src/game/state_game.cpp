// The game screen's life cycle, and what it does for others.

#include "game/state_game.h"

#include <string_view>

#include "core/stream/stream.h"
#include "data/player/player.h"
#include "game/frame_tick.h"
#include "game/game_components.h"
#include "game/window/exploration.h"
#include "game/window/map_entry.h"
#include "graphics/display/display.h"
#include "graphics/view/view_grid.h"
#include "script/script_engine.h"
#include "ui/skin/interface_pictures.h"
#include "ui/skin/skin.h"
#include "ui/state_switcher.h"

namespace {

constexpr int kRecordTag = 87;
constexpr int kFastestSlowDeviceMhz = 349;
constexpr PictureId kFirstHitMark{Pictures::kHitMarks};

}  // namespace

// components_ is declared before game_, so the object exists when the reference is bound to it;
// swapping the two members would break this.
SStateGame::SStateGame(const GameServices& services, int processorMhz)
    : SState(services.ui),
      components_(std::make_unique<GameComponents>(services, *this, *this)),
      game_(*components_) {
  // A processor of 349 MHz still gets the fast moves, one of 350 does not.
  game_.motion.SetFastMoves(processorMhz <= kFastestSlowDeviceMhz);
}

// Defaulted here because the unique_ptr needs the complete GameComponents to delete it, and the
// header only declares that type.
SStateGame::~SStateGame() = default;

GameContext& SStateGame::Context() { return game_; }

GameComponents& SStateGame::Components() { return game_; }

void SStateGame::Enter(const StateParams& params) {
  SState::Enter({});
  gameRunning_ = true;
  SetUpScreen();
  game_.grid.hitMarks = {Ui().skin.Picture(kFirstHitMark), Ui().skin.Picture(kFirstHitMark + 1)};
  game_.view.RestartRainClock();
  game_.dialogs.spellbook.ForgetPage();

  if (std::holds_alternative<NewGameParams>(params)) {
    StartNewGame();
  } else {
    ContinueGame();
  }
  // Either way in signals failure only by leaving the window without a map.
  if (!game_.window.GetMap()) {
    GiveUp();
    return;
  }
  game_.targets.MarkDirty();
  game_.hands.RefreshHands();
  SState::Resume();
}

void SStateGame::Resume() {
  game_.interaction.ForgetPasserBy();
  SetUpScreen();
  game_.viewChange.Mark();
  // Square updates are applied before the sounds are rebuilt, since UpdateSounds reads the objects
  // and walls of the squares.
  game_.builder.ApplySquareUpdates();
  game_.ambience.UpdateSounds();
  game_.hands.RefreshHands();
  SState::Resume();
}

// A game that could not begin waits for its message to be answered.
StateCode SStateGame::TakeEntrySwitch() {
  return gameRunning_ ? game_.presence.TakeSwitch() : StateCode::Stay;
}

// The settings may have changed the screen's orientation and the size of the view.
void SStateGame::SetUpScreen() {
  Ui().skin.TitlePictures().Release();
  Ui().display.ComputeViewport();
  Ui().display.Clear(kBlackPixel);
  game_.panel.BuildControls();
  game_.targets.LayOutTextPanel();
  game_.scripts.SetOutputMode(OutputMode::Game);
  penIsHeld_ = false;
}

void SStateGame::StartNewGame() {
  game_.weather.ClearRain();
  // MoveMode::None moves the player at once; a queued move could still leave the window without a
  // map when Enter checks it.
  game_.travel.TeleportTo(game_.player.GetStartPlace(), MoveMode::None);
}

void SStateGame::ContinueGame() {
  game_.mapEntry.EnterMap();
  if (!game_.window.GetMap()) return;
  MarkExplored(game_.window, game_.position);
  game_.walkers.UpdateWalkers();
  game_.ambience.UpdateSounds();
}

void SStateGame::GiveUp() {
  // Cleared first, so that Draw, HandleTick and the drawing of the message box fall to SState
  // instead of the components.
  gameRunning_ = false;
  RemoveAllCtrls();
  SetBackgroundColor(kBlack);
  ShowMessageBox(
      "The world has no place for this game to begin.", kAnswerOk,
      [this](int /*answer*/) { return LeaveFor(StateCode::MainMenu); }, Opening::Unasked);
  Draw();
}

void SStateGame::Draw() {
  // The screen that the game has asked for draws next.
  if (game_.presence.HasSwitch()) return;
  if (!gameRunning_) {
    SState::Draw();
    return;
  }
  if (!game_.prompts.CoversScreen()) DrawViewAndPanel(game_.view, game_.screen);
  DrawOpenDialog(game_.screen, game_.prompts);
}

StateCode SStateGame::HandleTick() {
  if (!gameRunning_) return SState::HandleTick();
  if (game_.player.GetHp() == 0) {
    game_.ambience.StopAmbientSounds(Music::Pauses);
    // With this cleared, IsGameInProgress answers false and further ticks do not report the death
    // again.
    gameRunning_ = false;
    return LeaveFor(StateCode::Death);
  }
  return game_.prompts.CoversScreen() ? StateCode::Stay : RunFrame(game_);
}

InputPolicy SStateGame::Input() const {
  return {.heldPenActs = true, .keysRepeatAtOnce = !SubDialog()};
}

std::string_view SStateGame::MusicName() const { return game_.ambience.GameMusicName(); }

void SStateGame::ResetGameState() {
  gameRunning_ = false;
  // The components are reset in place, not replaced, so game_ and the references handed out by
  // Context and Components stay valid.
  components_->Reset();
}

void SStateGame::Serialize(SStream& stream, int version) {
  // The order of these calls is the layout of the record, for reading as for writing.
  stream.Tag(kRecordTag);
  game_.motion.Serialize(stream);
  game_.clock.Serialize(stream);
  game_.weather.Serialize(stream, version);
  // A loaded game has no dialog open, whatever the record says.
  GameMode mode = game_.prompts.GetMode();
  // The value goes through a local copy: a mode that is read is dropped, yet its place in the
  // record is passed, so that the jail's data lines up.
  stream.Value32(mode);
  game_.jail.Serialize(stream);
}

std::span<const Rgb565> SStateGame::Thumbnail() const { return game_.view.Thumbnail(); }

// Hit points are asked as well, since gameRunning_ stays true until the next tick notices a death.
bool SStateGame::IsGameInProgress() const { return gameRunning_ && game_.player.GetHp() > 0; }
