/*
 * Turns a tree of boxes into pixel positions for the controls of one dialog, working on the two
 * axes separately. Natural sizes are found from the children upwards, since a box may wrap what it
 * holds; spans are then handed down, each box dividing its own among its children. A box whose
 * flow runs along the axis sets them one after another, and otherwise each is anchored in a cell.
 * Controls join the result on the way down, parents before children.
 */
#include "pack/layout/box.h"

#include <algorithm>

namespace pack {
namespace {

using Unit = Length::Unit;
using Align = Box::Align;
using Flow = Box::Flow;

// A stretch of one axis. The two directions are laid out apart from each other.
struct Span {
  int start = 0;
  int size = 0;
};

int Sum(const std::array<int, 2>& sides) { return sides[0] + sides[1]; }

Span Inset(Span span, const std::array<int, 2>& sides) {
  return {span.start + sides[0], span.size - Sum(sides)};
}

bool FlowsAlong(const Box& box, int axis) {
  return box.flow == (axis == kAcross ? Flow::Row : Flow::Column);
}

// How many children stand one after another along the axis.
int CellCount(const Box& box, int axis) {
  const int children = static_cast<int>(box.children.size());
  if (box.flow != Flow::Grid) return FlowsAlong(box, axis) ? children : 1;
  // Rows are rounded up: 7 children in 3 columns take (7 + 2) / 3 = 3.
  return axis == kAcross ? box.gridColumns : (children + box.gridColumns - 1) / box.gridColumns;
}

// The size that a box has whatever room it is given, if there is one.
std::optional<int> NaturalSize(const Box& box, int axis) {
  const Box::Extent& extent = box.extents[axis];
  const Unit unit = extent.length.unit;
  if (unit == Unit::Pixels) return extent.length.amount;
  // A row, column or grid of unset length wraps its children as Fit does, but a stack has to ask
  // for it. Percentages and shares depend on the room and so give no size here.
  const bool wraps = unit == Unit::Fit || (unit == Unit::Unset && box.flow != Flow::Stack);
  if (!wraps || box.children.empty()) return std::nullopt;

  const bool along = FlowsAlong(box, axis);
  int content = 0;
  for (const Box& child : box.children) {
    const std::optional<int> size = NaturalSize(child, axis);
    if (!size && child.isSpace && !along) continue;
    // One unsized child leaves a box of unset length without a natural size. Under Fit, such a
    // child counts across the flow as its margins and offset alone, but along the flow it is an
    // error.
    if (!size && unit != Unit::Fit) return std::nullopt;
    if (!size && along) throw SourceError(child.place, "this needs a size for its parent to fit");
    const Box::Extent& own = child.extents[axis];
    const int outer = size.value_or(0) + Sum(own.margin) + (along ? 0 : own.offset.value_or(0));
    content = along ? content + outer : std::max(content, outer);
  }
  const int cells = CellCount(box, axis);
  // Each grid cell must hold the largest child: 3 columns, a widest child of 20, a gap of 4 and
  // padding of 2 on both sides give 20 * 3 + 4 * 2 + 4 = 72.
  return content * (along ? 1 : cells) + extent.gap * (cells - 1) + Sum(extent.padding);
}

std::optional<int> SizeIn(const Box& box, int axis, int room) {
  const Length& length = box.extents[axis].length;
  return length.unit == Unit::Percent ? room * length.amount / 100 : NaturalSize(box, axis);
}

// An odd pixel goes behind a centred box: a slack of 5 puts 2 in front.
int LeadingSlack(Align align, int slack) {
  return align == Align::End ? slack : align == Align::Centre ? slack / 2 : 0;
}

// Places a box that has `room` to itself. Without a size or an anchor, it fills the room.
Span Anchor(const Box& box, int axis, Span room) {
  const Box::Extent& extent = box.extents[axis];
  room = Inset(room, extent.margin);
  const int offset = extent.offset.value_or(0);
  // The offset counts from the far side for an End anchor, else from the near side. It shrinks the
  // room before centring, so a centred box moves by half of it: 20 pixels in a room of 100 with an
  // offset of 10 start at 10 + (90 - 20) / 2 = 45, not 40.
  room = Inset(room, extent.anchor == Align::End ? std::array{0, offset} : std::array{offset, 0});
  const bool isPlaced = extent.anchor != Align::Unset || extent.offset;
  if (extent.length.unit == Unit::Unset && !isPlaced) return room;
  // Adding the offset back makes a percentage refer to the room before the offset was cut from it.
  const int size = SizeIn(box, axis, room.size + offset).value_or(room.size);
  return {room.start + LeadingSlack(isPlaced ? extent.anchor : Align::Centre, room.size - size),
          size};
}

class Arranger {
 public:
  explicit Arranger(Arrangement& result) : result_(result) {}

