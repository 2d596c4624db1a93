/*
 * Checks that a long player name draws nothing outside its own controls, by comparing two
 * renderings of the same screen. For each screen type and place, one game shows a one-letter name
 * and a fresh game shows each long one; Show copies the back buffer after one frame. ControlRects
 * then collects where the name may be drawn, and ChangedOutside boxes the differing pixels that
 * lie elsewhere, which must come out empty.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/layouts/control_ids.h"
#include "data/player/player.h"
#include "graphics/display/display.h"
#include "screens/character/creation/character_choices.h"
#include "support/game_driver.h"

namespace {

// ^ is shift and < is backspace.
void Type(GameDriver& game, std::string_view keys) {
  // A key's position here is added to the first letter's control id, so the order must match the
  // ids: q adds 0, ^ adds 37 and < adds 38. A character that is not listed, such as a capital,
  // would add -1.
  constexpr std::string_view kByIds = "qwertyuiopasdfghjklzxcvbnm1234567890 ^<";
  for (const char key : keys)
    game.Tap(TextEntryControls::kLetter[0] + static_cast<int>(kByIds.find(key)));
}

// The keys that type a name into an empty line, which keeps what it has room for, and the whole
// name, as a player on a roomier screen may have typed it.
struct Name {
  std::string keys;
  std::string whole;
};
const Name kShortName = {"w", "W"};
// The keys hold no capitals: the first letter of each word is expected to come out large by
// itself, and after a leading ^ every letter.
const Name kLongNames[] = {
    {std::string(20, 'w'), "W" + std::string(19, 'w')},
    {"^" + std::string(20, 'm'), std::string(20, 'M')},
    {std::string(50, 'e'), "E" + std::string(49, 'e')},
    {"ww ww ww ww ww ww ww ww", "Ww Ww Ww Ww Ww Ww Ww Ww"},
};

void NameOnCreation(GameDriver& game, const Name& name) {
  game.OpenCreation();
  game.Tap(CreationControls::kRename);
  // Empties the line first; a name of more than six letters there would leave some in front of the
  // typed ones.
  Type(game, "<<<<<<");
  Type(game, name.keys);
  game.Tap(kOkId);
}

// Puts the whole name into the character without typing it, so it is not cut to the room in the
// entry line.
void OpenSheet(GameDriver& game, const Name& name) {
  NewCharacter character = CharacterChoices().Get();
  character.name = name.whole;
  game.StartGame(character);
  game.SwitchTo(StateCode::Inventory, InventoryParams{});
  game.Tap(ItemsControls::kTab[1]);
}

void RenameOnSheet(GameDriver& game, const Name& name) {
  OpenSheet(game, name);
  game.Tap(SheetMainControls::kRename);
}

// The controls that show the name, on the screen or in the dialog in front of it.
struct Place {
  const char* name;
  std::function<void(GameDriver&, const Name&)> show;
  std::vector<int> controlIds;
};
const Place kPlaces[] = {
    {"creation", NameOnCreation, {CreationControls::kName}},
    {"sheet", OpenSheet, {SheetMainControls::kName}},
    {"rename", RenameOnSheet, {SheetMainControls::kName, TextEntryControls::kLine}},
};

std::vector<Rect> ControlRects(GameDriver& game, const Place& place) {
  std::vector<const SDialog*> dialogs = {&game.Screen()};
  // With no dialog in front, both calls give the same object; searching it twice would list its
  // rectangles twice and fail the count in the test.
  if (&game.Front() != dialogs[0]) dialogs.push_back(&game.Front());
  std::vector<Rect> rects;
  for (const SDialog* dialog : dialogs) {
    for (const SCtrl* ctrl : dialog->Ctrls()) {
      if (std::ranges::count(place.controlIds, ctrl->Id()) > 0) rects.push_back(ctrl->GetRect());
    }
  }
  return rects;
}

std::vector<Rgb565> Show(GameDriver& game, const Place& place, const Name& name) {
  place.show(game, name);
  game.Frames(1);
  const auto buffer = game.Ui().display.GetBackBuffer();
  return {buffer.begin(), buffer.end()};
}

// Around the pixels that differ outside the rectangles; empty when there are none.
Rect ChangedOutside(std::span<const Rgb565> before, std::span<const Rgb565> after, int width,
                    std::span<const Rect> rects) {
  Rect changed;
  for (size_t i = 0; i < after.size(); ++i) {
    const Point at{static_cast<int>(i) % width, static_cast<int>(i) / width};
    if (after[i] == before[i]) continue;
    if (std::ranges::any_of(rects, [at](const Rect& rect) { return rect.Contains(at); })) continue;
    if (changed.IsEmpty()) changed = {at.x, at.y, 1, 1};
    // Right and bottom edges are exclusive, hence the + 1: pixels (3, 4) and (7, 5) give a box at
    // 3, 4 of 5 x 2.
    changed =
        Rect::FromEdges(std::min(changed.x, at.x), std::min(changed.y, at.y),
                        std::max(changed.Right(), at.x + 1), std::max(changed.Bottom(), at.y + 1));
  }
  return changed;
}

// However long the player's name, it changes no pixel outside the controls that show it.
TEST(PlayerNameTest, ChangesNothingOutsideTheControlsThatShowIt) {
  const char* folder = std::getenv("VALDRUNE_SCREENSHOTS");
  for (const ScreenType type : kAllScreenTypes) {
    for (const Place& place : kPlaces) {
      GameDriver shortGame(type);
      const std::vector<Rgb565> expected = Show(shortGame, place, kShortName);
      for (size_t n = 0; n < std::size(kLongNames); ++n) {
        GameDriver game(type);
        const std::vector<Rgb565> shown = Show(game, place, kLongNames[n]);
        const std::string where =
            std::string(place.name) + "_" + ScreenName(type) + "_" + std::to_string(n);
        if (folder) {
          std::filesystem::create_directories(folder);
          game.Screenshot(std::filesystem::path(folder) / ("name_" + where + ".png"));
        }
        const std::vector<Rect> rects = ControlRects(game, place);
        // The name in a control without a rectangle would be reported as stray pixels, so a wrong
        // count stops the test first.
        ASSERT_EQ(rects.size(), place.controlIds.size()) << where;
        const Rect changed = ChangedOutside(expected, shown, game.Ui().display.Width(), rects);
        EXPECT_TRUE(changed.IsEmpty())
            << where << " changes " << changed.width << " x " << changed.height << " pixels at "
            << changed.x << ", " << changed.y;
      }
    }
  }
}

}  // namespace
