/*
 * Builds the map sheet once in Open and then switches it between two views. Both maps and both
 * switch buttons exist from the start, and ShowSheet changes only what is visible, along with the
 * title. A touch on the map goes to SelectTouchedSection, which turns the touched cell into a
 * marked section and its name.
 */
#include "game/dialogs/dialog_game_map.h"

#include <optional>

#include "core/layouts/control_ids.h"
#include "core/text/format.h"
#include "game/game_context.h"
#include "game/roles/screen_roles.h"
#include "ui/skin/interface_pictures.h"
#include "world/database/world_db_set.h"

namespace {

constexpr int kPaperId = MapControls::kPaper;
constexpr int kHeadingId = MapControls::kTitle;
constexpr int kMapId = MapControls::kMap;
constexpr int kDayId = MapControls::kDay;
constexpr int kCloseId = MapControls::kClose;
constexpr int kShowWorldId = MapControls::kWorld;
constexpr int kShowLocalId = MapControls::kLocal;
constexpr int kTimeId = MapControls::kTime;
constexpr int kSelectionId = MapControls::kSelection;

constexpr ButtonId kCloseButton{Pictures::kCloseMapButton};
constexpr ButtonId kWorldButton{Pictures::kWorldMapButton};
constexpr ButtonId kLocalButton{Pictures::kLocalMapButton};

constexpr TextStyle kMapText = kPaperText.In(Colour{0x151C34});

}  // namespace

SDialogGameMap::SDialogGameMap(GameContext& context) : SDialog(context.ui), context_(context) {}

void SDialogGameMap::Open() {
  BeginLayout(Layout::Map);
  SetNoBackground();
  AddPanel(kPaperId, kPaperPanel, Transparency::SeeThrough);
  Place(title_, kHeadingId).Setup({}, kMapText.Large().Centred());
  Place(selection_, kSelectionId).Setup({}, kMapText);
  AddFrame(kOuterFrameId);
  // Both maps take the place of the same control, so just one of them may be visible at a time;
  // ShowSheet sees to that. A current world must be set by now, as it is dereferenced without a
  // check.
  Place(localMap_, kMapId).Setup(context_).SetFullMap();
  Place(worldMap_, kMapId).SetWorld(*context_.worlds.GetCurrentWorld());

  // Read once, so that day and time belong to the same moment. The labels are not updated while
  // the sheet is open.
  const GameTime time = context_.time.GetTime();
  AddLabel(kDayId, FormatText("Day %u", time.GetDay()), kMapText.Centred());
  AddLabel(kTimeId, time.FormatTime(), kMapText.Centred());

  Place(showWorld_, kShowWorldId).SetupPicture(kWorldButton);
  Place(showLocal_, kShowLocalId).SetupPicture(kLocalButton);
  AddAnswerButton(kCloseId, kCloseButton);
  On(kMapId, Click::None, [this] { SelectTouchedSection(); });
  On(kShowWorldId, Click::Select, [this] { ShowSheet(Sheet::World); });
  On(kShowLocalId, Click::Select, [this] { ShowSheet(Sheet::Local); });
  // Comes last, because it sets the visibility and texts of controls that must be placed by then.
  ShowSheet(Sheet::Local);
}

void SDialogGameMap::ShowSheet(Sheet sheet) {
  const bool world = sheet == Sheet::World;
  worldMap_.SetVisible(world);
  // The visible button is the one that leads to the other sheet.
  showLocal_.SetVisible(world);
  localMap_.SetVisible(!world);
  showWorld_.SetVisible(!world);
  // Each switch drops the selection, so the world map comes back without a marked section.
  worldMap_.SetSelection(std::nullopt);
  selection_.SetText({});
  title_.SetText(world ? context_.worlds.GetCurrentWorld()->title
                       : context_.place.GetCurrentMap()->title);
}

void SDialogGameMap::SelectTouchedSection() {
  const SWorldDb& world = *context_.worlds.GetCurrentWorld();
  std::optional<Point> cell = worldMap_.TouchedCell();
  // Cells count from 0, so a world 5 wide has columns 0 to 4; a touch beyond them clears the
  // selection.
  if (cell && !Rect{0, 0, world.gridWidth, world.gridHeight}.Contains(*cell)) cell.reset();
  worldMap_.SetSelection(cell);
  // MapAt counts from 1: cell (0, 0) asks for (1, 1). A cell without a map stays marked, but its
  // text is empty.
  const SMap* section = cell ? world.MapAt(cell->x + 1, cell->y + 1) : nullptr;
  selection_.SetText(section ? FormatText("Selected: %s", section->title) : "");
}
