/*
 * Finds who stands ahead of the player and draws up to two boxes with name and health.
 * UpdateTargetText refills targets_, first from the player's own square and then by walking
 * outwards until LookAt ends the search. Boxes 0 and 1 match the monster slots of the square
 * found, which is why selected_ can serve as both box and slot. LayOutTextPanel has to set area_
 * before names are wrapped, boxes drawn or the pen tested, since their sizes all derive from it.
 */
#include "game/panel/target_boxes.h"

#include <algorithm>
#include <vector>

#include "data/content.h"
#include "game/game_context.h"
#include "game/interaction/person_in_front.h"
#include "game/motion/player_position.h"
#include "game/panel/game_panel.h"
#include "game/window/sky.h"
#include "game/window/square_window.h"
#include "graphics/display/display.h"
#include "ui/controls/text_drawing.h"
#include "ui/skin/interface_pictures.h"
#include "ui/skin/skin.h"
#include "ui/state.h"
#include "world/map/monster.h"
#include "world/map/object_instance.h"
#include "world/objects/map_object_type.h"

namespace {

constexpr PictureId kMarkerPicture{Pictures::kTargetMark};
constexpr TextStyle kHostileText = kPaperText.In(Colour{0x0000FF});
constexpr TextStyle kPeacefulText = kPaperText.In(Colour{0x006400});
constexpr Rgb565 kHostileBar = 0xF800;
constexpr Rgb565 kPeacefulBar = 0x0320;

constexpr int kMostLines = 2;
constexpr int kFullHealth = 100;
constexpr int kBoxMargin = 2;
constexpr int kTextMargin = 3;
constexpr int kTextDrop = 9;
constexpr int kMarkerRise = 2;

// By the number of lines.
struct BoxMetrics {
  int extraHeight;
  int gapBelow;
  int barHeight;
};

// A box with two lines gets a thinner health bar than a box with one.
constexpr BoxMetrics MetricsFor(int lines) {
  return lines == 1 ? BoxMetrics{10, 1, 4} : BoxMetrics{11, 2, 3};
}

// A hidden object hides nothing, and a shown wall always does. A door does so without an instance,
// or while it is off and not yet opening; from the moment it starts to open, the search passes
// through.
bool HidesWhatIsBehind(const SMapObjectType& type, const SResourceEx* instance) {
  if (!IsShown(instance)) return false;
  if (type.kind == ObjectKind::Wall) return true;
  if (!type.IsDoor()) return false;
  return !instance || (IsOff(instance) && !instance->Has(InstanceFlag::Opening));
}

// Selects the plain paper font as a side effect, so a caller that draws text must select its own
// style afterwards, as DrawBox does.
int LineHeight(SFontSet& fonts) {
  kPaperText.Select(fonts);
  return fonts.GetLineHeight();
}

}  // namespace

void TargetBoxes::Reset() {
  targets_ = {};
  selected_ = 0;
  dirty_ = false;
}

// Unlike Reset, this keeps the selection and the dirty mark.
void TargetBoxes::LayOutTextPanel() {
  area_ = screen_.LayoutRectOf(GamePanel::kViewId).value_or(Rect{});
  targets_ = {};
}

void TargetBoxes::UpdateTargetText() {
  targets_ = {};
  dirty_ = false;
  if (const SMonster* person = PersonInFrontOnOwnSquare(position_, window_, world_)) {
    targets_[0] = TargetOf(*person);
    // With nobody in the second slot the aim returns to the first; otherwise the player's choice
    // stands.
    if (!window_.GetMonsterInSlot(position_.square, 1)) selected_ = 0;
    return;
  }
  const int direction = position_.Direction();
  Point at = position_.square;
  // Tries the nearest square first. With a view of 3, it looks 1, 2 and 3 squares ahead and leaves
  // the boxes empty if none of them ends the search.
  for (int distance = 1; distance <= sky_.GetViewFar(); ++distance) {
    at = at + StepOf(direction);
    if (LookAt(at, direction)) return;
  }
}

bool TargetBoxes::LookAt(Point at, int direction) {
  const SquareWindow& window = window_;
  const SMapSquare* square = window.GetSquare(at);
  // Beyond the window there is nothing more to find.
  if (!square) return true;
  if (square->objectType &&
      HidesWhatIsBehind(*square->objectType, window.GetObjectAt(at, square->objectObjectId))) {
    // The player sees the side of the wall that faces back along the line of sight.
    NamePersonAtWall(at, OppositeDirection(direction));
    return true;
  }

  const SMonster* first = window.GetMonsterInSlot(at, 0);
  // The first slot decides: when it is empty or its monster is not shown, the search moves on to
  // the next square.
  if (!first || !window.IsMonsterShown(at, *first)) return false;
  targets_[0] = TargetOf(*first);
  const SMonster* second = window.GetMonsterInSlot(at, 1);
  if (!second) selected_ = 0;
  if (second && window.IsMonsterShown(at, *second)) targets_[1] = TargetOf(*second);
  return true;
}

