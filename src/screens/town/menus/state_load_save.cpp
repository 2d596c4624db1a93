#include "screens/town/menus/state_load_save.h"

#include <string>
#include <string_view>
#include <utility>

#include "core/clock/clock.h"
#include "core/layouts/control_ids.h"
#include "core/sound/sound_player.h"
#include "core/text/format.h"
#include "game/game_context.h"
#include "game/roles/screen_roles.h"
#include "ui/dialogs/dialog_message.h"
#include "ui/skin/interface_pictures.h"
#include "ui/state_switcher.h"

namespace {

// Each slot has a frame, a picture and a text. The first of the frames is the outer one.
constexpr auto kSlotFrameIds = LoadSaveControls::kFrame;
constexpr auto kSlotPictureIds = LoadSaveControls::kPicture;
constexpr auto kSlotTextIds = LoadSaveControls::kText;
static_assert(kSlotFrameIds[0] == kOuterFrameId);
static_assert(kSlotPictureIds.size() == SavedGames::kPlayerSlotCount);
constexpr int kActionId = LoadSaveControls::kAction;
constexpr int kRemoveId = LoadSaveControls::kRemove;

constexpr ButtonId kRemoveButton{Pictures::kRemoveButton};
constexpr TextStyle kSlotText = kBodyText.Centred().Middle();

constexpr std::string_view kOverwriteQuestion = "Do you want to overwrite this saved game?";
constexpr std::string_view kRemoveQuestion = "Do you want to physically remove this saved game?";
// Before the question, when the slot holds another game than the one the player was shown.
constexpr std::string_view kSlotChanged = "This slot has changed meanwhile.\r";

// Holds all sound while storage is busy, so that it does not stutter.
class SoundPause {
 public:
  SoundPause(hssSpeaker& speaker, SClock& clock) : speaker_(speaker) {
    speaker_.PauseMusic();
    speaker_.PauseSounds();
    clock.TaskDelay(kSilenceTicks);
  }
  SoundPause(const SoundPause&) = delete;
  SoundPause& operator=(const SoundPause&) = delete;
  ~SoundPause() {
    speaker_.ResumeMusic();
    speaker_.ResumeSounds();
  }

 private:
  hssSpeaker& speaker_;
};

}  // namespace

SStateLoadSave::SStateLoadSave(GameContext& context, SavedGames& savedGames)
    : SState(context.ui), context_(context), savedGames_(savedGames), loading_(context.ui) {}

void SStateLoadSave::Enter(const StateParams& params) {
  SState::Enter(params);
  loads_ = ParamsAs<LoadSaveParams>().mode == LoadSaveParams::Mode::Load;

  BeginFramedLayout(Layout::LoadSave, Placement::TopLeft);
  AddTitle(loads_ ? "Load a game" : "Save a game", kBodyText.Large().Centred());
  AddSlots();
  Place(action_, kActionId).SetupPicture(kOkButton);
  On(kActionId, Click::None, [this] {
    if (loads_) return LoadGame();
    AskOverwrite();
    return StateCode::Stay;
  });
  Place(remove_, kRemoveId).SetupPicture(kRemoveButton);
  On(kRemoveId, Click::Confirm, [this] { AskRemove(); });
  AddButton(kCancelId, kCancelButton);
  On(kCancelId, Click::Confirm, [] { return StateCode::Back; });
  UpdateButtons(nullptr);
  Draw();
}

void SStateLoadSave::AddSlots() {
  const SoundPause pause(context_.soundPlayer.Speaker(), Ui().clock);
  for (int index = 0; index < SavedGames::kPlayerSlotCount; ++index) {
    Slot& slot = slots_[index];
    slot.number = SavedGames::kFirstPlayerSlot + index;
    slot.info = savedGames_.ReadSlotInfo(slot.number);
    Place(slot.frame, kSlotFrameIds[index + 1]).SetStyle(kSmallFrame);
    Place(slot.picture, kSlotPictureIds[index]);
    Place(slot.text, kSlotTextIds[index]).Setup({}, kSlotText);
    UpdateSlotTexts(slot);
  }
}

void SStateLoadSave::Leave() {
  for (Slot& slot : slots_) {
    slot.picture.SetRawPicture({});
    slot.info.reset();
  }
  SState::Leave();
}

StateCode SStateLoadSave::HandlePen(const PenEvent& pen) {
  if (IgnorePen(pen)) return StateCode::Stay;
  if (pen.down && !pen.moved && !SubDialog()) {
    for (Slot& slot : slots_) {
      if (!slot.frame.GetRect().Contains(pen.at)) continue;
      PlayClick(Click::Select);
      UpdateButtons(&slot);
    }
  }
  return SState::HandlePen(pen);
}

