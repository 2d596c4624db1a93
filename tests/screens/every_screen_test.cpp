/*
 * Runs one screen case on one screen type and checks what it shows. The case's function opens the
 * screen, a frame is drawn, and CheckDialog examines the layout of the dialog in front. Absent
 * pictures and alerts on the device fail the test as well.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "graphics/display/display.h"
#include "support/screen_cases.h"
#include "ui/dialog.h"
#include "ui/skin/skin.h"

namespace {

void CheckDialog(const SDialog& dialog, const ScreenCase& screen) {
  // A control may be absent only if the case lists its id as optional.
  for (const int id : dialog.AbsentIds()) {
    EXPECT_THAT(screen.optionalIds, testing::Contains(id)) << "the layout lacks control " << id;
  }
  const Rect bounds = dialog.Ui().display.Bounds();
  EXPECT_FALSE(dialog.GetRect().IsEmpty()) << "the layout is missing";
  EXPECT_TRUE(bounds.Intersection(dialog.GetRect()) == dialog.GetRect()) << "off the screen";
  for (const SCtrl* ctrl : dialog.Ctrls()) {
    // A hidden control may lie anywhere. A shown one is wholly on the screen if cutting it to the
    // bounds leaves it unchanged.
    if (!ctrl->IsShown()) continue;
    EXPECT_TRUE(bounds.Intersection(ctrl->GetRect()) == ctrl->GetRect())
        << "control " << ctrl->Id() << " is off the screen";
    EXPECT_FALSE(ctrl->IsTextCut())
        << "control " << ctrl->Id() << " is too small for " << ctrl->ShownText();
  }
}

}  // namespace

TEST_P(EveryScreenTest, HasItsControlsAndPictures) {
  const auto& [screen, type] = GetParam();
  GameDriver game(type);
  screen.open(game);
  game.Frames(1);
  // Pictures are written only if the variable names a folder, and before the checks, so that a
  // failing screen can be looked at too.
  if (const char* folder = std::getenv("VALDRUNE_SCREENSHOTS")) {
    std::filesystem::create_directories(folder);
    game.Screenshot(std::filesystem::path(folder) / (NameOf(GetParam()) + ".png"));
  }

  CheckDialog(game.Front(), screen);
  EXPECT_THAT(game.Ui().skin.MissingRecords(), testing::IsEmpty()) << "pictures that are absent";
  EXPECT_THAT(game.Device().host.alerts, testing::IsEmpty());
}
