#pragma once

#include "core/layouts/control_ids.h"
#include "ui/skin/frames.h"

class SDialog;
struct GameServices;
struct SNpc;

// Adds the face and the name of the person whom a screen is about, in a box with these sides.
void AddPersonPortrait(SDialog& screen, const GameServices& services, const SNpc& person,
                       FrameSides sides);

inline constexpr int kPortraitBoxId = ConversationControls::kPortrait;
