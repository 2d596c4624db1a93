#pragma once

#include "ui/skin/picture_set.h"
#include "ui/state.h"

// Shown when the player has died. Its only way out is the main menu.
class SStateDeath : public SState {
 public:
  explicit SStateDeath(UiContext& ui) : SState(ui), pictures_(ui.skin) {}

  void Enter(const StateParams& params) override;
  void Leave() override;

 private:
  PictureSet pictures_;
};