  // The spans count from the dialog's corner and already exclude the box's own margins.
  void Place(const Box& box, Span across, Span down) {
    if (box.id) AddControl(box, {across.start, down.start, across.size, down.size});
    const std::vector<Span> columns = PlaceChildren(box, kAcross, across);
    const std::vector<Span> rows = PlaceChildren(box, kDown, down);
    for (size_t i = 0; i < box.children.size(); ++i) Place(box.children[i], columns[i], rows[i]);
  }

 private:
  void AddControl(const Box& box, const Area& area) {
    const std::string control = "control " + std::to_string(*box.id);
    if (area.width < 1 || area.height < 1) throw SourceError(box.place, control + " gets no room");
    if (!Area{0, 0, result_.width, result_.height}.Contains(area)) {
      throw SourceError(box.place, control + " leaves its dialog");
    }
    if (std::ranges::count(result_.controls, *box.id, &PlacedControl::id) > 0) {
      throw SourceError(box.place, control + " is placed twice");
    }
    result_.controls.push_back({*box.id, box.name, area});
  }

  static std::vector<Span> PlaceChildren(const Box& box, int axis, Span outer) {
    const Box::Extent& extent = box.extents[axis];
    const Span room = Inset(outer, extent.padding);
    if (FlowsAlong(box, axis)) return PlaceInTurn(box, axis, room);
    std::vector<Span> spans;
    for (const Box& child : box.children) {
      const int index = static_cast<int>(spans.size());
      const int cells = CellCount(box, axis);
      const int cell = (axis == kAcross ? index : index / box.gridColumns) % cells;
      // The room is lengthened by one gap so that each cell can own the gap behind it. A room of
      // 100 with a gap of 4 and 3 columns has a pitch of 34 and cells of 30 starting at 1, 35 and
      // 69; half of the 2 pixels left over goes in front.
      const int pitch = (room.size + extent.gap) / cells;
      const int start = room.start + (room.size + extent.gap) % cells / 2 + cell * pitch;
      spans.push_back(Anchor(child, axis, {start, pitch - extent.gap}));
    }
    return spans;
  }

  // Sizes, margins and gaps are paid for first, and children without a size share the slack. Their
  // anchors and offsets play no part along the flow.
  static std::vector<Span> PlaceInTurn(const Box& box, int axis, Span room) {
    const auto sharesOf = [&](const Box& child) {
      return std::max(1, child.extents[axis].length.amount);
    };
    int gapsLeft = static_cast<int>(box.children.size()) - 1;
    int slack = room.size - box.extents[axis].gap * gapsLeft;
    int shares = 0;
    for (const Box& child : box.children) {
      const std::optional<int> size = SizeIn(child, axis, room.size);
      slack -= size.value_or(0) + Sum(child.extents[axis].margin);
      if (!size) shares += sharesOf(child);
    }
    if (slack < 0) {
      throw SourceError(box.place, "the contents are " + std::to_string(-slack) + " pixels too " +
                                       (axis == kAcross ? "wide" : "high"));
    }
    const bool spreads = shares == 0 && box.justify == Align::Spread;
    int next = room.start + (shares == 0 ? LeadingSlack(box.justify, slack) : 0);
    std::vector<Span> spans;
    for (const Box& child : box.children) {
      std::optional<int> size = SizeIn(child, axis, room.size);
      if (!size) size = TakeShare(slack, shares, sharesOf(child));
      const std::array<int, 2>& margin = child.extents[axis].margin;
      spans.push_back({next + margin[0], *size});
      next += *size + Sum(margin) + box.extents[axis].gap;
      // After the last box no gap is left, and dealing one out would divide by zero.
      if (spreads && gapsLeft > 0) next += TakeShare(slack, gapsLeft, 1);
    }
    return spans;
  }

  // Dealing from what is left makes the shares add up to the whole.
  static int TakeShare(int& slack, int& shares, int taken) {
    // A slack of 10 for three equal shares gives 10 / 3 = 3, then 7 / 2 = 3, then 4.
    const int size = slack * taken / shares;
    slack -= size;
    shares -= taken;
    return size;
  }

  Arrangement& result_;
};

}  // namespace

Arrangement Arrange(const Box& dialog, int screenWidth, int screenHeight) {
  // Only the size is used, because controls are placed from the dialog's own corner.
  Arrangement result{.width = Anchor(dialog, kAcross, {0, screenWidth}).size,
                     .height = Anchor(dialog, kDown, {0, screenHeight}).size};
  if (result.width < 1 || result.height < 1 || result.width > screenWidth ||
      result.height > screenHeight) {
    throw SourceError(dialog.place, "a dialog of " + std::to_string(result.width) + "x" +
                                        std::to_string(result.height) + " does not fit the screen");
  }
  Arranger(result).Place(dialog, {0, result.width}, {0, result.height});
  return result;
}

}  // namespace pack
