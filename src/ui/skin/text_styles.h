#pragma once

#include "graphics/colour.h"
#include "graphics/font/font_set.h"

inline constexpr Colour kBlack{0x000000};
inline constexpr Colour kWhite{0xFFFFFF};
inline constexpr Colour kLightGrey{0xC8C8C8};
inline constexpr Colour kMidGrey{0x585858};
inline constexpr Colour kDarkGrey{0x161616};
inline constexpr Colour kYellow{0x00FFFF};
inline constexpr Colour kBrass{0x64C8C8};
inline constexpr Colour kPaperColour{0x94D6EF};
inline constexpr Colour kPaperShadeColour{0x4294C6};
// A shade off the paper's colour.
inline constexpr Colour kMessagePaperColour{0x94D6E7};

enum class TextAlign { Left, Centre, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

// How a text looks and where it lies in its control. Start from a named style and say what
// differs: kBodyText.Centred().In(kBrass).
struct TextStyle {
  FontSlot font = FontSlot::Normal;
  Colour colour;
  Colour background;  // is not painted: it tints the edges of the glyphs
  TextAlign align = TextAlign::Left;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
  bool outlined = false;

  template <typename Field>
  constexpr TextStyle With(Field TextStyle::*field, Field value) const {
    TextStyle changed = *this;
    changed.*field = value;
    return changed;
  }
  constexpr TextStyle In(Colour text) const { return With(&TextStyle::colour, text); }
  constexpr TextStyle On(Colour behind) const { return With(&TextStyle::background, behind); }
  constexpr TextStyle Large() const { return With(&TextStyle::font, FontSlot::Large); }
  constexpr TextStyle Centred() const { return With(&TextStyle::align, TextAlign::Centre); }
  constexpr TextStyle Right() const { return With(&TextStyle::align, TextAlign::Right); }
  constexpr TextStyle Middle() const {
    return With(&TextStyle::verticalAlign, TextVerticalAlign::Middle);
  }
  constexpr TextStyle Bottom() const {
    return With(&TextStyle::verticalAlign, TextVerticalAlign::Bottom);
  }
  // In black. A left-aligned label gets no outline.
  constexpr TextStyle Outlined() const { return With(&TextStyle::outlined, true); }

  void Select(SFontSet& fonts) const { fonts.SetFont(font, colour, background); }
};

// On the stone background.
inline constexpr TextStyle kBodyText{FontSlot::Normal, kLightGrey, kDarkGrey};
inline constexpr TextStyle kValueText = kBodyText.In(kBrass);
inline constexpr TextStyle kTitleText{FontSlot::Large, kWhite, kDarkGrey};
// On paper.
inline constexpr TextStyle kPaperText{FontSlot::Normal, kDarkGrey, kPaperColour};
inline constexpr TextStyle kMessageText{FontSlot::Normal, kDarkGrey, kMessagePaperColour};
// Over the title pictures.
inline constexpr TextStyle kMenuText{FontSlot::Normal, kYellow, kBlack};
