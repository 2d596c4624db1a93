/*
 * Declares the state behind the player creation screen. It owns the choices, the controls that
 * show them and the sub-dialogs that change them, and it borrows the game context and the saved
 * games. Enter has to run before any of the handlers, since it resets the choices and connects the
 * controls.
 */
#pragma once

#include <array>

#include "game/widgets/face_ctrl.h"
#include "screens/character/creation/character_choices.h"
#include "screens/character/creation/dialog_race_select.h"
#include "screens/character/creation/dialog_select_class.h"
#include "screens/character/creation/dialog_select_skill.h"
#include "screens/character/creation/face_list.h"
#include "ui/controls/topic_button_ctrl.h"
#include "ui/dialogs/dialog_loading.h"
#include "ui/dialogs/dialog_text_edit.h"
#include "ui/helpers/page_arrows.h"
#include "ui/helpers/radio_group.h"
#include "ui/state.h"

class SavedGames;
struct GameContext;

// "Create new player": a name, a gender, a race, a face and six primary skills, each with a
// default. OK starts the game.
class SStateGenerate : public SState {
 public:
  SStateGenerate(GameContext& context, SavedGames& savedGames);

  void Enter(const StateParams& params) override;

 private:
  void AddFrames();
  void AddName();
  void AddGender();
  void AddRace();
  void AddFace();
  void AddSkills();
  void AddTextButton(int id, std::string_view caption, Action action);

  void Rename();
  void ChooseRace();
  // `direction` is -1 for the previous face and 1 for the next.
  void TurnFace(int direction);
  void ChooseClass();
  void ChooseSkill(int slot);
  // `onOk` runs only if the chooser closes with OK, and the screen is redrawn after it.
  void OpenChooser(SDialog& chooser, const Action& onOk);
  void ShowChoices();
  StateCode StartGame();

  // Held by reference, so both must outlive this state.
  GameContext& context_;
  SavedGames& savedGames_;
  CharacterChoices choices_;
  FaceList faces_;

  STextCtrl name_;
  RadioGroup gender_;
  STextCtrl raceName_;
  SFaceCtrl portrait_;
  PageArrows faceArrows_;
  std::array<STopicButtonCtrl, kPrimarySkillCount> skills_;

  // Members and not locals, because a chooser stays open after the method that opened it has
  // returned.
  SDialogTextEdit nameEntry_;
  SDialogRaceSelect raceChooser_;
  SDialogSelectClass classChooser_;
  SDialogSelectSkill skillChooser_;
  SDialogLoading loading_;
};
