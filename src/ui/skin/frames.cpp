/*
 * Draws frames from nine pieces and horizontal bars from three: corners and ends once at their own
 * size, sides and middles over the stretch between them. FramePainter splits the rectangle into a
 * grid of cells, from which DrawFrame paints everything and DrawFrameEx only the chosen sides and
 * an optional plain fill. The pieces all pass through DrawPicture or TilePicture, which pick the
 * display's opaque or transparent call.
 */
#include "ui/skin/frames.h"

#include "graphics/display/display_common.h"

namespace {

// Runs down the columns, and Cell depends on that order: Right is 7, so its column is 7 / 3 = 2
// and its row 7 % 3 = 1.
enum Piece { TopLeft, Left, BottomLeft, Top, Centre, Bottom, TopRight, Right, BottomRight };

constexpr int kPiecesPerColumn = 3;

// Draws single pieces of a frame at their places in a rectangle.
class FramePainter {
 public:
  // Three corners alone set the grid, so the other pieces must match their sizes. A rectangle from
  // x 10 to 110 with corners 8 wide gets the columns 10, 18, 102 and 110.
  FramePainter(SDisplayCommon& display, const FramePieces& pieces, Transparency transparency,
               const Rect& rect)
      : display_(display),
        pieces_(pieces),
        transparency_(transparency),
        columns_{rect.x, rect.x + pieces[TopLeft].Width(), rect.Right() - pieces[TopRight].Width(),
                 rect.Right()},
        rows_{rect.y, rect.y + pieces[TopLeft].Height(),
              rect.Bottom() - pieces[BottomLeft].Height(), rect.Bottom()} {}

  Rect Cell(Piece piece) const {
    const size_t column = piece / kPiecesPerColumn;
    const size_t row = piece % kPiecesPerColumn;
    return Rect::FromEdges(columns_[column], rows_[row], columns_[column + 1], rows_[row + 1]);
  }
  // Uses only the cell's origin. The picture is not cut to the cell, unlike in Span.
  void Corner(Piece piece) const {
    DrawPicture(display_, pieces_[piece], transparency_, Cell(piece).Origin());
  }
  void Span(Piece piece) const {
    TilePicture(display_, pieces_[piece], transparency_, Cell(piece));
  }

  // A corner belongs to two sides and is drawn if either is wanted. The bottom side alone brings
  // both lower corners and the stretch between them.
  void Sides(FrameSides sides) const {
    if (sides & (kTopSide | kLeftSide)) Corner(TopLeft);
    if (sides & (kTopSide | kRightSide)) Corner(TopRight);
    if (sides & (kBottomSide | kLeftSide)) Corner(BottomLeft);
    if (sides & (kBottomSide | kRightSide)) Corner(BottomRight);
    if (sides & kTopSide) Span(Top);
    if (sides & kBottomSide) Span(Bottom);
    if (sides & kLeftSide) Span(Left);
    if (sides & kRightSide) Span(Right);
  }

 private:
  // The display and the pieces are held by reference, so a painter must not outlive the call that
  // makes it.
  SDisplayCommon& display_;
  const FramePieces& pieces_;
  Transparency transparency_;
  // Four edges bound three cells, which keeps the index column + 1 valid for the last column.
  std::array<int, 4> columns_;
  std::array<int, 4> rows_;
};

}  // namespace

void DrawFrame(SDisplayCommon& display, const FramePieces& pieces, Transparency transparency,
               const Rect& rect) {
  const FramePainter painter(display, pieces, transparency, rect);
  // The centre is the one piece that Sides never draws.
  painter.Span(Centre);
  painter.Sides(kAllSides);
}

void DrawFrameH(SDisplayCommon& display, const BarPieces& pieces, Transparency transparency,
                const Rect& rect) {
  const auto& [left, middle, right] = pieces;
  const Rect span =
      Rect::FromEdges(rect.x + left.Width(), rect.y, rect.Right() - right.Width(), rect.Bottom());
  DrawPicture(display, left, transparency, rect.Origin());
  TilePicture(display, middle, transparency, span);
  // The span ends where the right piece begins, so that piece finishes flush with the rectangle.
  DrawPicture(display, right, transparency, {span.Right(), rect.y});
}

void DrawFrameEx(SDisplayCommon& display, const FramePieces& pieces, Transparency transparency,
                 const Rect& rect, FrameSides sides, Colour fill) {
  const FramePainter painter(display, pieces, transparency, rect);
  // The colour takes the place of the centre piece and stays inside the sides. Without the flag
  // the middle keeps what was on the display.
  if (sides & kFillInside) display.FillRect(painter.Cell(Centre), fill.ToRgb565());
  painter.Sides(sides);
}

void DrawPicture(SDisplayCommon& display, const SPictureData& picture, Transparency transparency,
                 Point at) {
  if (transparency == Transparency::SeeThrough) {
    display.DrawPictureTransparent(picture, at);
  } else {
    display.DrawPicture(picture, at);
  }
}

void TilePicture(SDisplayCommon& display, const SPictureData& picture, Transparency transparency,
                 const Rect& area) {
  if (transparency == Transparency::SeeThrough) {
    display.DrawPictureClippedTransparent(area, picture);
  } else {
    display.DrawPictureClipped(area, picture);
  }
}
