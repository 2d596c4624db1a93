#pragma once

#include <array>

#include "core/geometry/geometry.h"
#include "graphics/colour.h"
#include "graphics/picture/picture_data.h"

class SDisplayCommon;

// The nine pieces of a frame, column by column from the top left.
using FramePieces = std::array<SPictureData, 9>;
// The left end, the middle and the right end of a horizontal bar.
using BarPieces = std::array<SPictureData, 3>;

enum class Transparency { Opaque, SeeThrough };

// What DrawFrameEx draws. A side comes with the corners at its ends.
using FrameSides = unsigned;
inline constexpr FrameSides kNoSides = 0x00;
inline constexpr FrameSides kTopSide = 0x01;
inline constexpr FrameSides kLeftSide = 0x02;
inline constexpr FrameSides kBottomSide = 0x04;
inline constexpr FrameSides kRightSide = 0x08;
inline constexpr FrameSides kAllSides = 0x0F;
inline constexpr FrameSides kFillInside = 0x80;

// The whole frame with its centre; the edges and the centre are tiled.
void DrawFrame(SDisplayCommon& display, const FramePieces& pieces, Transparency transparency,
               const Rect& rect);
void DrawFrameH(SDisplayCommon& display, const BarPieces& pieces, Transparency transparency,
                const Rect& rect);
// Chosen sides, and the inside in a plain colour. A side that is left out keeps its room.
void DrawFrameEx(SDisplayCommon& display, const FramePieces& pieces, Transparency transparency,
                 const Rect& rect, FrameSides sides, Colour fill = {});

void DrawPicture(SDisplayCommon& display, const SPictureData& picture, Transparency transparency,
                 Point at);
void TilePicture(SDisplayCommon& display, const SPictureData& picture, Transparency transparency,
                 const Rect& area);
