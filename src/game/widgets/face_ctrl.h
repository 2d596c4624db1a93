#pragma once

#include <string_view>

#include "graphics/colour.h"
#include "graphics/picture/picture_data.h"
#include "ui/ctrl.h"

class SResource;
struct GameServices;

// A portrait on a plain background, at times with a wound or a spell drawn over it. It answers the
// lift of the pen with its id, unless something lies over the portrait.
class SFaceCtrl : public SCtrl {
 public:
  enum class StockPicture { Wound, Poison };

  SFaceCtrl() : SCtrl(kPenEvents) {}

  // These four also clear the overlay. A name that the worlds lack leaves only the background.
  // The name of a face, or else of a monster base type.
  SFaceCtrl& SetFromName(const GameServices& services, std::string_view name,
                         Colour background = {});
  // The player's face: the stranger's mark for one that the worlds lack, rather than nothing.
  SFaceCtrl& SetFace(const GameServices& services, std::string_view faceName,
                     Colour background = {});
  SFaceCtrl& SetPicture(const GameServices& services, std::string_view pictureName,
                        Colour background = {});
  SFaceCtrl& SetHandle(const SResource* picture, Colour background = {});

  // The overlay: by indices of the resource directory (palette 0 for its own), or from the skin.
  void SetById(const GameServices& services, int picture, int palette);
  void SetStockPicture(StockPicture picture);
  void ClearPicture();
  bool HasOverlay() const { return overlay_.picture != nullptr; }

  int HandlePen(const PenEvent& pen) override;
  void Draw() override;

 private:
  struct Overlay {
    const SResource* picture = nullptr;
    const SResource* palette = nullptr;
  };

  void DrawOverlay(Size portrait);

  const SResource* portrait_ = nullptr;
  Colour background_;
  Overlay overlay_;
};
