#include "app/app.h"

#include <tuple>
#include <utility>
#include <variant>

#include "app/data_folder.h"
#include "app/saves/save_warning.h"
#include "core/device/device_info.h"
#include "core/text/format.h"
#include "game/state_game.h"
#include "graphics/renderer/renderer.h"
#include "platform/handheld.h"
#include "screens/character/creation/state_generate.h"
#include "screens/character/inventory/state_inventory.h"
#include "screens/town/duel/state_card.h"
#include "screens/town/menus/state_add_worlds.h"
#include "screens/town/menus/state_death.h"
#include "screens/town/menus/state_load_save.h"
#include "screens/town/menus/state_main.h"
#include "screens/town/menus/state_quorvale.h"
#include "screens/town/menus/state_scene.h"
#include "screens/town/menus/state_settings.h"
#include "screens/town/shop/state_shop.h"
#include "screens/town/talk/state_dialog.h"
#include "screens/town/talk/state_dialog_interior.h"
#include "ui/state.h"

namespace {

std::string MainDatabaseIs(std::string_view fault) {
  return FormatText("%s.pdb is %s", kMainDatabaseName, fault);
}

// Undoes the turn with which the display presents.
Point OnDisplay(Point onScreen, const SDisplay& display) {
  switch (display.GetOrientation()) {
    case Orientation::Clockwise: return {onScreen.y, display.Height() - onScreen.x};
    case Orientation::CounterClockwise: return {display.Width() - onScreen.y, onScreen.x};
    default: return onScreen;
  }
}

}  // namespace

SApp::SApp(Handheld& handheld, const DeviceInfo& device, const StackBlock* stack)
    : handheld_(handheld),
      device_(device),
      clock_(handheld),
      prefs_(handheld.preferences, handheld.host, device.isTapwave),
      storage_(handheld, stack),
      mainDb_(storage_),
      soundPlayer_(handheld.sound, prefs_.Get(), clock_),
      sounds_(soundPlayer_) {}

SApp::~SApp() {
  std::ignore = End();
  soundPlayer_.Close();
}

// The mixer reads samples in place, so it has to fall silent before their owners go.
std::optional<std::string> SApp::End() {
  if (std::exchange(ended_, true)) return std::nullopt;
  soundPlayer_.StopSounds();
  soundPlayer_.StopMusic();
  if (!game_) return std::nullopt;
  const SaveResult save = EndGame();
  if (save.outcome == SaveOutcome::Saved) return std::nullopt;
  savedUnsurely_ = save.outcome == SaveOutcome::Unsure;
  return SaveNote("the game in progress", save);
}

// The screens point into the tables, so they go first. A failed save keeps the last automatic one.
SaveResult SApp::EndGame() {
  SaveResult save;
  if (game_->IsGameInProgress()) save = saveGames_->SaveQuietly(SavedGames::kAutoSaveSlot);
  states_.FreeStates();
  loader_->ResetTables();
  return save;
}

std::optional<DatabasePlace> SApp::MainDatabasePlace() {
  // A file in RAM that cannot be opened is passed over for the card's.
  if (mainDb_.IsOpen()) return mainDb_.Place();
  return WhyNotOpened(storage_, kMainDatabaseName, DatabaseSearch::RamThenCard).place;
}

