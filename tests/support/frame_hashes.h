#pragma once

#include <string_view>

#include "graphics/surface.h"

// For telling whether a change of the renderer changed what it draws. With VALDRUNE_FRAME_HASHES
// naming a file, each call appends a line to it: who drew the frame, its number for that drawer,
// and a hash of its pixels. Two builds that draw alike write the same file.
void RecordFrameHash(std::string_view drawer, const SSurface& frame);

// Whether VALDRUNE_FRAME_HASHES is set.
bool FrameHashesWanted();

// As RecordFrameHash, named for the test that is running.
void RecordTestFrameHash(const SSurface& frame);
