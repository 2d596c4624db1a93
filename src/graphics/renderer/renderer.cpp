/*
 * Builds a frame in stages: the squares in the camera's triangle add polygons to a list, the list
 * is sorted into painting order, polygons behind walls are marked hidden, and the rest are painted
 * over one another. Rain and hands then go straight onto the same surface. The working state lives
 * in one Pipeline that is emptied and refilled, while the view's size is read from the grid again
 * at each call.
 */
#include "graphics/renderer/renderer.h"

#include "graphics/picture/blit.h"
#include "graphics/picture/blit_scaled.h"
#include "graphics/renderer/builders/builders.h"
#include "graphics/renderer/builders/scene.h"
#include "graphics/renderer/camera.h"
#include "graphics/renderer/hands.h"
#include "graphics/renderer/polygon_list.h"
#include "graphics/renderer/square_walk.h"
#include "graphics/renderer/texture_cache.h"
#include "graphics/renderer/visibility.h"
#include "graphics/view/view_grid.h"

namespace {

// The last cut keeps columns below kLongestSpan, the length of the column tables in
// VisibilityPass, which are indexed without a check.
SSurface ViewSurface(const SViewGrid& grid) {
  return grid.screen.Part(grid.view).Part(
      {0, 0, Rasterizer::kLongestSpan, Rasterizer::kLongestSpan});
}

Size ViewSize(const SViewGrid& grid) { return ViewSurface(grid).Bounds().GetSize(); }

void DrawCell(Scene& scene, Point square) {
  if (!SViewGrid::Contains(square.x, square.y)) return DrawOutsideCell(scene, square);
  // Polygons that tie in layer and depths are painted in the order in which they were added, so
  // the order of these builders settles such ties.
  for (const auto build :
       {BuildFloor, BuildCeiling, BuildBlockWalls, BuildRoofModel, DrawCellObjectByKind,
        BuildFootbridge, BuildSideObjects, BuildMonsters, BuildItemPile, BuildSquareSprite}) {
    build(scene, square);
  }
}

Texture TextureOf(const Material& material, TextureCache& textures) {
  const auto layer = [&](const ViewFloorLayer& source) {
    return TextureLayer{textures.GetTexture(source.picture, source.palette),
                        textures.GetMask(source.mask)};
  };
  return {material.picture,
          {layer(material.layers[0]), layer(material.layers[1])},
          textures.GetTexture(material.overlayPicture, material.overlayPalette)};
}

void RasterizeList(const SSurface& view, std::span<SPolygon* const> polygons,
                   TextureCache& textures, Rgb565 fogColour) {
  Rasterizer rasterizer(view);
  for (const SPolygon* polygon : polygons) {
    if (!polygon->visible) continue;
    const Material& material = polygon->material;
    rasterizer.Draw(material.kind, polygon->vertices, TextureOf(material, textures),
                    material.glows ? kWhitePixel : fogColour);
  }
}

}  // namespace

struct SRenderer::Pipeline {
  explicit Pipeline(const ViewPictures& pictures) : textures(pictures) {}

  SSurface view;
  Camera camera;
  TextureCache textures;
  PolygonList polygons;
  VisibilityPass visibility;
};

SRenderer::SRenderer(SViewGrid& grid, const ViewPictures& pictures, SRandom& random)
    : grid_(grid), pipeline_(std::make_unique<Pipeline>(pictures)), rain_(random) {}

// The header only declares Pipeline, and unique_ptr needs the complete type to delete it.
SRenderer::~SRenderer() = default;

void SRenderer::SetView() {
  pipeline_->view = ViewSurface(grid_);
  pipeline_->camera.SetView(grid_, ViewSize(grid_));
}

void SRenderer::RenderFrame() {
  SetView();
  // The names bind to Pipeline's members by position, so a change of their order or number has to
  // be made here too.
  auto& [view, camera, textures, polygons, visibility] = *pipeline_;
  if (view.Bounds().IsEmpty()) return;
  camera.UpdateCamera(grid_);
  grid_.frameChanged = true;
  textures.Clear();
  polygons.Clear();

  Scene scene(grid_, camera, textures, polygons);
  AddBackground(scene);
  SquareWalk(camera.ViewTriangle()).ForEach([&](Point square) { DrawCell(scene, square); });

  // These pointers lead into the list itself, so nothing may be added or cleared until they have
  // been painted.
  const std::span<SPolygon* const> sorted = polygons.SortPolygons();
  if (visibilityPass_) visibility.UpdateVisibility(sorted);
  RasterizeList(view, sorted, textures, grid_.fogColour);

  if (grid_.showsRain) rain_.Draw(view, Rain::Pass::BehindHands);
  DrawHands(view, grid_, textures);
  if (grid_.showsRain) rain_.Draw(view, Rain::Pass::BeforeHands);
}

void SRenderer::SpawnParticles(int count, const RainStyle& style) {
  rain_.Restart(count, style, ViewSize(grid_));
}

void SRenderer::SpawnParticlesAt(int count, const RainStyle& style) {
  rain_.Adjust(count, style, ViewSize(grid_));
}

void SRenderer::UpdateParticles(int elapsed) { rain_.Update(elapsed, ViewSize(grid_)); }

void SRenderer::DrawMapOverlay(std::span<Rgb565> buffer, Size size, Rgb565 colour) const {
  if (std::ssize(buffer) < ptrdiff_t{size.width} * size.height) return;
  const SSurface target(buffer.data(), size);
  BlitFillRect(target, target.Bounds(), colour);

  const SSurface view = ViewSurface(grid_);
  if (view.Bounds().IsEmpty()) return;
  // Fills the height first and falls back to the width: a 380 by 320 view in a 100 by 100 buffer
  // would be 118 wide, so it becomes 100 by 84, with 8 rows above it.
  Size fit = {view.Width() * size.height / view.Height(), size.height};
  if (fit.width > size.width) fit = {size.width, view.Height() * size.width / view.Width()};
  const Point corner = {(size.width - fit.width) / 2, (size.height - fit.height) / 2};
  CopyImageScaled(target, Rect::At(corner, fit), view);
}
