#pragma once

#include "core/geometry/geometry.h"
#include "graphics/picture/picture_data.h"
#include "graphics/surface.h"

// Copies at a picture's own size. `part` is the rectangle of the picture that lands on `at`; what
// lies outside the picture or the target is left out.

void BlitFillRect(const SSurface& target, const Rect& area, Rgb565 colour);

void BlitPicture(const SSurface& target, Point at, const SPictureData& picture, const Rect& part);
// Leaves out white, and the blocks of code 0.
void BlitPictureTransparent(const SSurface& target, Point at, const SPictureData& picture,
                            const Rect& part);
// Half and half with what is underneath.
void BlitPictureBlend(const SSurface& target, Point at, const SPictureData& picture,
                      const Rect& part);
void BlitPictureMirrored(const SSurface& target, Point at, const SPictureData& picture,
                         const Rect& part);
void BlitPictureMirroredTransparent(const SSurface& target, Point at, const SPictureData& picture,
                                    const Rect& part);
void BlitPictureRaw(const SSurface& target, Point at, const RawPicture& picture, const Rect& part);

// Repeats the picture from the top-left corner of `area`.
void BlitPictureTiled(const SSurface& target, const Rect& area, const SPictureData& picture);
void BlitPictureTiledTransparent(const SSurface& target, const Rect& area,
                                 const SPictureData& picture);
