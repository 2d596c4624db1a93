#include <algorithm>

#include "graphics/fixed_math.h"
#include "graphics/renderer/builders/builders.h"
#include "graphics/renderer/builders/scene.h"

namespace {

// The sky is a panorama that goes three times round. Its last rows fade into the fog.
constexpr int kSkyRows = 110;
constexpr int kFadeRows = 10;
constexpr int kViewTexels = kReferenceViewWidth * kSubpixels;
constexpr int kSkyTexels = 2 * kViewTexels;
constexpr int kFadeTopTexel = (kSkyRows - kFadeRows) * kSubpixels;

// One edge of a rectangle of the background: its place on the screen and in the picture.
struct Edge {
  int screen = 0;
  int texel = 0;
  int shade = kFullShade;
};

void AddRectangle(Scene& scene, const Material& material, Edge left, Edge top, Edge right,
                  Edge bottom) {
  const int depth = scene.camera.FarDistance();
  const auto corner = [depth](Edge x, Edge y) {
    return Vertex{x.screen, y.screen, depth, x.texel, y.texel, y.shade};
  };
  scene.AddBackdrop(
      {corner(left, top), corner(right, top), corner(right, bottom), corner(left, bottom)},
      material);
}

int FarRow(const Camera& camera, int height) { return camera.RowOf(height, camera.FarDistance()); }

// Reaches down as far as a pit can be seen.
void AddFogBand(Scene& scene, int top) {
  AddRectangle(scene, {}, {0}, {top}, {scene.camera.ViewEnd().x},
               {FarRow(scene.camera, kDeepPitFloor)});
}

void AddSkyPiece(Scene& scene, const Material& sky, Edge left, Edge right) {
  const int width = scene.camera.ViewSize().width;
  const auto heightOf = [width](int rows) {
    return width * rows * kSubpixels / kReferenceViewWidth;
  };
  const int horizon = FarRow(scene.camera, kGround);
  const int fadeHeight = heightOf(kFadeRows);
  // Above a high horizon the sky is cut off; above a low one it is stretched.
  const int shownTexels =
      kReferenceViewWidth * (std::min(horizon, heightOf(kSkyRows)) - fadeHeight) / width;
  const Edge fadeTop = {horizon - fadeHeight, kFadeTopTexel};
  AddRectangle(scene, sky, left, {0, kFadeTopTexel - shownTexels}, right, fadeTop);
  AddRectangle(scene, sky, left, fadeTop, right, {horizon, kSkyRows * kSubpixels, 0});
}

void AddSky(Scene& scene, const SPictureData& picture) {
  constexpr int kLeftEdgeAngle = kFullTurnDegrees - kFieldOfViewDegrees / 2 * kFixedOne;
  const int angle = WrapDegrees(scene.grid.skyTurn) - scene.camera.Angle() + kLeftEdgeAngle;
  const int leftTexel =
      ((angle >> 12) * kReferenceViewWidth / kFieldOfViewDegrees + kSkyTexels) % kSkyTexels;
  const int wrapped = std::max(leftTexel + kViewTexels - kSkyTexels, 0);
  const int right = scene.camera.ViewEnd().x;
  const int seam = right - scene.camera.ViewSize().width * wrapped / kReferenceViewWidth;

  const Material sky = {PolygonKind::Backdrop, picture};
  AddSkyPiece(scene, sky, {0, leftTexel}, {seam, leftTexel + kViewTexels - wrapped});
  AddSkyPiece(scene, sky, {seam, 0}, {right, wrapped});
}

}  // namespace

void AddBackground(Scene& scene) {
  const SPictureData picture =
      scene.textures.GetTexture(scene.grid.skyPicture, scene.grid.skyPalette);
  if (picture.IsEmpty()) {
    // With neither sky nor ceiling, nothing else would paint over the last frame up there.
    AddFogBand(scene, 0);
  } else if (scene.grid.showsSky) {
    AddSky(scene, picture);
    AddFogBand(scene, FarRow(scene.camera, kGround));
  } else {
    AddFogBand(scene, FarRow(scene.camera, kSecondCeiling));
  }
}
