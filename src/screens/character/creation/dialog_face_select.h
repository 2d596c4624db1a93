#pragma once

#include <string_view>

#include "game/widgets/face_ctrl.h"
#include "screens/character/creation/face_list.h"
#include "ui/dialog.h"
#include "ui/helpers/page_arrows.h"

struct GameContext;

// Pages through the faces that a player may have. It answers kOkId or kCancelId.
class SDialogFaceSelect : public SDialog {
 public:
  explicit SDialogFaceSelect(GameContext& context);

  // At the player's present face.
  void Open();
  // Empty while the player's face is not among those listed and no other has been chosen.
  std::string_view GetFaceName() const { return faces_.Current(); }

 private:
  void ShowFace();

  GameContext& context_;
  FaceList faces_;
  SFaceCtrl portrait_;
  PageArrows arrows_;
};
