#include <array>

#include "graphics/renderer/builders/billboard.h"
#include "graphics/renderer/builders/builders.h"

namespace {

// Where the items of a pile lie, from the middle of the square outward.
constexpr std::array<Point, 10> kPilePoints = {{{512, 512},
                                                {382, 592},
                                                {650, 440},
                                                {596, 644},
                                                {424, 376},
                                                {284, 468},
                                                {744, 568},
                                                {468, 740},
                                                {560, 280},
                                                {700, 716}}};

// Centred a third of the way down the monster.
void AddHitMark(Scene& scene, SpriteSpot spot, const SViewMonster& monster, const Billboard& body) {
  const SPictureData& picture = scene.grid.hitMarks[monster.secondHitMark ? 1 : 0];
  spot.scale = spot.scale * monster.hitMarkPercent / 100;
  const Point centre = {body.place.Centre().x, (2 * body.place.y + body.place.Bottom()) / 3};
  const Point half = {spot.HalfOnScreen(picture.Width()), spot.HalfOnScreen(picture.Height())};
  const Rect place = Rect::At(centre - half, {2 * half.x, 2 * half.y});
  Billboard{picture, place, body.depth, body.light, false, 1}.AddAcrossStoreys(scene);
}

}  // namespace

void BuildMonsters(Scene& scene, Point square) {
  const SViewCell& cell = scene.Cell(square);
  for (const uint16_t slot : cell.monsterSlot) {
    if (slot == 0 || slot >= SViewGrid::kMonsterCount) continue;
    const SViewMonster& monster = scene.grid.monsters[slot];
    const auto spot = FindSpot(scene, square, PointInSquare(monster.x, monster.y),
                               HeightAboveGround(monster.elevation), SpriteSize::Natural);
    if (!spot) continue;
    Billboard body = StandingBillboard(scene, *spot, monster.picture, monster.palette, cell.light);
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
    if (const auto spot = FindSpot(scene, square, kPilePoints[i], kGround, SpriteSize::Natural)) {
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
  Billboard{picture, spot->Place(picture, 0), spot->depth, cell.light}.AddAcrossStoreys(scene);
}
