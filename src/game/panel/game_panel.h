#pragma once

#include <array>

#include "core/input/key.h"
#include "core/layouts/control_ids.h"
#include "data/roles/player_gauges.h"
#include "game/roles/panel_compass.h"
#include "game/widgets/compass_ctrl.h"
#include "game/widgets/face_ctrl.h"
#include "game/widgets/game_map_ctrl.h"
#include "ui/controls/button_ctrl.h"
#include "ui/controls/hpsp_ctrl.h"

class SState;
struct GameContext;
struct PlayerPosition;

// The game screen's controls: the portrait, the gauges, the compass, the small map and the buttons.
class GamePanel final : public PlayerGauges, public PanelCompass {
 public:
  // Control ids.
  static constexpr int kPortraitId = GameControls::kFace;
  static constexpr int kMapId = GameControls::kMap;
  static constexpr int kMagicId = GameControls::kCommand[1];
  static constexpr int kPotionsId = GameControls::kCommand[2];
  static constexpr int kRestId = GameControls::kCommand[3];
  static constexpr int kViewId = GameControls::kView;

  GamePanel(const GameContext& context, SState& screen, PlayerPosition& position)
      : context_(context), screen_(screen), position_(position) {}

  void Reset() { faceCtrl_.SetHandle(nullptr); }
  // Lays everything out for the current screen type.
  void BuildControls();

  // A change of these shows with the next frame.
  SFaceCtrl& Face() { return faceCtrl_; }
  void SetHpGauge(int percent) override { hpGauge_.BarLength(percent); }
  void SetManaGauge(int percent) override { manaGauge_.BarLength(percent); }
  void InvalidateCompass() override { compass_.Invalidate(); }
  void InvalidateMap() { mapCtrl_.Invalidate(); }

  // The attack button and the six movement buttons stand for keys. They may lie over the view, so
  // they are drawn in every frame and take the pen first.

  // Key::None for any other control.
  static Key KeyOfButton(int id);
  // The key of the button that takes the pen, or Key::None.
  Key OfferPenToOverlayButtons(const PenEvent& pen);
  // Shows that one pressed, if it is one of them, and the others released.
  void PressOverlayButton(int id);
  void DrawOverlayButtons();
  // Around a view that is smaller than its place.
  void DrawViewSurround();

 private:
  static constexpr size_t kOverlayButtonCount = 7;

  void AddOakPanel(int id);
  void AddCharacter();
  void AddButtons();

  const GameContext& context_;
  SState& screen_;
  PlayerPosition& position_;
  SGameMapCtrl mapCtrl_;
  SFaceCtrl faceCtrl_;
  SHPSPCtrl hpGauge_;
  SHPSPCtrl manaGauge_;
  SCompassCtrl compass_;
  std::array<SButtonCtrl, kOverlayButtonCount> overlayButtons_;
};
