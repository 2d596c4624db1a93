#include "screens/town/menus/state_main.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "core/layouts/control_ids.h"
#include "core/sound/sound_player.h"
#include "core/text/format.h"
#include "graphics/display/display.h"
#include "screens/town/menus/game_session.h"
#include "ui/dialogs/dialog_message.h"
#include "ui/dialogs/title_pictures.h"
#include "ui/state_switcher.h"

enum class SStateMain::Entry {
  NewGame = 1,
  Load,
  Save,
  Exit = 5,
  Continue,
  Settings,
  Worlds,
  Credits
};

namespace {

constexpr int kMenuId = MainMenuControls::kMenu;
constexpr int kVersionId = MainMenuControls::kVersion;
constexpr std::string_view kVersion = "1.02X";
constexpr Colour kSelectionBar{0x062A86};
// The bar is full while the last of the four databases loads.
constexpr int kWorldLoadingSteps = 3;

}  // namespace

SStateMain::SStateMain(UiContext& ui, GameSession& session, SSoundPlayer& soundPlayer)
    : SState(ui), session_(session), soundPlayer_(soundPlayer), loading_(ui) {}

void SStateMain::Enter(const StateParams& params) {
  SState::Enter(params);
  CreateMenu();
  session_.ChooseMusic();
  // Whether to play at all comes first, before what to play.
  const std::optional<SaveWarning> warning = session_.TakeSaveWarning();
  if (!warning) {
    TellOfAutoSave();
  } else if (const auto* home = std::get_if<UnwritableHome>(&*warning)) {
    WarnOfHome(*home);
  } else {
    WarnOfAutoSave(std::get<BlockedAutoSave>(*warning));
  }
  Draw();
}

void SStateMain::Resume() {
  CreateMenu();
  session_.ChooseMusic();
  SState::Resume();
}

void SStateMain::CreateMenu() {
  struct Row {
    std::string_view text;
    Entry entry;
    bool needsGame;
  };
  static constexpr Row kRows[] = {
      {"Continue game", Entry::Continue, true}, {"Start new game", Entry::NewGame, false},
      {"Load Game", Entry::Load, false},        {"Save Game", Entry::Save, true},
      {"Settings", Entry::Settings, false},     {"Additional worlds", Entry::Worlds, false},
      {"Credits", Entry::Credits, false},       {"Exit", Entry::Exit, false},
  };

  BeginLayout(Layout::MainMenu);
  AddTitlePictures(*this);
  Place(menu_, kMenuId)
      .Setup(kMenuText.Large().Centred())
      .SetBare()
      .SetOutlineColour(kBlack)
      .SetSelectionColours(kYellow, kSelectionBar)
      .SetClearOnOutside()
      .SetRepeatActivation();
  menu_.SetLineHeight(menu_.LineHeight() + (Ui().IsSmallScreen() ? 1 : 2));
  menu_.Clear();
  for (const Row& row : kRows) {
    if (row.needsGame && !session_.IsGameInProgress()) continue;
    menu_.AddRow({.text = std::string(row.text), .data = static_cast<int>(row.entry)});
  }
  menu_.Refresh();
  menu_.SetSelection(SDialogListCtrl::kNoSelection);
  AddLabel(kVersionId, FormatText("v%s", kVersion), kMenuText.Right().Outlined());
}

// So that the player can quit and mend it, rather than lose a game at its end.
void SStateMain::WarnOfHome(const UnwritableHome& home) {
  auto text = SDialogMessage::MakeText(*this);
  text->WrapParagraph("The home folder");
  text->WrapPath(home.folder);
  text->WrapParagraph(FormatText(
      "%s, so no game can be saved. Quit to mend it, or play on without saving.", home.fault));
  ShowMessageBox(
      std::move(text), kAnswerOk,
      [this](int /*answer*/) {
        TellOfAutoSave();
        return StateCode::Stay;
      },
      Opening::Unasked);
}

// A game played now would be lost at its end, unless it is saved in a slot first.
void SStateMain::WarnOfAutoSave(const BlockedAutoSave& autoSave) {
  auto text = SDialogMessage::MakeText(*this);
  text->WrapParagraph("In the home folder");
  text->WrapPath(autoSave.folder);
  text->WrapParagraph(FormatText(
      "%s, so the game in progress cannot be saved at closing. Quit to mend it, or save in a slot "
      "before you leave.",
      autoSave.obstacle));
  ShowMessageBox(
      std::move(text), kAnswerOk,
      [this](int /*answer*/) {
        // A damaged save is told of as well. What is in the slot's place stays there, and the
        // notice finds that it does, so it does not say that leaving replaces it.
        TellOfAutoSave();
        return StateCode::Stay;
      },
      Opening::Unasked);
}

