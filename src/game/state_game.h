#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "game/game_context.h"
#include "game/roles/screen_roles.h"
#include "game/saved_games.h"
#include "ui/state.h"

struct GameComponents;

// The screen on which the player walks about: the view, with the panel beside it. It routes the
// input and orders the work of a frame; the state of the game lies in its components.
class SStateGame final : public SState, public GameInProgress, public SavedScreen {
 public:
  // Connects the player and the script engine to the game.
  SStateGame(const GameServices& services, int processorMhz);
  ~SStateGame() override;

  // For the other screens. It lives as long as this one.
  GameContext& Context();
  GameComponents& Components();

  void Enter(const StateParams& params) override;
  void Resume() override;
  StateCode TakeEntrySwitch() override;
  void Draw() override;
  StateCode OnCommand(int id) override;
  StateCode HandleKey(Key key) override;
  StateCode HandlePen(const PenEvent& pen) override;
  StateCode HandleTick() override;
  std::string_view MusicName() const override;
  // A pen held on the game acts in every frame, and so does a held key unless a dialog is open.
  InputPolicy Input() const override;

  // Ends the game in progress, and lets go of everything that points into the worlds without
  // reading any of it. The clock goes back to minute 0.
  void ResetGameState();
  // Reading follows ResetGameState; a square outside the window fails the stream.
  void Serialize(SStream& stream, int version) override;
  // kThumbnailSize: the view as it was when the inventory was last opened.
  std::span<const Rgb565> Thumbnail() const;

  bool IsGameInProgress() const override;

 protected:
  bool DrawsSubDialogItself() const override { return gameRunning_; }

 private:
  void SetUpScreen();
  void StartNewGame();
  void ContinueGame();
  void GiveUp();
  StateCode AfterDialogInput();
  StateCode WithSwitch(StateCode next);
  void RedrawAfterInput();
  void ActOnKey(Key key);
  void TouchView(Point at);
  void CmdMap();

  std::unique_ptr<GameComponents> components_;
  GameComponents& game_;
  bool gameRunning_ = false;
  // A pen that is held on this screen is reported as a fresh touch in every frame.
  bool penIsHeld_ = false;
};
