/*
 * Gives the sheet's tabs a common look: their choice buttons, Undo button, points label, number
 * glyphs and list colours.
 */
#include "screens/character/sheet/sheet_styles.h"

#include <utility>

#include "core/text/format.h"
#include "core/text/number_text.h"
#include "data/player/stat.h"
#include "ui/dialog.h"

namespace {

constexpr TextStyle kChoiceText{FontSlot::Normal, kWhite, kMidGrey};
constexpr Colour kChosenColour{0x96FFFF};
constexpr Colour kListBackground{0x000F14};

}  // namespace

// Returns the button so that the caller can put it into a radio group.
STopicButtonCtrl& AddChoice(SDialog& screen, int id, std::string_view caption) {
  return screen.Add<STopicButtonCtrl>(id).Setup(caption, kChoiceText, kChosenColour);
}

void PlaceUndoButton(SDialog& screen, STopicButtonCtrl& button, int id, const Action& undo) {
  screen.Place(button, id).Setup("Undo");
  screen.On(id, Click::None, undo);
}

void AddPointsLabel(SDialog& screen, int id) {
  screen.AddLabel(id,
                  screen.Ui().IsSmallScreen() ? "Available pts:" : "Available points:", kValueText);
}

// The text is taken by value and moved on, so a caller's temporary need not be copied.
std::string NumberGlyphs(std::string text, bool modified) {
  return modified ? ToNumberGlyphsLarge(std::move(text)) : ToNumberGlyphs(std::move(text));
}

std::string StatText(const Stat& stat, std::string_view format) {
  // Formats first and converts afterwards, so signs in `format` such as a percent go through the
  // glyph conversion too. `format` has to take exactly one integer.
  return NumberGlyphs(FormatText(format, stat.value), stat.modified);
}

DescribedList::Look SheetListLook(Colour rows, Colour body) {
  return {.rows = {FontSlot::Normal, rows, kListBackground},
          .outlinesRows = true,
          .title = kWhite,
          .body = body,
          .textBackground = kListBackground,
          .arrows = {}};
}

Description SheetDescription(const UiContext& ui, std::string_view title, std::string body) {
  // The title is left empty, not removed, so the list gets a Description of the same form on every
  // screen.
  return {std::string(ui.IsSmallScreen() ? "" : title), std::move(body)};
}
