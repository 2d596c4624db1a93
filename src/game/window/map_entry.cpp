#include "game/window/map_entry.h"

#include <algorithm>
#include <cstdint>

#include "core/clock/clock.h"
#include "core/sound/sound_table.h"
#include "data/content.h"
#include "game/actors/nearby_monsters.h"
#include "game/game_parts.h"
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

void ForgetUsedTypes(GameParts& game) {
  game.sounds.ClearNeededFlags();
  game.objectTypes.ClearUsedMarks(game.sounds);
  game.content.monsterTypes.ClearMarks();
}

// The maps have marked their monsters' types themselves.
void MarkUsedTypes(const SquareWindow& window, SSoundTable& sounds) {
  const auto mark = [&](const SMapObjectType* type) {
    if (type != nullptr) type->MarkUsed(sounds);
  };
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

Point InsideMiddleSection(Point at) {
  constexpr int kFirst = SquareWindow::kBorder;
  constexpr int kLast = kFirst + kSectionSize - 1;
  return {std::clamp(at.x, kFirst, kLast), std::clamp(at.y, kFirst, kLast)};
}

void LoadWindow(GameParts& game, SWorldDb& world) {
  SquareWindow& window = game.window;
  window.Arrange(world);
  // Before the monsters are placed, for they keep off the player's square.
  if (window.IsSurface()) game.position.square = InsideMiddleSection(game.position.square);
  game.placement.Reset();
  game.grid.ClearRecords();
  ForgetUsedTypes(game);
  window.LoadSections(game.world);
  MarkUsedTypes(window, game.sounds);
  LoadUsedTypes(game);
}

void BuildView(GameParts& game) {
  game.animator.CollectKind3Types();
  game.sky.SetUpSkyAndPeople();
  game.builder.RebuildAllSquares();
  game.nearby.UpdateMonstersAround();
  game.animator.PrepareView(true, true);
}

}  // namespace

void EnterMap(GameParts& game) {
  SWorldDb* world = game.worlds.GetCurrentWorld();
  if (world == nullptr || world->GetCurrentMap() == nullptr) return;
  hssSpeaker& speaker = game.soundPlayer.Speaker();
  speaker.PauseMusic();
  speaker.PauseSounds();
  game.ui.clock.TaskDelay(kQuietTicks);

  LoadWindow(game, *world);
  BuildView(game);
  if (game.window.IsSurface()) {
    world->SetPosition(*game.window.GetMap(), game.position.square, game.clock.GetMinutes());
  }

  speaker.ResumeMusic();
  speaker.ResumeSounds();
}

void LoadUsedTypes(GameParts& game) {
  game.objectTypes.UnlockUnusedPictures(game.resources);
  game.content.monsterTypes.ReleaseUnusedPictures(game.resources);
  game.objectTypes.LockUsedPictures(game.resources);
  game.content.monsterTypes.LoadUsedPictures(game.resources);
  game.sounds.UnloadUnneeded();
  game.sounds.LoadNeeded();
}
