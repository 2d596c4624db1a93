/*
 * Enters the maps of the real game world one after another and checks what the view would need to
 * draw each of them. One test gathers the picture and palette numbers named in the view grid and
 * looks each up in the resources, once at the starting hour and once later. The other looks at the
 * squares themselves for combinations that the view would show badly. Both need StartGame first,
 * since it is the loaded world that supplies the maps.
 */
#include <set>

#include "core/resources/resource_dir.h"
#include "game/game_components.h"
#include "game/time/game_clock.h"
#include "game/window/map_entry.h"
#include "game/window/square_window.h"
#include "game/window/terrain.h"
#include "graphics/view/view_grid.h"
#include "support/game_test.h"
#include "world/database/world_db_set.h"

namespace {

// The pictures and palettes that the view records name.
class NamedInView {
 public:
  // The whole walk happens here, so the sets are complete once the object exists. The number 0
  // stands for nothing; it is added freely on the way and taken out once at the end, which spares
  // each Add a test.
  explicit NamedInView(const SViewGrid& grid) : grid_(grid) {
    Add(grid.skyPicture, grid.skyPalette);
    for (const SViewCell& cell : grid.cells) AddGround(cell);
    for (const SViewCell2& cell : grid.cells2) AddStorey(cell);
    pictures.erase(0);
    palettes.erase(0);
  }

  std::set<int> pictures;
  std::set<int> palettes;

 private:
  void Add(int picture, int palette = 0) {
    pictures.insert(picture);
    palettes.insert(palette);
  }
  void AddPile(int index) {
    for (const int picture : grid_.piles[index].pictures) Add(picture);
  }
  void AddStorey(const SViewCell2& cell) {
    for (const ViewPart& part : cell.object.parts) Add(part.picture, part.palette);
    for (const ViewSide& side : cell.sides) {
      Add(side.decoration.picture, side.decoration.palette);
      Add(side.face.picture, side.face.palette);
      AddPile(side.shelfPile);
    }
  }
  void AddGround(const SViewCell& cell) {
    AddStorey(cell);
    AddPile(cell.pileIndex);
    for (const ViewFloorLayer& layer : cell.floor.layers) {
      Add(layer.picture, layer.palette);
      // A mask is a picture as well, but it has no palette of its own.
      Add(layer.mask);
    }
    for (const int slot : cell.monsterSlot) {
      Add(grid_.monsters[slot].picture, grid_.monsters[slot].palette);
    }
  }

  const SViewGrid& grid_;
};

class WorldViewTest : public GameTest {
 protected:
  void Enter(const SMap& map) {
    // EnterMap is not told which map to enter, so the current map has to be set before it.
    Game().worlds.GetCurrentWorld()->SetCurrentMap(Game().worlds.FindMap(map.name));
    Game().mapEntry.EnterMap();
  }

  void ExpectNothingMissing() {
    const GameComponents& game = Game();
    EXPECT_NE(game.grid.skyPicture, 0);
    const NamedInView named(game.grid);
    for (const int picture : named.pictures) {
      EXPECT_FALSE(game.resources.PictureData(picture).empty()) << "picture " << picture;
    }
    for (const int palette : named.palettes) {
      EXPECT_FALSE(game.resources.PaletteData(palette).empty()) << "palette " << palette;
    }
    // This stops at the first square without a floor, as one bad map could otherwise report
    // hundreds. It leaves only this function, so the test still goes on to the next map.
    for (const SViewCell& cell : game.grid.cells) ASSERT_NE(cell.floor.layers[0].picture, 0);
    for (const PlacedMonster& placed : game.window.MonstersIn(WindowArea::Whole())) {
      EXPECT_NE(game.grid.monsters[placed.monster->viewSlot].picture, 0);
    }
  }
};

TEST_F(WorldViewTest, EveryMapHasAllThatItShowsLoadedByDayAndByNight) {
  StartGame();
  const SWorldDb& world = *Game().worlds.GetCurrentWorld();
  for (const int hoursLater : {0, 12}) {
    // The clock moves on before the maps are entered: by 0 in the first round and by 12 in the
    // second.
    Game().clock.PassTime(hoursLater);
    for (const SMap& map : world.Maps()) {
      SCOPED_TRACE(std::string_view(map.name));
      Enter(map);
      ExpectNothingMissing();
    }
  }
}

TEST_F(WorldViewTest, NoMapHasAGapUnderItsCeilingOrAnUnseenBridge) {
  StartGame();
  const SquareWindow& window = Game().window;
  for (const SMap& map : Game().worlds.GetCurrentWorld()->Maps()) {
    Enter(map);
    for (const Point at : WindowArea::Whole()) {
      // The message is built only when an expectation fails, so passing squares cost nothing.
      const auto where = [&] {
        return testing::Message() << map.title << ' ' << at.x << ' ' << at.y;
      };
      // This check comes before the continue because it applies to surface maps too; the one for a
      // missing upper wall is only for maps with a ceiling.
      EXPECT_FALSE(IsWallSquare(window, at) && TestDecorAt(window, at)) << where();
      if (map.IsSurface() || !IsVisibleWall(window, at)) continue;
      EXPECT_TRUE(IsVisibleWall(window, at, Storey::Upper)) << where();
    }
  }
}

}  // namespace
