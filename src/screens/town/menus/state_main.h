#pragma once

#include <string_view>

#include "ui/controls/dialog_list_ctrl.h"
#include "ui/dialogs/dialog_loading.h"
#include "ui/state.h"

class GameSession;
class SSoundPlayer;
struct BlockedAutoSave;
struct UnwritableHome;

// The main menu. When the game starts, it tells of a home folder that cannot be written, or of an
// automatic slot that cannot be saved in. With no game running it then offers to load the
// automatic save, or tells of one that is damaged.
class SStateMain : public SState {
 public:
  SStateMain(UiContext& ui, GameSession& session, SSoundPlayer& soundPlayer);

  void Enter(const StateParams& params) override;
  void Resume() override;
  StateCode OnCommand(int id) override;

 private:
  enum class Entry;

  void CreateMenu();
  void WarnOfHome(const UnwritableHome& home);
  void WarnOfAutoSave(const BlockedAutoSave& autoSave);
  void TellOfAutoSave();
  void OfferAutoSave();
  StateCode Activate(Entry entry);
  StateCode LoadAutoSave();
  StateCode StartNewGame();
  void AskExit();
  void ExitGame(bool lossAccepted);
  void BeginLoading();
  StateCode ReportFailure(std::string_view message);

  GameSession& session_;
  SSoundPlayer& soundPlayer_;
  SDialogListCtrl menu_;
  SDialogLoading loading_;
};