std::optional<std::string> SApp::Start(ScreenType screenType,
                                       std::optional<SaveWarning> saveWarning) {
  random_.Seed(clock_.GetTicks());
  if (!mainDb_.Open(kMainDatabaseName)) {
    // Something that is there but cannot be read is told as what it is, never as missing.
    const DatabaseTrouble trouble =
        WhyNotOpened(storage_, kMainDatabaseName, DatabaseSearch::RamThenCard);
    return FormatText("%s.pdb %s", kMainDatabaseName, DescribeTrouble(trouble));
  }
  layouts_.SetScreenType(screenType);
  // A Tapwave is held one way only; elsewhere the game starts from the preferences as stored.
  if (device_.isTapwave) {
    prefs_.Get().orientation = Orientation::Portrait;
  } else {
    prefs_.LoadPreferences();
  }
  if (!LoadLayouts()) return MainDatabaseIs("damaged: its layouts cannot be read");

  display_.emplace(handheld_, device_, layouts_, prefs_.Get(), resourceDir_, random_);
  soundPlayer_.Init();
  fontSet_.emplace(*display_, screenType);
  if (!fontSet_->LoadFonts(mainDb_)) return MainDatabaseIs("damaged: its fonts cannot be read");
  ShowStartText();

  skin_.emplace(mainDb_, layouts_, soundPlayer_);
  ui_.emplace(UiContext{*display_, *fontSet_, layouts_, *skin_, sounds_, clock_, states_});
  const GameServices services{*ui_,         content_, objectTypes_, resourceDir_, worlds_,  sounds_,
                              soundPlayer_, random_,  player_,      scripts_,     messages_};
  loader_.emplace(services);
  AddScreens(services, std::move(saveWarning));
  loader_->LoadMusicOnly();
  display_->Renderer().SetView();
  states_.SwitchState(StateCode::Splash);
  return std::nullopt;
}

// The game screen comes first: the others share its context. The rest follow in the order of
// their codes, but for the death screen, which comes before the splash screen.
void SApp::AddScreens(const GameServices& services, std::optional<SaveWarning> saveWarning) {
  game_ = &states_.Add<SStateGame>(StateCode::Game, services, device_.processorMhz);
  GameContext& context = game_->Context();
  states_.Add<SStateDialog>(StateCode::Conversation, context);
  states_.Add<SStateDialogInterior>(StateCode::Interior, context);
  SavedScreen& inventory = states_.Add<SStateInventory>(StateCode::Inventory, context);
  SavedGames& saves = saveGames_.emplace(storage_, *loader_, *game_, inventory);
  // The home was asked for room before any of the game was built, and the least save of this world
  // is larger than the format's least. A home that cannot be written at all is told of as it was.
  if (!saveWarning || !std::holds_alternative<UnwritableHome>(*saveWarning)) {
    if (auto full = FindFullHome(handheld_.homeFolder, saveGames_->LeastSaveSize())) {
      handheld_.host.Note(TerminalText(*full));
      saveWarning = std::move(full);
    }
  }
  session_.emplace(context, *saveGames_, *loader_, *this, handheld_.homeFolder,
                   std::move(saveWarning));

  states_.Add<SStateShop>(StateCode::Shop, context);
  states_.Add<SStateDeath>(StateCode::Death, Ui());
  states_.Add<SStateQuorvale>(StateCode::Splash, Ui(), random_);
  states_.Add<SStateLoadSave>(StateCode::LoadSave, context, saves);
  states_.Add<SStateMain>(StateCode::MainMenu, Ui(), *session_, soundPlayer_);
  states_.Add<SStateGenerate>(StateCode::Creation, context, saves);
  states_.Add<SStateScene>(StateCode::Scene, context);
  states_.Add<SStateCard>(StateCode::Duel, context);
  states_.Add<SStateSettings>(StateCode::Settings, Ui(), prefs_, soundPlayer_, device_);
  states_.Add<SStateAddWorlds>(StateCode::AdditionalWorlds, Ui(), worlds_.extraWorlds);
}

void SApp::DispatchPen(const PenEvent& pen) {
  if (display_) states_.DispatchPen({OnDisplay(pen.at, *display_), pen.down, pen.moved});
}

void SApp::EndDraw() {
  if (display_) display_->EndDraw();
}

InputPolicy SApp::CurrentInput() const {
  const SState* screen = states_.CurrentState();
  return screen ? screen->Input() : InputPolicy{};
}

bool SApp::LoadLayouts() {
  const auto record = mainDb_.GetRecord(kLayoutRecordId);
  return record && layouts_.Load(record->Data());
}

void SApp::ShowStartText() {
  constexpr Rect kTextBox = Rect::FromEdges(30, 40, 300, 120);
  constexpr Colour kInk{0xFFFFFF};
  constexpr Colour kPaper{0};
  display_->Clear(kPaper.ToRgb565());
  fontSet_->SetFont(FontSlot::Normal, kInk, kPaper);
  fontSet_->DrawText(kTextBox, "Starting\rValdrune...");
  display_->EndDraw();
}
