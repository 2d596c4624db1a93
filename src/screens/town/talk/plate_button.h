#pragma once

#include "ui/skin/interface_pictures.h"
#include "ui/skin/picture_ids.h"

// Under the captions "Continue", "Ok" and "Cancel" in a conversation.
inline constexpr ButtonId kPlateButton{Pictures::kPlateButton};
