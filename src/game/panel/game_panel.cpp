/*
 * Builds the controls of the game screen and runs the seven overlay buttons that stand for keys.
 * One table ties each overlay button's control id to its key and pictures, and building, pen
 * handling and key lookup all go by it. BuildControls has to place the buttons before they can
 * take the pen or be drawn. The remaining controls are placed on the screen, which the panel does
 * not own.
 */
#include "game/panel/game_panel.h"

#include <algorithm>

#include "core/layouts/control_ids.h"
#include "data/player/player.h"
#include "game/game_context.h"
#include "graphics/display/display.h"
#include "ui/skin/interface_pictures.h"
#include "ui/skin/skin.h"
#include "ui/state.h"

namespace {

constexpr int kFirstPanelId = GameControls::kPanel[0];
constexpr int kSecondPanelId = GameControls::kPanel[1];
constexpr int kHpGaugeId = GameControls::kHp;
constexpr int kManaGaugeId = GameControls::kMana;
constexpr int kCompassId = GameControls::kStrip;
constexpr int kCompassFrameId = GameControls::kCompassFrame;
// Around the portrait, the map and the gauges, on the screens that have room for them.
constexpr std::array kTrimIds{GameControls::kPortraitFrame, GameControls::kMapFrame,
                              GameControls::kHpFrame, GameControls::kManaFrame};

constexpr PictureId kOakPicture{Pictures::kOak};
constexpr FrameId kViewFrame{Pictures::kViewFrame};
constexpr FrameId kPanelFrame{Pictures::kPanelFrame};
constexpr FrameId kCompassFrame{Pictures::kCompassFrame};
constexpr int kViewFrameWidth = 8;

// The button pictures are numbered in a row from here: 0 to 5 for the steps, 6 for the attack, 7
// to 9 for magic, potions and rest.
constexpr ButtonId kFirstButton{Pictures::kPanelButtons.wide, Pictures::kPanelButtons.wide,
                                Pictures::kPanelButtons.small};

struct OverlayButton {
  int id;
  Key key;
  ButtonId pictures;
};

// A row's position is also its index in overlayButtons_. Rows are matched by id everywhere else,
// so their order carries no further meaning.
constexpr std::array kOverlayButtons{
    OverlayButton{GameControls::kAttack, Key::Hit, kFirstButton + 6},
    OverlayButton{GameControls::kStep[0], Key::TurnLeft, kFirstButton},
    OverlayButton{GameControls::kStep[1], Key::Forward, kFirstButton + 1},
    OverlayButton{GameControls::kStep[2], Key::TurnRight, kFirstButton + 2},
    OverlayButton{GameControls::kStep[3], Key::StrafeLeft, kFirstButton + 3},
    OverlayButton{GameControls::kStep[4], Key::Back, kFirstButton + 4},
    OverlayButton{GameControls::kStep[5], Key::StrafeRight, kFirstButton + 5},
};
constexpr ButtonId kMagicButton = kFirstButton + 7;
constexpr ButtonId kPotionsButton = kFirstButton + 8;
constexpr ButtonId kRestButton = kFirstButton + 9;

}  // namespace

void GamePanel::BuildControls() {
  SState& screen = screen_;
  screen.BeginLayout(Layout::Game);
  screen.SetNoBackground();
  AddOakPanel(kFirstPanelId);
  AddOakPanel(kSecondPanelId);
  for (const int id : kTrimIds) {
    // Only trims that the layout gives a rectangle are added, so a layout may leave out some or
    // all of them.
    if (screen.LayoutRectOf(id)) screen.AddFrame(id);
  }
  screen.Place(mapCtrl_, kMapId).Setup(context_);
  AddCharacter();
  screen.AddBox(kCompassFrameId, kCompassFrame);
  screen.Place(compass_, kCompassId).Setup(position_);
  AddButtons();
}

void GamePanel::AddOakPanel(int id) {
  screen_.Add<SFillBmpCtrl>(id).SetTilePicture(kOakPicture);
  screen_.AddFrame(id, kPanelFrame);
}

void GamePanel::AddCharacter() {
  SState& screen = screen_;
  const SPlayer& player = context_.player;
  screen.Place(faceCtrl_, kPortraitId).SetFace(context_, player.GetFaceName());
  screen.Place(hpGauge_, kHpGaugeId).SetValues(SHPSPCtrl::Kind::HitPoints);
  screen.Place(manaGauge_, kManaGaugeId).SetValues(SHPSPCtrl::Kind::SpellPoints);
  // The gauges are filled here from the player's current values, so a rebuilt screen does not have
  // to wait for the next change in health or mana.
  SetHpGauge(player.GetHpPercent());
  SetManaGauge(player.GetManaPercent());
}

void GamePanel::AddButtons() {
  // The loop below indexes both arrays up to the header's count. A row added to the table without
  // raising that count stops the build here.
  static_assert(kOverlayButtons.size() == kOverlayButtonCount);
  SState& screen = screen_;
  screen.AddButton(kMagicId, kMagicButton);
  screen.AddButton(kPotionsId, kPotionsButton);
  screen.AddButton(kRestId, kRestButton);
  for (size_t i = 0; i < kOverlayButtonCount; ++i) {
    screen.Place(overlayButtons_[i], kOverlayButtons[i].id)
        .SetupPicture(kOverlayButtons[i].pictures)
        .SetRepeat()
        .SetTransparent()
        .Release();
  }
}

// Searches the table by id. An id without a row, such as that of the rest button, gives Key::None.
Key GamePanel::KeyOfButton(int id) {
  const auto* button = std::ranges::find(kOverlayButtons, id, &OverlayButton::id);
  return button == kOverlayButtons.end() ? Key::None : button->key;
}

// Goes on after a button has taken the pen, so each shown button sees the event; if several take
// it, the last one counts. When none does, kNoCommand finds no row and the answer is Key::None.
Key GamePanel::OfferPenToOverlayButtons(const PenEvent& pen) {
  int taken = kNoCommand;
  for (SButtonCtrl& button : overlayButtons_) {
    if (button.IsShown() && button.HandlePen(pen) != kNoCommand) taken = button.Id();
  }
  return KeyOfButton(taken);
}

// Sets all seven, so an id that belongs to none of them releases every overlay button.
void GamePanel::PressOverlayButton(int id) {
  for (SButtonCtrl& button : overlayButtons_) button.SetPressed(button.Id() == id);
}

void GamePanel::DrawOverlayButtons() {
  for (SButtonCtrl& button : overlayButtons_) {
    if (button.IsShown()) button.Draw();
  }
}

void GamePanel::DrawViewSurround() {
  UiContext& ui = context_.ui;
  const Rect view = ui.ViewRect();
  // A layout without a place for the view falls back to the view itself, and then nothing is drawn
  // around it.
  const Rect place = screen_.LayoutRectOf(kViewId).value_or(view);
  if (view == place) return;
  // Blackens the whole place, the view's own area included, so this has to happen before the scene
  // is rendered.
  ui.display.FillRect(place, kBlackPixel);
  // The negative inset grows the rectangle by the frame's width on each side: a view 200 wide gets
  // a frame 216 wide, which leaves the view uncovered.
  DrawFrameEx(ui.display, ui.skin.Frame(kViewFrame), Transparency::Opaque,
              view.Inset(-kViewFrameWidth), kAllSides);
}
