#pragma once

#include <cstdint>
#include <vector>

#include "screens/town/menus/logo_strokes.h"
#include "ui/skin/picture_set.h"
#include "ui/state.h"

class SRandom;

// The maker's splash screen: sparkles write the logo stroke by stroke, straight into the back
// buffer. Two seconds after it is finished, or at any key or touch, the main menu follows.
class SStateQuorvale : public SState {
 public:
  SStateQuorvale(UiContext& ui, SRandom& random);

  void Enter(const StateParams& params) override;
  void Leave() override;
  StateCode HandleKey(Key key) override;
  StateCode HandlePen(const PenEvent& pen) override;
  StateCode HandleTick() override;

 private:
  enum class Phase { Writing, Written, Finished };

  // False when no stroke drew a sparkle.
  bool AdvanceStrokes();
  void Reveal(Point point);
  Point OriginOf(int id) const;

  SRandom& random_;
  PictureSet pictures_;
  std::vector<LogoStroke> strokes_;
  Phase phase_ = Phase::Writing;
  int step_ = 0;
  std::uint32_t stepTime_ = 0;
};
