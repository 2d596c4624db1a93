#pragma once

#include <string>
#include <vector>

class GameDriver;

// For a box that has just opened by itself in front, as the game's failures and warnings do: it
// lies wholly on the screen, on every page, with each line of its text within the text's room,
// outlasts a hasty Select, and is read to its end and answered with Ok. Answers the lines of its
// text, page after page.
std::vector<std::string> AnswerBoxWithinTheScreen(GameDriver& game);

// As game.Text() for a box that has just opened, with all the text that it has to read, and with
// each of the device's folders named whole. Where a box breaks a folder's path across lines, and
// whether its text needs more than one page, follow the path's length, and so where the temporary
// folders are. Reads the box to its last page, where it is left; a hasty Select is for the first
// page, before this.
std::string TextToItsEnd(GameDriver& game);
