#pragma once

class SDialog;

// Adds the title art and the logo that the main menu and the loading dialog share, on black.
void AddTitlePictures(SDialog& dialog);
