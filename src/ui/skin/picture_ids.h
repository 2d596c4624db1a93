#pragma once

// Names for the interface pictures of the main database. The picture lists name the pictures that
// the code uses (`Pictures`, in "ui/skin/interface_pictures.h"), a screen says what it makes of
// them, and the skin picks the record for the current screen type:
//
//   constexpr ButtonId kBuyButton{Pictures::kBuyButton};

// A record on each screen type. Most pictures have one record for the large screens (320 x 480
// and 480 x 320) and one for the small ones; a few have a third for 240 x 240.
class RecordsByScreen {
 public:
  constexpr explicit RecordsByScreen(int all) : RecordsByScreen(all, all) {}
  constexpr RecordsByScreen(int large, int small) : RecordsByScreen(large, small, small) {}
  constexpr RecordsByScreen(int large, int small, int tiny)
      : RecordsByScreen(large, large, small, tiny) {}
  constexpr RecordsByScreen(int wide, int tall, int small, int tiny)
      : wide(wide), tall(tall), small(small), tiny(tiny) {}

  int wide;   // 480 x 320
  int tall;   // 320 x 480
  int small;  // 320 x 320
  int tiny;   // 240 x 240

 protected:
  template <typename Id>
  constexpr Id Shifted(int count) const {
    return Id(wide + count, tall + count, small + count, tiny + count);
  }
};

// One picture.
struct PictureId : RecordsByScreen {
  using RecordsByScreen::RecordsByScreen;

  // The picture `count` records on, for runs of pictures.
  constexpr PictureId operator+(int count) const { return Shifted<PictureId>(count); }
};

// A picture button: the normal picture, and the pressed one in the next record.
struct ButtonId : RecordsByScreen {
  using RecordsByScreen::RecordsByScreen;
  constexpr explicit ButtonId(const PictureId& normal) : RecordsByScreen(normal) {}

  constexpr PictureId Normal() const { return Shifted<PictureId>(0); }
  constexpr PictureId Pressed() const { return Shifted<PictureId>(1); }
  // The button `count` pairs on, for runs of buttons.
  constexpr ButtonId operator+(int count) const { return Shifted<ButtonId>(2 * count); }
};

// A frame of eight records: the pieces column by column, without a centre.
struct FrameId : RecordsByScreen {
  using RecordsByScreen::RecordsByScreen;
  constexpr explicit FrameId(const PictureId& first) : RecordsByScreen(first) {}

  constexpr PictureId First() const { return Shifted<PictureId>(0); }
};

// A frame of nine records, the fifth of which fills the middle.
struct PanelId : RecordsByScreen {
  using RecordsByScreen::RecordsByScreen;
  constexpr explicit PanelId(const PictureId& first) : RecordsByScreen(first) {}

  constexpr PictureId First() const { return Shifted<PictureId>(0); }
  constexpr PictureId Centre() const { return Shifted<PictureId>(4); }
};

// The skin of a text button: the left end, the middle and the right end, normal and pressed.
struct BarId {
  PictureId first;
  int pieceStep = 2;    // records from one piece to the next
  int pressedStep = 1;  // records from a normal piece to its pressed one
};
