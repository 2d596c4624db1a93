#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/geometry/geometry.h"

class SState;
class Sky;
class SquareWindow;
struct GameContext;
struct PlayerPosition;
struct SMonster;
struct WorldContext;

// The two boxes at the foot of the view that name who stands in front of the player.
class TargetBoxes {
 public:
  static constexpr int kBoxCount = 2;

  struct Target {
    std::string name;
    int lines = 1;
    int healthPercent = 0;
    bool hostile = false;
    bool isMonster = false;  // else a person at a wall, who cannot be aimed at
  };

  TargetBoxes(const GameContext& context, SState& screen, WorldContext& world,
              PlayerPosition& position, SquareWindow& window, Sky& sky)
      : context_(context),
        screen_(screen),
        world_(world),
        position_(position),
        window_(window),
        sky_(sky) {}

  void Reset();

  // Looks the targets up now, or in the next frame in which the player stands still.
  void UpdateTargetText();
  void MarkDirty() { dirty_ = true; }
  bool IsDirty() const { return dirty_; }
  const std::optional<Target>& GetTarget(int box) const {
    return targets_[static_cast<size_t>(box)];
  }

  // The monster slot, 0 or 1, of the square ahead that the player aims at.
  int GetSelected() const { return selected_; }
  void Select(int box) { selected_ = box; }
  // Selects the monster whose box is there. False when there is none.
  bool SelectAt(Point at);

  // Follows the screen's layout, and empties the boxes.
  void LayOutTextPanel();
  void DrawTextPanel();

 private:
  // True when the search ends on that square.
  bool LookAt(Point at, int direction);
  void NamePersonAtWall(Point at, int side);
  Target TargetOf(const SMonster& monster) const;
  Target FitNameToPanel(std::string_view name) const;
  int BoxWidth() const;
  int TextWidth() const;
  Rect BoxRect(int box, int lines) const;
  void DrawBox(int box, const Target& target);

  const GameContext& context_;
  SState& screen_;
  WorldContext& world_;
  PlayerPosition& position_;
  SquareWindow& window_;
  Sky& sky_;
  std::array<std::optional<Target>, kBoxCount> targets_;
  int selected_ = 0;
  bool dirty_ = false;
  Rect area_;
};