void SStateLoadSave::UpdateSlotTexts(Slot& slot) {
  if (!slot.info || slot.info->damaged) {
    slot.picture.SetRawPicture({});
    slot.text.SetText(slot.info ? "- damaged -" : "- empty -");
    return;
  }
  slot.picture.SetRawPicture({slot.info->thumbnail, kThumbnailSize.width});
  slot.text.SetText(FormatText("%s\r%s", slot.info->mapName, slot.info->dayAndTime));
}

void SStateLoadSave::UpdateButtons(Slot* selected) {
  selected_ = selected;
  for (Slot& slot : slots_) {
    const bool lit = &slot == selected;
    const Colour fill = lit ? kLightGrey : kBlack;
    slot.frame.SetFill(fill);
    slot.picture.SetBackgroundColour(fill);
    slot.text.SetStyle(kSlotText.In(lit ? kDarkGrey : kLightGrey).On(fill));
  }
  // A damaged slot cannot be loaded, but it can be removed, and saving over it asks first.
  const bool used = selected && selected->info;
  action_.SetVisible(loads_ ? used && !selected->info->damaged : selected != nullptr);
  remove_.SetVisible(used);
  Invalidate();
}

StateCode SStateLoadSave::LoadGame() {
  context_.gameSound.StopMusicStream();
  loading_.Open();
  OpenSubDialog(loading_);
  const GameStart start = savedGames_.LoadSavedGame(selected_->number, loading_);
  CloseSubDialog();
  if (start.Ok()) return LeaveFor(StateCode::Game);
  ShowMessageBox(
      start.error, kAnswerOk, [this](int) { return ReturnToMenu(); }, Opening::Unasked);
  return StateCode::Stay;
}

// After a load that failed, which may or may not have got as far as leaving the menu.
StateCode SStateLoadSave::ReturnToMenu() {
  if (context_.progress.IsGameInProgress()) return StateCode::Back;
  Ui().states.UnwindStates();
  return LeaveFor(StateCode::MainMenu);
}

// The slot's file may have been written or removed since it was listed, by hand or, on a file
// system without locks, where a home cannot be held, by another copy of the game: then it is shown
// as it is now.
bool SStateLoadSave::HasChanged(Slot& slot) {
  std::optional<SSaveGameInfo> now = savedGames_.ReadSlotInfo(slot.number);
  if (now == slot.info) return false;
  slot.info = std::move(now);
  UpdateSlotTexts(slot);
  UpdateButtons(selected_);
  return true;
}

void SStateLoadSave::AskOverwrite() {
  if (selected_->info) {
    AskYesNo(kOverwriteQuestion, [this] { SaveGame(); });
  } else {
    SaveGame();
  }
}

// What the player agreed to overwrite, or found empty, must still be there; a slot that has been
// emptied meanwhile is saved into at once.
void SStateLoadSave::SaveGame() {
  if (HasChanged(*selected_) && selected_->info) {
    AskYesNo(std::string(kSlotChanged) + std::string(kOverwriteQuestion), [this] { SaveGame(); });
    return;
  }
  const SoundPause pause(context_.soundPlayer.Speaker(), Ui().clock);
  const SaveResult saved = savedGames_.SaveGame(selected_->number);
  if (!saved) {
    TellNotSaved(saved);
    return;
  }
  selected_->info = savedGames_.ReadSlotInfo(selected_->number);
  UpdateSlotTexts(*selected_);
  Invalidate();
  Draw();
  if (saved.outcome == SaveOutcome::Unsure) {
    ShowMessageBox(
        "The game has been saved, but the disk reports an error.\rA power cut may lose it.",
        kAnswerOk, [](int) { return StateCode::Back; }, Opening::Unasked);
    return;
  }
  ShowMessageBox("Game saved.", kAnswerOk, [](int) { return StateCode::Back; });
}

// What in the home folder refused is said as the main menu's warnings say it, with the folder on
// lines of its own.
void SStateLoadSave::TellNotSaved(const SaveResult& save) {
  auto text = SDialogMessage::MakeText(*this);
  text->WrapParagraph("The game could not be saved.");
  text->WrapParagraph("The slot is as it was.");
  if (!save.cause.text.empty()) {
    text->WrapParagraph(save.cause.ofTheHome ? "The home folder" : "In the home folder");
    text->WrapPath(save.folder);
    text->WrapParagraph(save.cause.text + ".");
  }
  ShowMessageBox(std::move(text), kAnswerOk, {}, Opening::Unasked);
}

void SStateLoadSave::AskRemove() {
  AskYesNo(kRemoveQuestion, [this] { RemoveGame(); });
}

void SStateLoadSave::RemoveGame() {
  if (HasChanged(*selected_) && selected_->info) {
    AskYesNo(std::string(kSlotChanged) + std::string(kRemoveQuestion), [this] { RemoveGame(); });
    return;
  }
  if (!savedGames_.DeleteGame(selected_->number)) {
    ShowMessageBox("The saved game could not be removed.");
    return;
  }
  selected_->info.reset();
  UpdateSlotTexts(*selected_);
  UpdateButtons(selected_);
  ShowMessageBox("The saved game has been removed.");
}
