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
    // It may reach above the view, up to the top of the screen, but not below or beside it.
    const int viewTop = std::max(grid.view.y, 0);
    const SSurface held =
        grid.screen.Part({std::max(grid.view.x, 0), 0, view.Width(), viewTop + view.Height()});
    BlitPictureTransparent(held, weaponAt + offset + Point{0, viewTop}, other, other.Bounds());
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
