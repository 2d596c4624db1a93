#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "graphics/picture/picture_data.h"
#include "ui/ctrl.h"
#include "ui/skin/frames.h"
#include "ui/skin/picture_ids.h"
#include "ui/skin/text_styles.h"

// A button's caption at rest, and while it is pressed or disabled.
struct CaptionStyle {
  TextStyle normal;
  TextStyle down;
};

inline constexpr CaptionStyle kButtonCaption{kBodyText.On(kMidGrey),
                                             kBodyText.In(kWhite).On(kMidGrey)};

// A push button of pictures or of a stretchable bar, with or without a caption. It answers its
// shortcut key, and a tap that ends on it, with its id. It shows its down look while it is
// pressed, checked or disabled.
class SButtonCtrl : public SCtrl {
 public:
  SButtonCtrl() : SCtrl(kKeyEvents | kPenEvents) {}

  // A picture button takes the size of its picture; a text button keeps that of its layout.
  SButtonCtrl& SetupPicture(ButtonId pictures, Key shortcut = Key::None);
  SButtonCtrl& SetupPictureText(ButtonId pictures, std::string_view caption,
                                const CaptionStyle& style, Key shortcut = Key::None);
  SButtonCtrl& SetupText(const BarId& bar, std::string_view caption,
                         const CaptionStyle& style = kButtonCaption, Key shortcut = Key::None);
  void SetCaption(std::string_view caption);

  // Every set-up clears these.
  SButtonCtrl& SetTransparent();
  // Answers at the touch and at every report of the held pen, instead of at the lift.
  SButtonCtrl& SetRepeat();
  SButtonCtrl& SetDisabledPicture(PictureId picture);

  int HandleKey(Key key) override;
  int HandlePen(const PenEvent& pen) override;
  void Draw() override;
  std::string ShownText() const override { return look_.caption; }

 private:
  struct Look {
    SPictureData normalPicture;
    SPictureData downPicture;
    std::optional<SPictureData> disabledPicture;
    bool isBar = false;
    BarPieces normalBar;
    BarPieces downBar;
    std::string caption;
    CaptionStyle captionStyle;
    Transparency transparency = Transparency::Opaque;
  };

  void Restart(std::string_view caption, const CaptionStyle& style, Key shortcut);
  void DrawFace();
  void DrawCaption();

  Look look_;
  Key shortcut_ = Key::None;
  bool repeats_ = false;
};
