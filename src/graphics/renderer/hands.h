#pragma once

class SSurface;
class TextureCache;
struct SViewGrid;

// Copies the player's hands into the bottom corners of `view`, which lies on the grid's screen.
void DrawHands(const SSurface& view, const SViewGrid& grid, TextureCache& textures);
