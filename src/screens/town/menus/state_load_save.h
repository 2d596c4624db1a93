#pragma once

#include <array>
#include <optional>

#include "game/saved_games.h"
#include "ui/controls/pic_ctrl.h"
#include "ui/dialogs/dialog_loading.h"
#include "ui/state.h"

struct GameContext;

// The player's four slots, each with a picture, a place and a time: to load from, to save to, or
// to empty.
class SStateLoadSave : public SState {
 public:
  SStateLoadSave(GameContext& context, SavedGames& savedGames);

  void Enter(const StateParams& params) override;
  void Leave() override;
  StateCode HandlePen(const PenEvent& pen) override;

 private:
  struct Slot {
    int number = 0;
    std::optional<SSaveGameInfo> info;
    SBorderCtrl frame;
    SPicCtrl picture;
    STextCtrl text;
  };

  void AddSlots();
  void UpdateSlotTexts(Slot& slot);
  void UpdateButtons(Slot* selected);
  // Reads the slot again; true when it is no longer as it was listed.
  bool HasChanged(Slot& slot);
  StateCode LoadGame();
  void AskOverwrite();
  void SaveGame();
  void TellNotSaved(const SaveResult& save);
  void AskRemove();
  void RemoveGame();
  StateCode ReturnToMenu();

  GameContext& context_;
  SavedGames& savedGames_;
  bool loads_ = false;
  std::array<Slot, SavedGames::kPlayerSlotCount> slots_;
  Slot* selected_ = nullptr;
  SButtonCtrl action_;
  SButtonCtrl remove_;
  SDialogLoading loading_;
};
