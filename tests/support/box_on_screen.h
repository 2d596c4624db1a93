#pragma once

#include <string>
#include <vector>

class GameDriver;

// For a box that has just opened by itself in front, as the game's failures and warnings do: it
// lies wholly on the screen, on every page, with each line of its text within the text's room,
// outlasts a hasty Select, and is read to its end and answered with Ok. Answers the lines of its
// text, page after page.
std::vector<std::string> AnswerBoxWithinTheScreen(GameDriver& game);
