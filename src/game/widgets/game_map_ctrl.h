#pragma once

#include <vector>

#include "game/widgets/map_drawing.h"
#include "ui/ctrl.h"

class SResource;
struct GameContext;

// The automap of the squares that the player has seen. The small one keeps the player in its middle
// and answers the lift of the pen with its id; the full one is dragged about.
class SGameMapCtrl : public SCtrl {
 public:
  SGameMapCtrl() : SCtrl(kPenEvents) {}

  // As the small map, with the player's square in the middle. An odd number of squares fits best.
  SGameMapCtrl& Setup(const GameContext& context);
  // Puts the player's square in the middle again.
  void SetScroll();
  void SetFullMap() { isFullMap_ = true; }

  int HandlePen(const PenEvent& pen) override;
  void Draw() override;
  std::string ShownText() const override;

 private:
  struct Marker {
    const SResource* picture = nullptr;
    Point at;
  };

  bool IsDenied() const;
  void DrawDenial();
  Rect ClipBox() const;
  Point ScreenPlaceOf(Point square) const;
  void DrawSquare(Point square);
  void DrawSymbol(int symbol, Point at, Transparency transparency = Transparency::SeeThrough);
  void CollectSigns(Point square, std::vector<Marker>& markers) const;

  const GameContext* context_ = nullptr;
  int cellSize_ = 1;
  Point centreCell_;
  Point origin_;  // of the player's square, while the player stands in its middle
  bool isFullMap_ = false;
  MapDrag drag_;
};
