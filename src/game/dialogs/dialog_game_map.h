#pragma once

#include "game/widgets/game_map_ctrl.h"
#include "game/widgets/game_world_map_ctrl.h"
#include "ui/dialog.h"

struct GameContext;

// A sheet of paper with the day, the time and one of two maps: what the player has seen of the
// surroundings, or the world, whose sections tell their names when they are touched.
class SDialogGameMap final : public SDialog {
 public:
  explicit SDialogGameMap(GameContext& context);

  // On the local map.
  void Open();

 private:
  enum class Sheet { Local, World };

  void ShowSheet(Sheet sheet);
  void SelectTouchedSection();

  GameContext& context_;
  STextCtrl title_;
  STextCtrl selection_;
  SGameMapCtrl localMap_;
  SGameWorldMapCtrl worldMap_;
  SButtonCtrl showWorld_;
  SButtonCtrl showLocal_;
};
