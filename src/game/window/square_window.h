#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/geometry/geometry.h"
#include "game/roles/screen_roles.h"
#include "game/window/window_area.h"
#include "script/roles/script_window.h"
#include "script/square_update.h"
#include "world/map/square.h"
#include "world/roles/window_view.h"

class SItemContainer;
class SMap;
class SWorldDb;
struct SMonster;
struct SResourceEx;
struct WorldContext;

// The part of one map that the window shows.
struct WindowSection {
  SMap* map = nullptr;  // Null beyond the edge of the world.
  Rect area;            // In the map's own squares.
  Point to;             // Where that area begins in the window.
};

// A floor type in one of its palettes.
struct FloorPair {
  const SMapObjectType* type = nullptr;
  PaletteId palette = 0;

  bool operator==(const FloorPair&) const = default;
};

// A monster, and where in the window it stands. It holds only until a monster moves or dies.
struct PlacedMonster {
  SMap* map = nullptr;
  SMonster* monster = nullptr;
  Point at;
  int slot = 0;
};

// The 35 x 35 squares around the player: a whole map, or a surface section with a border of its
// eight neighbours. Everything that moves, draws or collides finds its squares here. A look-up
// answers null outside the window and for the id 0. Beyond the edge of the world the squares are
// empty and belong to no map.
class SquareWindow final : public PlayerPlace, public WindowView, public ScriptWindow {
 public:
  // The width of the border that the neighbouring sections fill.
  static constexpr int kBorder = 7;
  // How many monsters a square holds.
  static constexpr int kMonsterSlots = 2;

  SquareWindow();

  // Where a map's north-west corner lies in the window while that map is current.
  static Point CornerOf(const SMap* map);

  // Leaves it without a map.
  void Reset();
  // Empties the window and shares it out among the world's current map, which must exist, and that
  // map's neighbours.
  void Arrange(SWorldDb& world);
  // Reads their squares, and has their monsters and containers placed.
  void LoadSections(WorldContext& context);

  // Both are null before the first map is entered.
  SWorldDb* GetWorld() const { return world_; }
  SMap* GetMap() const { return map_; }
  SMap* GetCurrentMap() const override { return map_; }
  bool IsSurface() const;
  std::span<const WindowSection> Sections() const {
    return std::span(sections_).first(sectionCount_);
  }

  SMapSquare* GetSquare(Point at) const override;
  SMapSquare* EditSquare(Point at) override { return GetSquare(at); }
  SMapSquare2* GetSquareExtra(Point at) const;
  SquareLayer* GetLayer(Point at, Storey storey) const;
  SMap* GetMapOfSquare(Point at) const;
  // What lies under the square's own floors: its map's ground, or else the world's.
  FloorPair GetGround(Point at) const;

  // The window square of a map's own square; nothing when the window does not show it.
  std::optional<Point> LocalSquare(const SMap& map, Point at) const override;
  // The other way round, for a square that has a map.
  Point MapSquare(Point at) const;

  SResourceEx* GetObjectAt(Point at, int id) const;
  SMonster* GetMonsterAt(Point at, int id) const;
  SItemContainer* GetContainerAt(Point at, int id) const;
  // The monster in the square's first (0) or second (1) slot.
  SMonster* GetMonsterInSlot(Point at, int slot) const;
  // False while the instance that the monster is linked to is hidden.
  bool IsMonsterShown(Point at, const SMonster& monster) const;
  // Those that are shown, row by row.
  std::vector<PlacedMonster> MonstersIn(const WindowArea& area) const;

  // Where an instance sits. One that no square holds counts as a whole upper square.
  WindowPlace SquareOfObject(const SMap& map, const SResourceEx& instance) const override;
  const SMapObjectType* TypeOfObject(const SMap& map, const SResourceEx& instance) const override;

  bool IsSquareExplored(Point at) const override;
  void SetSquareExplored(Point at);

 private:
  static constexpr size_t kMostSections = 9;

  const WindowSection* SectionOfSquare(Point at) const;

  std::unique_ptr<SquareGrid> squares_;
  SWorldDb* world_ = nullptr;
  SMap* map_ = nullptr;
  std::array<WindowSection, kMostSections> sections_;
  size_t sectionCount_ = 0;
};

inline bool HasFreeSlot(const SMapSquare& square) {
  return square.monsterSlot[0] == 0 || square.monsterSlot[1] == 0;
}