void SStateMain::TellOfAutoSave() {
  if (session_.IsGameInProgress()) return;
  switch (session_.FindAutoSave()) {
    case GameSession::AutoSave::Saved: OfferAutoSave(); break;
    // Else it would be replaced unseen when the next game is left. Where no save can replace it
    // now, it stays as it is. With no game in progress the room of the smallest save is asked for,
    // so "will not replace it" is said only where no game's save could; the exit question asks
    // again for the game that is then played.
    case GameSession::AutoSave::Damaged:
      ShowMessageBox(session_.CanSaveAtClosing()
                         ? "The auto-saved game is damaged and cannot be loaded.\rLeaving a game "
                           "will replace it."
                         : "The auto-saved game is damaged and cannot be loaded.\rLeaving a game "
                           "will not replace it.",
                     kAnswerOk, {}, Opening::Unasked);
      break;
    case GameSession::AutoSave::None: break;
  }
}

void SStateMain::OfferAutoSave() {
  menu_.Hide();
  ShowMessageBox(
      "Do you want to load\rthe auto-saved game?", kAnswerYesNo,
      [this](int answer) {
        menu_.SetVisible(true);
        return answer == kAnswerYes ? LoadAutoSave() : StateCode::Stay;
      },
      Opening::Unasked);
}

StateCode SStateMain::OnCommand(int id) {
  if (id != kMenuId) return StateCode::Stay;
  // The new highlight shows before a long action starts.
  Invalidate();
  Draw();
  Ui().display.Present();

  if (!menu_.SelectedRow()) return StateCode::Stay;
  if (menu_.LastActivation() == SDialogListCtrl::Activation::Activated) {
    return Activate(static_cast<Entry>(menu_.GetRowData()));
  }
  PlayClick(Click::Select);
  return StateCode::Stay;
}

StateCode SStateMain::Activate(Entry entry) {
  switch (entry) {
    case Entry::Continue: Ui().states.UnwindToFirstState(); return LeaveFor(StateCode::Back);
    case Entry::NewGame:
      if (!session_.IsGameInProgress()) return StartNewGame();
      AskYesNo("Are you sure you want to start a new game?", [this] { return StartNewGame(); });
      break;
    case Entry::Load:
      return SuspendFor(StateCode::LoadSave, LoadSaveParams{LoadSaveParams::Mode::Load});
    case Entry::Save:
      return SuspendFor(StateCode::LoadSave, LoadSaveParams{LoadSaveParams::Mode::Save});
    case Entry::Settings: return SuspendFor(StateCode::Settings);
    case Entry::Worlds: return SuspendFor(StateCode::AdditionalWorlds);
    case Entry::Credits:
      return SuspendFor(StateCode::Scene, SceneParams{SceneParams::Kind::Credits,
                                                      session_.FindScene("bmus_credits")});
    case Entry::Exit: AskExit(); break;
  }
  return StateCode::Stay;
}

void SStateMain::BeginLoading() {
  session_.StopMusicStream();
  loading_.Open();
  OpenSubDialog(loading_);
}

StateCode SStateMain::ReportFailure(std::string_view message) {
  CreateMenu();
  session_.ChooseMusic();
  ShowMessageBox(message, kAnswerOk, {}, Opening::Unasked);
  return StateCode::Stay;
}

StateCode SStateMain::LoadAutoSave() {
  BeginLoading();
  const GameStart start = session_.LoadAutoSave(loading_);
  CloseSubDialog();
  return start.Ok() ? LeaveFor(StateCode::Game) : ReportFailure(start.error);
}

StateCode SStateMain::StartNewGame() {
  if (!session_.AreWorldsLoaded()) {
    BeginLoading();
    loading_.SetText("Loading...");
    loading_.SetProgressTotal(kWorldLoadingSteps);
    const GameStart start = session_.LoadWorlds(loading_);
    CloseSubDialog();
    if (!start.Ok()) return ReportFailure(start.error);
  }
  return LeaveFor(StateCode::Scene,
                  SceneParams{SceneParams::Kind::Intro, session_.FindScene("bres_intro")});
}

void SStateMain::AskExit() {
  std::string question = "Are you sure you want to exit?";
  bool unsaved = false;
  if (session_.IsGameInProgress()) {
    // Promised only where nothing is in the way of the save now, as the question is asked.
    unsaved = !session_.CanSaveAtClosing();
    question +=
        unsaved ? "\nThe active game will not be saved." : "\nThe active game will be saved.";
  }
  // Who leaves on being told that the game will not be saved accepts its loss.
  AskYesNo(question, [this, unsaved] { ExitGame(unsaved); });
}

void SStateMain::ExitGame(bool lossAccepted) {
  soundPlayer_.StopMusic();
  soundPlayer_.StopSounds();
  session_.RequestQuit(lossAccepted);
}
