
/* Multiplies before dividing, so that the integer division truncates only once. */
constexpr int RowsToHeight(int pictureRows) {
  return kStoreyHeight * pictureRows / kPixelsPerStorey;
}
