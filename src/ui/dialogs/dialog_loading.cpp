/*
 * Builds the title screen with a line of text and a framed bar, and repaints it as a loader
 * reports its steps. Open works out all places once from the menu's area and the menu font's line
 * height. SetText only draws, while setting the total and stepping also present the display.
 */
#include "ui/dialogs/dialog_loading.h"

#include "core/clock/clock.h"
#include "core/layouts/control_ids.h"
#include "graphics/display/display.h"
#include "ui/dialogs/title_pictures.h"

namespace {

// The main menu's list; the text and the bar share its place.
constexpr int kAreaId = MainMenuControls::kMenu;
constexpr int kFrameWidthInLines = 5;
constexpr int kFrameGap = 10;
constexpr int kBarInset = 4;

}  // namespace

void SDialogLoading::Open() {
  BeginLayout(Layout::MainMenu);
  AddTitlePictures(*this);

  // The font is selected first, since the line height read next decides every size below.
  kMenuText.Select(Ui().fonts);
  const int line = Ui().fonts.GetLineHeight();
  const Rect area = LayoutRectOf(kAreaId).value_or(Rect{});
  const int middle = area.Centre().y;
  const int frameWidth = kFrameWidthInLines * line;
  // In an area at x 20, 200 wide, a line height of 16 gives a frame 80 wide at 20 + (200 - 80) / 2
  // = 80.
  const Rect frame{area.x + (area.width - frameWidth) / 2, middle + line + kFrameGap, frameWidth,
                   line};

  Place(text_, kAreaId).SetRect({area.x, middle, area.width, line + 1});
  text_.Setup({}, kMenuText.Large().Centred().Middle().Outlined());
  Place(frame_, kAreaId).SetStyle(kSmallFrame).SetRect(frame);
  Place(bar_, kAreaId).SetRect(frame.Inset(kBarInset));
  bar_.SetColours(kBlack, kBrass);
}

void SDialogLoading::SetText(std::string_view text) {
  text_.SetText(text);
  Invalidate();
  Draw();
}

void SDialogLoading::SetProgressTotal(int steps) {
  bar_.SetTotal(steps);
  Draw();
  Ui().display.Present();
}

void SDialogLoading::Step() {
  bar_.Step();
  Draw();
  // A step counts as activity, so a long load does not run the auto-off timer out while steps keep
  // coming.
  Ui().clock.ResetAutoOffTimer();
  Ui().display.Present();
}
