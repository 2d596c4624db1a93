#pragma once

#include <string>
#include <string_view>

#include "screens/character/inventory/described_list.h"
#include "ui/controls/topic_button_ctrl.h"
#include "ui/skin/interface_pictures.h"
#include "ui/skin/picture_ids.h"

struct Stat;

// What the tabs of the character sheet share.

inline constexpr ButtonId kPlusButton{Pictures::kPlusButton};
inline constexpr Colour kPaleColour{0xB4BEC8};

// A tab or a filter.
STopicButtonCtrl& AddChoice(SDialog& screen, int id, std::string_view caption);
void PlaceUndoButton(SDialog& screen, STopicButtonCtrl& button, int id, const Action& undo);
void AddPointsLabel(SDialog& screen, int id);

// The large number glyphs mark a value that effects bear on.
std::string NumberGlyphs(std::string text, bool modified);
std::string StatText(const Stat& stat, std::string_view format = "%d");

DescribedList::Look SheetListLook(Colour rows, Colour body);
// The small screens have no room for the title.
Description SheetDescription(const UiContext& ui, std::string_view title, std::string body);
