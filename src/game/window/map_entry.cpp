/*
 * Brings the current map into the window in a fixed order: arrange the sections, clear old numbers
 * and marks, load, mark the types in use, then swap pictures and sounds to match the marks. The
 * view is built last, since it draws on all of these. Marks drive the swap: what is marked gets
 * loaded, and what is not may be released.
 */
#include "game/window/map_entry.h"

#include <algorithm>
#include <cstdint>

#include "core/clock/clock.h"
#include "core/sound/sound_table.h"
#include "data/content.h"
#include "game/actors/nearby_monsters.h"
#include "game/game_context.h"
#include "game/motion/player_position.h"
#include "game/time/game_clock.h"
#include "game/window/placement.h"
#include "game/window/sky.h"
#include "game/window/square_window.h"
#include "game/window/view_animator.h"
#include "game/window/view_builder.h"
#include "graphics/view/view_grid.h"
#include "ui/ui_context.h"
#include "world/database/world_db_set.h"
#include "world/objects/map_object_type_table.h"

namespace {

// Lets the mixer play out what it holds, before sounds are unloaded.
constexpr uint32_t kQuietTicks = 10;

// The maps have marked their monsters' types themselves.
void MarkUsedTypes(const SquareWindow& window, SSoundTable& sounds) {
  const auto mark = [&](const SMapObjectType* type) {
    if (type != nullptr) type->MarkUsed(sounds);
  };
  // Types may be null here, and mark skips those. Each square is marked in both its ground and its
  // extra layer.
  for (const WindowSection& section : window.Sections()) {
    if (section.map != nullptr) mark(section.map->mapFloorType);
  }
  mark(window.GetMap()->ceilingType);
  mark(window.GetWorld()->GetDefaultFloorType());
  for (const Point at : WindowArea::Whole()) {
    window.GetSquare(at)->MarkTypesUsed(sounds);
    window.GetSquareExtra(at)->MarkTypesUsed(sounds);
  }
}

// Clamps each coordinate by itself, so a square already in the middle section is unchanged and one
// outside moves to the nearest square on its rim.
Point InsideMiddleSection(Point at) {
  constexpr int kFirst = SquareWindow::kBorder;
  constexpr int kLast = kFirst + kSectionSize - 1;
  return {std::clamp(at.x, kFirst, kLast), std::clamp(at.y, kFirst, kLast)};
}

}  // namespace

void MapEntry::ForgetUsedTypes() {
  context_.sounds.ClearNeededFlags();
  context_.objectTypes.ClearUsedMarks(context_.sounds);
  context_.content.monsterTypes.ClearMarks();
}

void MapEntry::LoadWindow(SWorldDb& world) {
  SquareWindow& window = window_;
  window.Arrange(world);
  // Before the monsters are placed, for they keep off the player's square.
  if (window.IsSurface()) position_.square = InsideMiddleSection(position_.square);
  placement_.Reset();
  grid_.ClearRecords();
  // Must come before LoadSections, during which the maps mark their monsters' types; clearing
  // later would lose those marks.
  ForgetUsedTypes();
  window.LoadSections(world_);
  MarkUsedTypes(window, context_.sounds);
  LoadUsedTypes();
}

void MapEntry::BuildView() {
  animator_.CollectKind3Types();
  sky_.SetUpSkyAndPeople();
  builder_.RebuildAllSquares();
  nearby_.UpdateMonstersAround();
  animator_.PrepareView(true, true);
}

void MapEntry::EnterMap() {
  SWorldDb* world = context_.worlds.GetCurrentWorld();
  // Leaves before anything is paused, so the sound is not left silent.
  if (world == nullptr || world->GetCurrentMap() == nullptr) return;
  hssSpeaker& speaker = context_.soundPlayer.Speaker();
  speaker.PauseMusic();
  speaker.PauseSounds();
  context_.ui.clock.TaskDelay(kQuietTicks);

  LoadWindow(*world);
  BuildView();
  // Comes after LoadWindow, which may have moved the player's square into the middle section.
  if (window_.IsSurface()) {
    world->SetPosition(*window_.GetMap(), position_.square, clock_.GetMinutes());
  }

  speaker.ResumeMusic();
  speaker.ResumeSounds();
}

// Adds to what is resident and releases nothing, so the types already on the map keep their
// pictures and sounds.
void MapEntry::LoadMonsterType(const SMonsterType& type) {
  type.MarkUsed(context_.sounds);
  context_.content.monsterTypes.LoadUsedPictures(context_.resources);
  context_.sounds.LoadNeeded();
}

void MapEntry::LoadUsedTypes() {
  // Unused pictures and sounds go before the new ones of their kind come, so the old and new sets
  // need not fit in memory together.
  context_.objectTypes.UnlockUnusedPictures(context_.resources);
  context_.content.monsterTypes.ReleaseUnusedPictures(context_.resources);
  context_.objectTypes.LockUsedPictures(context_.resources);
  context_.content.monsterTypes.LoadUsedPictures(context_.resources);
  context_.sounds.UnloadUnneeded();
  context_.sounds.LoadNeeded();
}
