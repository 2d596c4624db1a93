#include "game/window/window_roles.h"

#include "core/sound/sound_table.h"
#include "data/content.h"
#include "game/actors/nearby_monsters.h"
#include "game/game_parts.h"
#include "game/motion/motion.h"
#include "game/motion/player_position.h"
#include "game/window/sky.h"
#include "game/window/square_window.h"
#include "game/window/view_builder.h"
#include "graphics/view/view_grid.h"

SMap* WindowRoles::GetCurrentMap() const { return game_.window.GetMap(); }

const SMapSquare* WindowRoles::GetSquare(Point at) const { return game_.window.GetSquare(at); }

Point WindowRoles::GetPlayerSquare() const { return game_.position.square; }

int WindowRoles::GetPlayerAngle() const { return game_.position.angle; }

bool WindowRoles::IsStepping() const { return game_.motion.IsStepping(); }

int WindowRoles::DistanceVolume(Point at) const { return game_.position.DistanceVolume(at); }

SViewMonster& WindowRoles::GetMonsterSprite(int viewSlot) { return game_.grid.monsters[viewSlot]; }

std::optional<Point> WindowRoles::LocalSquare(const SMap& map, Point at) const {
  return game_.window.LocalSquare(map, at);
}

SMapSquare* WindowRoles::EditSquare(Point at) { return game_.window.GetSquare(at); }

WindowPlace WindowRoles::SquareOfObject(const SMap& map, const SResourceEx& instance) const {
  return game_.window.SquareOfObject(map, instance);
}

const SMapObjectType* WindowRoles::TypeOfObject(const SMap& map,
                                                const SResourceEx& instance) const {
  return game_.window.TypeOfObject(map, instance);
}

void WindowRoles::LoadMonsterType(const SMonsterType& type) {
  type.MarkUsed(game_.sounds);
  game_.content.monsterTypes.LoadUsedPictures(game_.resources);
  game_.sounds.LoadNeeded();
}

int WindowRoles::SetMoodAround(int distance, bool hostile) {
  return game_.nearby.SetMoodAround(distance, hostile);
}

void WindowRoles::ApplySquareUpdates() { game_.builder.ApplySquareUpdates(); }

void WindowRoles::RefreshViewSettings() { game_.sky.SetUpSky(); }
