#pragma once

#include "ui/skin/picture_ids.h"

// Under the captions "Continue", "Ok" and "Cancel" in a conversation.
inline constexpr ButtonId kPlateButton{3130, 4141};
