#pragma once

#include <string_view>

#include "ui/dialog.h"
#include "ui/skin/picture_set.h"

struct GameContext;

// A passage by ship: a picture, the script's words and one button, which takes the player there
// before the dialog answers.
class SDialogShipTravel final : public SDialog {
 public:
  explicit SDialogShipTravel(GameContext& context);

  // `destination` names a map object.
  void Open(std::string_view text, std::string_view destination);
  // Lets go of the picture.
  void Close();

 private:
  GameContext& context_;
  PictureSet pictures_;
};
