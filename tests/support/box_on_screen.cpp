#include "support/box_on_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <sstream>
#include <string_view>
#include <utility>

#include "core/text/path_text.h"
#include "graphics/display/display.h"
#include "support/game_driver.h"

namespace {

void ExpectWithinTheScreen(GameDriver& game) {
  const Rect box = game.Front().GetRect();
  EXPECT_EQ(box.Intersection(game.Ui().display.Bounds()), box) << game.Text();
}

// The lines of the box's text as they are shown now, each within the text's room.
std::vector<std::string> PageOf(GameDriver& game) {
  std::vector<std::string> page;
  for (const SCtrl* ctrl : game.Front().Ctrls()) {
    const std::string shown = ctrl->ShownText();
    if (!ctrl->IsShown() || shown.find(kLineBreak) == std::string::npos) continue;
    const Rect text = ctrl->GetRect();
    EXPECT_EQ(text.Intersection(game.Front().GetRect()), text);
    game.Ui().fonts.SetFont(FontSlot::Normal, {},
                            {});  // a message's, whose colours change no width
    std::istringstream lines(shown);
    for (std::string line; std::getline(lines, line, kLineBreak);) {
      EXPECT_LT(game.Ui().fonts.GetTextWidth(line), text.width) << line;
      page.push_back(line);
    }
  }
  return page;
}

// A page after "Continue" keeps the lines of the one before that the new ones do not push out.
void AddPage(std::vector<std::string>& lines, const std::vector<std::string>& page) {
  size_t kept = std::min(lines.size(), page.size());
  while (kept > 0 &&
         !std::equal(lines.end() - static_cast<ptrdiff_t>(kept), lines.end(), page.begin())) {
    --kept;
  }
  lines.insert(lines.end(), page.begin() + static_cast<ptrdiff_t>(kept), page.end());
}

// `text` with `path` whole wherever a break in it became a blank.
std::string Unbroken(std::string text, std::string_view path) {
  if (path.empty()) return text;
  for (size_t start = text.find(path.front()); start != std::string::npos;
       start = text.find(path.front(), start + 1)) {
    size_t end = start;
    size_t matched = 0;
    while (matched < path.size() && end < text.size()) {
      if (text[end] == path[matched]) {
        ++matched;
      } else if (text[end] != ' ') {
        break;
      }
      ++end;
    }
    if (matched == path.size()) text.replace(start, end - start, path);
  }
  return text;
}

}  // namespace

std::vector<std::string> AnswerBoxWithinTheScreen(GameDriver& game) {
  ExpectWithinTheScreen(game);
  EXPECT_TRUE(game.OutlastsAHastySelect());
  std::vector<std::string> lines = PageOf(game);
  while (game.Shows("Continue")) {
    game.TapText("Continue");
    ExpectWithinTheScreen(game);
    AddPage(lines, PageOf(game));
  }
  game.TapText("Ok");
  return lines;
}

std::string TextToItsEnd(GameDriver& game) {
  std::vector<std::string> lines = PageOf(game);
  while (game.Shows("Continue")) {
    game.TapText("Continue");
    AddPage(lines, PageOf(game));
  }
  std::string read;
  for (const std::string& line : lines) read += line + kLineBreak;
  // As Text(), with the lines of every page in the place of the last page's.
  std::string text;
  bool placed = false;
  for (const SCtrl* ctrl : game.Front().Ctrls()) {
    if (!ctrl->IsShown()) continue;
    std::string shown = ctrl->ShownText();
    if (shown.find(kLineBreak) != std::string::npos) {
      if (std::exchange(placed, true)) continue;
      shown = read;
    }
    shown = Readable(shown);
    if (!shown.empty()) text += shown + " | ";
  }
  const HandheldFolders& folders = game.Device().folders;
  std::vector<std::filesystem::path> paths = {folders.data, folders.home};
  for (const CardVolume& card : folders.cards) paths.push_back(card.root);
  for (const std::filesystem::path& path : paths) {
    text = Unbroken(text, Readable(PathAsGameText(path.string())));
  }
  return text;
}
