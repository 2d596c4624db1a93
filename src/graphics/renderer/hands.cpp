#include "graphics/renderer/hands.h"

#include <algorithm>

#include "graphics/picture/blit.h"
#include "graphics/renderer/texture_cache.h"
#include "graphics/view/view_grid.h"

namespace {

constexpr int kWhole = 100;

int Share(int percent, int length) { return std::clamp(percent, 0, kWhole) * length / kWhole; }

// The top-left part of the picture that is as large as what shows of the hand.
Rect ShownPart(const ViewHand& hand, const SPictureData& picture) {
  return {0, 0, Share(hand.effX, picture.Width()), Share(hand.effY, picture.Height())};
}

}  // namespace

void DrawHands(const SSurface& view, const SViewGrid& grid, TextureCache& textures) {
  const SPictureData weapon = textures.GetTexture(grid.weaponHand.picture, grid.weaponHand.palette);
  const SPictureData other = textures.GetTexture(grid.offHand.picture, grid.offHand.palette);

  const Rect weaponPart = ShownPart(grid.weaponHand, weapon);
  const Point weaponAt = {view.Width() - weaponPart.width, view.Height() - weaponPart.height};
  BlitPictureTransparent(view, weaponAt, weapon, weaponPart);
  if (grid.arrowShown && !weapon.IsEmpty()) {
    const Point offset = {grid.offHand.scaleX, grid.offHand.scaleY};
    BlitPictureTransparent(view, weaponAt + offset, other, other.Bounds());
    return;
  }

  Rect part = ShownPart(grid.offHand, other);
  const Point at = {0, view.Height() - part.height};
  if (grid.offHandMirrored) {
    BlitPictureMirroredTransparent(view, at, other, part);
  } else {
    part.x = Share(kWhole - grid.offHand.effX, other.Width());
    BlitPictureTransparent(view, at, other, part);
  }
}
