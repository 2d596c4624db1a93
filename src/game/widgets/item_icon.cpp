/*
 * Looks up an item type's picture and palette in the resource directory and draws them at one of
 * four sizes, each with its own display call.
 */
#include "game/widgets/item_icon.h"

#include "core/resources/resource_dir.h"
#include "data/content.h"
#include "game/game_context.h"
#include "graphics/display/display_common.h"

ItemIcon ItemIcon::Of(const SItemType& type, const GameServices& services) {
  SResourceDir& resources = services.resources;
  const SItemLook* look = services.content.itemTypes.FindLook(type.lookName);
  // An unknown look gives an icon with null pointers, which Draw passes over.
  if (!look) return {};
  // Comes before the lookup, so that the picture is loaded when FindPicture asks for it.
  services.content.itemTypes.LoadIcon(type, resources);
  return {resources.FindPicture(look->iconPictureName), resources.FindPalette(type.iconPalette)};
}

void ItemIcon::Draw(SDisplayCommon& display, Point at, IconSize size) const {
  if (!picture) return;
  switch (size) {
    case IconSize::Tiny: return display.DrawPictureMode0(picture, palette, at);
    case IconSize::Small: return display.DrawPictureMode1(picture, palette, at);
    case IconSize::Medium: return display.DrawPictureMode2(picture, palette, at);
    case IconSize::Full: return display.DrawPictureFrame(picture, palette, at);
  }
}
