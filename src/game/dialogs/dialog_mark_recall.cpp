/*
 * Lists the player's mark slots by number and, on OK, either stores the present position in the
 * chosen slot or teleports to the position kept there. Open fixes the mode, which the OK handler
 * captures. FillSlots gives each row its slot index as data, and that number is what reaches Mark
 * or Recall. Both run before the dialog answers kOk, so the answer doesn't tell whether a recall
 * succeeded.
 */
#include "game/dialogs/dialog_mark_recall.h"

#include <cstddef>
#include <cstdint>

#include "core/layouts/control_ids.h"
#include "core/text/format.h"
#include "data/player/player.h"
#include "game/game_context.h"
#include "game/motion/player_position.h"
#include "game/roles/screen_roles.h"
#include "world/database/world_db_set.h"

namespace {

constexpr int kOk = MarkRecallControls::kOk;
constexpr int kCancel = MarkRecallControls::kCancel;
constexpr int kList = MarkRecallControls::kList;
constexpr int kPageUp = MarkRecallControls::kUp;
constexpr int kPageDown = MarkRecallControls::kDown;

}  // namespace

SDialogMarkRecall::SDialogMarkRecall(GameContext& context)
    : SDialog(context.ui), context_(context) {}

void SDialogMarkRecall::Open(Mode mode) {
  BeginLayout(Layout::MarkRecall, Placement::CentreOfView);
  SetNoBackground();
  AddPanel(kOuterFrameId, kPaperPanel, Transparency::SeeThrough);
  AddTitle(mode == Mode::Mark ? "Mark a position" : "Recall a position",
           kPaperText.Large().Centred());
  Place(list_, kList).Setup(kMessageText).SetBare();
  list_.PlaceArrows(kPageUp, kPageDown).OnSelect({});
  AddButton(kOk, kOkButton);
  AddAnswerButton(kCancel, kCancelButton);
  On(kOk, Click::Confirm, [this, mode] {
    if (mode == Mode::Mark) {
      Mark(list_.GetRowData());
    } else {
      Recall(list_.GetRowData());
    }
    return Answer(kOk);
  });

  // Comes before FillSlots, which makes a row for each slot the player has by then.
  context_.player.EnsureMarkSlots();
  FillSlots();
}

// The view is drawn over it in every frame.
void SDialogMarkRecall::Draw() {
  Invalidate();
  SDialog::Draw();
}

void SDialogMarkRecall::FillSlots() {
  list_.Clear();
  for (const SMarkedPosition& mark : context_.player.GetMarkSlots()) {
    // The row count before the insertion is the slot's index from zero: the third slot finds two
    // rows, gets 2 as its data and is shown as "3.".
    const int slot = list_.RowCount();
    list_.AddRow({.text = mark.IsEmpty()
                              ? FormatText("%u. -", slot + 1)
                              : FormatText("%u. %s, %s", slot + 1, mark.worldTitle, mark.mapTitle),
                  .data = slot});
  }
  list_.Refresh();
}

void SDialogMarkRecall::Mark(int slot) {
  // Replaces what the slot held without asking. The world and the map go in by name, and Recall
  // has to look both up again.
  const SWorldDb& world = *context_.worlds.GetCurrentWorld();
  const SMap& map = *context_.place.GetCurrentMap();
  const PlayerPosition& position = context_.playerPosition;
  context_.player.SetMarkSlot(slot, {.worldName = world.name,
                                     .worldTitle = world.title,
                                     .mapName = map.name.GetText(),
                                     .mapTitle = map.title,
                                     .x = static_cast<uint8_t>(position.square.x),
                                     .y = static_cast<uint8_t>(position.square.y),
                                     .facing = static_cast<uint8_t>(position.Facing())});
  context_.messages.QueueMessage("Position has been marked.");
}

void SDialogMarkRecall::Recall(int slot) {
  const SMarkedPosition& mark = context_.player.GetMarkSlots()[static_cast<size_t>(slot)];
  // Each lookup runs only if the one before it succeeded. An empty slot, an unknown world and an
  // unknown map thus all end in a null map and the same message.
  SWorldDb* world = mark.IsEmpty() ? nullptr : context_.worlds.FindByName(mark.worldName);
  SMap* map = world != nullptr ? world->FindMapByName(mark.mapName) : nullptr;
  if (map == nullptr) return context_.messages.QueueMessage("Teleport failed.");
  context_.journeys.MoveToPosition({world, map, {mark.x, mark.y}, mark.facing}, MoveMode::Teleport);
}
