/*
 * Draws what occupies a square for a time: monsters with their hit marks, a pile of items and a
 * missile. Each method reads an index or picture number from the cell, where zero means nothing,
 * finds a spot for it and adds a billboard. Monsters and missiles may reach into the upper storey,
 * while piled items stay in the lower one.
 */
#include <array>
#include <cstdlib>

#include "graphics/renderer/builders/billboard.h"
#include "graphics/renderer/builders/builders.h"

namespace {

// Where the items of a pile lie: so far to the right of the square's middle, and so far beyond it.
// Only the far end of the square is in the view of a player who stands on it.
constexpr std::array<Point, 10> kPilePlaces = {{{0, 430},
                                                {-150, 460},
                                                {160, 470},
                                                {-90, 350},
                                                {110, 360},
                                                {-300, 480},
                                                {310, 480},
                                                {-250, 380},
                                                {260, 390},
                                                {20, 290}}};

Point PilePoint(const Camera& camera, Point place) {
  const Point view = camera.Direction();
  // The view is snapped to the nearest compass step, so a pile keeps its arrangement before the
  // player and swings round by quarter turns. Looking north, ahead is {0, -1} and the place {-150,
  // 460} lands 150 west and 460 north of the middle.
  const Point ahead = std::abs(view.x) > std::abs(view.y) ? Point{view.x < 0 ? -1 : 1, 0}
                                                          : Point{0, view.y < 0 ? -1 : 1};
  return {kHalfSquare + ahead.x * place.y - ahead.y * place.x,
          kHalfSquare + ahead.y * place.y + ahead.x * place.x};
}

// Centred a third of the way down the monster.
void AddHitMark(Scene& scene, SpriteSpot spot, const SViewMonster& monster, const Billboard& body) {
  const SPictureData& picture = scene.grid.hitMarks[monster.secondHitMark ? 1 : 0];
  // `spot` is a copy, so the monster's own scale is untouched. A scale of 200 at 50 percent
  // becomes 100.
  spot.scale = spot.scale * monster.hitMarkPercent / 100;
  // A body from row 90 to row 390 gives (180 + 390) / 3 = 190, which is 100 rows down.
  const Point centre = {body.place.Centre().x, (2 * body.place.y + body.place.Bottom()) / 3};
  const Point half = {spot.HalfOnScreen(picture.Width()), spot.HalfOnScreen(picture.Height())};
  const Rect place = Rect::At(centre - half, {2 * half.x, 2 * half.y});
  // The mark has the body's depth, and the bias of 1 brings it in front.
  Billboard{picture, place, body.depth, body.light, false, 1}.AddAcrossStoreys(scene);
}

}  // namespace

void BuildMonsters(Scene& scene, Point square) {
  const SViewCell& cell = scene.Cell(square);
  for (const uint16_t slot : cell.monsterSlot) {
    // Slot 0 is empty, and the upper bound guards the index into the monsters.
    if (slot == 0 || slot >= SViewGrid::kMonsterCount) continue;
    const SViewMonster& monster = scene.grid.monsters[slot];
    const auto spot = FindSpot(scene, square, PointInSquare(monster.x, monster.y),
                               HeightAboveGround(monster.elevation), SpriteSize::Natural);
    if (!spot) continue;
    Billboard body = StandingBillboard(scene, *spot, monster.picture, monster.palette, cell.light);
    // Must be set before the body is added, since AddRows picks the texture columns from it.
    body.mirrored = monster.mirrored;
    body.AddAcrossStoreys(scene);
    if (monster.hitMarkPercent != 0) AddHitMark(scene, *spot, monster, body);
  }
}

void BuildItemPile(Scene& scene, Point square) {
  const SViewCell& cell = scene.Cell(square);
  if (cell.pileIndex == 0 || cell.pileIndex >= SViewGrid::kPileCount) return;
  const SViewPile& pile = scene.grid.piles[cell.pileIndex];
  for (size_t i = 0; i < pile.pictures.size(); ++i) {
    if (pile.pictures[i] == 0) continue;
    // The index picks the place, so an empty entry leaves a gap and the others do not move.
    // kPilePlaces must have at least as many entries as a pile has pictures.
    const Point point = PilePoint(scene.camera, kPilePlaces[i]);
    if (const auto spot = FindSpot(scene, square, point, kGround, SpriteSize::Natural)) {
      StandingBillboard(scene, *spot, pile.pictures[i], 0, cell.light)
          .AddTo(scene, Layer::LowerStorey);
    }
  }
}

void BuildSquareSprite(Scene& scene, Point square) {
  const SViewCell& cell = scene.Cell(square);
  const ViewMissile& missile = cell.missile;
  if (missile.picture == 0) return;
  const auto spot = FindSpot(scene, square, PointInSquare(missile.x, missile.y),
                             HeightAboveGround(missile.elevation), SpriteSize::Object);
  if (!spot) return;
  const SPictureData picture = scene.textures.GetTexture(missile.picture, missile.palette);
  // The bottom row sits on the spot; the anchor is not used as it is for monsters and items.
  Billboard{picture, spot->Place(picture, 0), spot->depth, cell.light}.AddAcrossStoreys(scene);
}
