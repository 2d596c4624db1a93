#pragma once

#include <vector>

#include "ui/controls/dialog_list_ctrl.h"

class SPlayer;
struct GameContent;

// Whether scrolls of a type with ItemFlag::NoUse get a row. Wands always do.
enum class UnusableScrolls { Listed, LeftOut };

// The rows for the scrolls and then the wands in the pack that the player may cast from. Equal
// scrolls share a row. A row's `data` is the place of its item in the pack.
std::vector<SDialogListItem> MakeMagicItemRows(const SPlayer& player, const GameContent& content,
                                               UnusableScrolls unusable);
