#pragma once

#include "core/geometry/geometry.h"
#include "graphics/picture/picture_data.h"
#include "graphics/surface.h"

// Copies at another size or angle, clipped to the target. All but the rotated one are opaque.

// Stretches `part` of the picture over `area`, taking the nearest pixel.
void BlitPictureScaled(const SSurface& target, const Rect& area, const SPictureData& picture,
                       const Rect& part);
// The same, with each pixel the average of those it covers.
void BlitPictureScaledSmooth(const SSurface& target, const Rect& area, const SPictureData& picture,
                             const Rect& part);
// Stretches the whole of `source` over `area`.
void CopyImageScaled(const SSurface& target, const Rect& area, const SSurface& source);

// The top-left 50 x 50 pixels of the picture, reduced to 20, 30 and 40 by a box filter.
void BlitScaled0(const SSurface& target, Point at, const SPictureData& picture);
void BlitScaled1(const SSurface& target, Point at, const SPictureData& picture);
void BlitScaled2(const SSurface& target, Point at, const SPictureData& picture);

// Transparent, and turned counter-clockwise about its centre by `angle` (16.16 degrees).
void BlitPictureRotated(const SSurface& target, Point centre, const SPictureData& picture,
                        int angle);
