#pragma once

#include "core/geometry/geometry.h"
#include "data/script/trigger.h"
#include "script/square_update.h"

class SScriptEngine;
class ScreenPresence;
class SquareWindow;
class TargetBoxes;
class ViewBuilder;
struct WorldContext;

// The parts of a square that may react to a trigger.
using SquareLayers = unsigned;
inline constexpr SquareLayers kObjectLayer = 1;
inline constexpr SquareLayers kSideLayer = 2;
inline constexpr SquareLayers kFirstMonsterLayer = 4;
// Where there is a second monster, it is asked in place of the first.
inline constexpr SquareLayers kSecondMonsterLayer = 8;
inline constexpr SquareLayers kObjectLayers = kObjectLayer | kSideLayer;
inline constexpr SquareLayers kMonsterLayers = kFirstMonsterLayer | kSecondMonsterLayer;

// Something that is done to a square of the window.
struct SquareEvent {
  Trigger trigger = Trigger::None;
  SquareLayers layers = 0;
  Point at;
  int side = WindowPlace::kWholeSquare;  // the side of that square at which it comes
};

// Hands what is done to a square of the window to what lies there.
class SquareEvents {
 public:
  SquareEvents(SScriptEngine& scripts, WorldContext& world, const ScreenPresence& presence,
               TargetBoxes& targets, SquareWindow& window, ViewBuilder& builder)
      : scripts_(scripts),
        world_(world),
        presence_(presence),
        targets_(targets),
        window_(window),
        builder_(builder) {}

  // Finds what reacts, and runs its script or else its type's own reaction. Either may delete
  // monsters, move the player or switch to another screen. A square without a map does nothing.
  void RunSquareEvents(const SquareEvent& event);
  // Whether the square's object, or the one on that side, would react.
  [[nodiscard]] bool WouldObjectReact(const SquareEvent& event) const;

 private:
  SScriptEngine& scripts_;
  WorldContext& world_;
  const ScreenPresence& presence_;
  TargetBoxes& targets_;
  SquareWindow& window_;
  ViewBuilder& builder_;
};
