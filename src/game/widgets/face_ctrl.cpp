/*
 * Shows a portrait with an optional overlay and reports a tap on it. The setters that take a name
 * find a picture and end in SetHandle, which replaces the portrait and removes the overlay, so an
 * overlay has to be set after the portrait. Draw paints the background, then the portrait fitted
 * to the control, then the overlay if the portrait was not enlarged. The control keeps plain
 * pointers to the pictures and does not own them.
 */
#include "game/widgets/face_ctrl.h"

#include "core/resources/resource_dir.h"
#include "data/content.h"
#include "game/game_context.h"
#include "graphics/display/display.h"
#include "ui/skin/interface_pictures.h"
#include "ui/skin/skin.h"
#include "ui/skin/standard_pictures.h"
#include "ui/ui_context.h"

namespace {

constexpr PictureId kWoundPicture{Pictures::kSplashMark};
constexpr PictureId kPoisonPicture{Pictures::kPoisonMark};

// The one reduction that has a finer filter than stretching.
constexpr Size kFullPortrait{50, 50};
constexpr Size kSmallPortrait{40, 40};

// A face goes before a monster base type of the same name.
std::string_view PortraitName(const GameContent& content, std::string_view name) {
  if (content.faces.FindByName(name)) return name;
  const SMonsterBaseType* type = content.monsterTypes.FindBaseType(name);
  return type ? type->GetPicture() : std::string_view();
}

}  // namespace

SFaceCtrl& SFaceCtrl::SetFromName(const GameServices& services, std::string_view name,
                                  Colour background) {
  return SetPicture(services, PortraitName(services.content, name), background);
}

SFaceCtrl& SFaceCtrl::SetFace(const GameServices& services, std::string_view faceName,
                              Colour background) {
  if (services.content.faces.FindByName(faceName)) {
    SResource* picture = services.resources.FindPicture(faceName);
    // A picture that cannot be loaded is treated like an unknown face and gets the default
    // portrait.
    if (picture && picture->Reload()) return SetHandle(picture, background);
  }
  return SetHandle(services.ui.skin.Handle(kDefaultPortrait), background);
}

SFaceCtrl& SFaceCtrl::SetPicture(const GameServices& services, std::string_view pictureName,
                                 Colour background) {
  SResource* picture = services.resources.FindPicture(pictureName);
  // Unlike SetFace this has no substitute: a picture that is missing or fails to load leaves the
  // background alone.
  return SetHandle(picture && picture->Reload() ? picture : nullptr, background);
}

SFaceCtrl& SFaceCtrl::SetHandle(const SResource* picture, Colour background) {
  portrait_ = picture;
  background_ = background;
  // This also asks for the repaint that the new portrait needs.
  ClearPicture();
  return *this;
}

void SFaceCtrl::SetById(const GameServices& services, int picture, int palette) {
  overlay_ = {services.resources.PictureAt(picture), services.resources.PaletteAt(palette)};
  Invalidate();
}

void SFaceCtrl::SetStockPicture(StockPicture picture) {
  // No palette is given, so that member stays null.
  overlay_ = {Ui().skin.Handle(picture == StockPicture::Poison ? kPoisonPicture : kWoundPicture)};
  Invalidate();
}

void SFaceCtrl::ClearPicture() {
  overlay_ = {};
  Invalidate();
}

int SFaceCtrl::HandlePen(const PenEvent& pen) {
  // While an overlay is set, a lift gives no command.
  return !HasOverlay() && pen.IsLift() && GetRect().Contains(pen.at) ? Id() : kNoCommand;
}

void SFaceCtrl::Draw() {
  const Rect& rect = GetRect();
  // The background is filled first, so it shows where no portrait covers it.
  Display().FillRect(rect, background_.ToRgb565());

  const SPictureData portrait(portrait_);
  const Size size = portrait.GetSize();
  if (size == rect.GetSize()) {
    Display().DrawPicture(portrait, rect.Origin());
  } else if (size == kFullPortrait && rect.GetSize() == kSmallPortrait) {
    Display().DrawPictureMode2(portrait, nullptr, rect.Origin());
  } else {
    Display().DrawPictureVariant(portrait, rect);
  }
  // Asks that the portrait be at least as large as the control both ways. An overlay is not
  // scaled, so it would not fit a portrait that was stretched up, and the margins in DrawOverlay
  // would be negative.
  if (size.width >= rect.width && size.height >= rect.height) DrawOverlay(size);
}

// An overlay is made for the portrait and is never reduced: over a portrait that is too large, the
// part that lies over the portrait's middle shows.
void SFaceCtrl::DrawOverlay(Size portrait) {
  const Rect& rect = GetRect();
  // A portrait of 50 by 50 in a control of 40 by 40 gives margins of 5, so the overlay is shown
  // from its point 5, 5 on.
  const Point margin{(portrait.width - rect.width) / 2, (portrait.height - rect.height) / 2};
  Display().DrawPictureFrameTransparent(SPictureData(overlay_.picture), overlay_.palette,
                                        rect.Origin(), Rect::At(margin, rect.GetSize()));
}
