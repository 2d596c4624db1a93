#pragma once

// The compass beside the view, as a turn swings it round.
class PanelCompass {
 public:
  virtual ~PanelCompass() = default;

  // Draws it anew in the next frame.
  virtual void InvalidateCompass() = 0;
};