// The square must exist, which LookAt has checked. A person found here fills box 0 with isMonster
// still false, so SelectAt passes over it.
void TargetBoxes::NamePersonAtWall(Point at, int side) {
  const SMapSquare& wall = *window_.GetSquare(at);
  const auto index = static_cast<size_t>(side);
  const SResourceEx* instance = window_.GetObjectAt(at, wall.sideObjectId[index]);
  if (!IsKind(wall.sideType[index], ObjectKind::Npc) || !instance || !IsShown(instance)) return;
  if (const SNpc* person = context_.content.people.FindByName(instance->text)) {
    targets_[0] = FitNameToPanel(person->displayName);
  }
}

// The fitted name comes with full health and as neither hostile nor a monster; the monster's own
// values then replace these.
TargetBoxes::Target TargetBoxes::TargetOf(const SMonster& monster) const {
  Target target = FitNameToPanel(monster.type->displayName);
  target.healthPercent = monster.HpPercent();
  target.hostile = monster.IsAggressive();
  target.isMonster = true;
  return target;
}

TargetBoxes::Target TargetBoxes::FitNameToPanel(std::string_view name) const {
  kPaperText.Select(context_.ui.fonts);
  const std::vector<std::string> lines = WrapIntoLines(context_.ui.fonts, name, TextWidth());
  // A name that wraps into three or more lines keeps its first two and loses the rest.
  if (lines.size() < kMostLines) return {std::string(name), 1, kFullHealth};
  return {lines[0] + kLineBreak + lines[1], kMostLines, kFullHealth};
}

bool TargetBoxes::SelectAt(Point at) {
  for (int box = 0; box < kBoxCount; ++box) {
    const std::optional<Target>& target = GetTarget(box);
    // Uses the same rectangle as DrawBox, so the area that reacts is the box as drawn.
    if (target && target->isMonster && BoxRect(box, target->lines).Contains(at)) {
      selected_ = box;
      return true;
    }
  }
  return false;
}

// Multiplies before dividing, as 9 / 20 alone would be 0. A view 320 wide gives boxes of 144, and
// with their outer margins 28 remain between them.
int TargetBoxes::BoxWidth() const { return area_.width * 9 / 20; }

// What the marker and a margin on either side leave over. Names are wrapped to this width and
// drawn in it, so both have to use the same value.
int TargetBoxes::TextWidth() const {
  return BoxWidth() - context_.ui.skin.Picture(kMarkerPicture).Width() - 2 * kTextMargin;
}

// Boxes grow upwards from the foot of the view. At a line height of 12, one line makes a box 22
// high and two make it 35. Box 0 keeps to the left edge, box 1 to the right.
Rect TargetBoxes::BoxRect(int box, int lines) const {
  const BoxMetrics metrics = MetricsFor(lines);
  const int height = lines * LineHeight(context_.ui.fonts) + metrics.extraHeight;
  const int x = box == 0 ? area_.x + kBoxMargin : area_.Right() - BoxWidth() - kBoxMargin;
  return {x, area_.Bottom() - metrics.gapBelow - height, BoxWidth(), height};
}

void TargetBoxes::DrawTextPanel() {
  for (int box = 0; box < kBoxCount; ++box) {
    if (const std::optional<Target>& target = GetTarget(box)) DrawBox(box, *target);
  }
}

void TargetBoxes::DrawBox(int box, const Target& target) {
  UiContext& ui = context_.ui;
  const Rect rect = BoxRect(box, target.lines);
  ui.display.DrawPictureClipped(rect, ui.skin.Picture(kPaperPanel.Centre()));
  ui.display.DrawFrameRect(rect, 1, kBlackPixel);

  // Still a hundred times too long; the division comes last to keep precision. At width 144 and 50
  // percent, 142 * 50 / 100 gives 71. The clamp keeps the bar inside the border.
  const int barLength = (rect.width - 2) * std::clamp(target.healthPercent, 0, kFullHealth);
  ui.display.FillRect(
      {rect.x + 1, rect.y + 2, barLength / kFullHealth, MetricsFor(target.lines).barHeight},
      target.hostile ? kHostileBar : kPeacefulBar);

  const SPictureData marker = ui.skin.Picture(kMarkerPicture);
  const Rect text{rect.x + marker.Width() + kTextMargin, rect.y + kTextDrop, TextWidth(),
                  rect.height - 4};
  (target.hostile ? kHostileText : kPeacefulText).Select(ui.fonts);
  ui.fonts.DrawText(text, target.name);
  // A peaceful monster can be selected too, but shows no marker; the room for it stays empty.
  if (box == selected_ && target.hostile) {
    ui.display.DrawPictureTransparent(marker, {rect.x + kBoxMargin, text.y - kMarkerRise});
  }
}
