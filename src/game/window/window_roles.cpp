#include "game/window/window_roles.h"

#include "core/sound/sound_table.h"
#include "data/content.h"
#include "game/actors/nearby_monsters.h"
#include "game/game_context.h"
#include "game/motion/motion.h"
#include "game/motion/player_position.h"
#include "game/window/sky.h"
#include "game/window/square_window.h"
#include "game/window/view_builder.h"
#include "graphics/view/view_grid.h"

Point WindowRoles::GetPlayerSquare() const { return position_.square; }

int WindowRoles::GetPlayerAngle() const { return position_.angle; }

bool WindowRoles::IsStepping() const { return motion_.IsStepping(); }

int WindowRoles::DistanceVolume(Point at) const { return position_.DistanceVolume(at); }

SViewMonster& WindowRoles::GetMonsterSprite(int viewSlot) { return grid_.monsters[viewSlot]; }

std::optional<Point> WindowRoles::LocalSquare(const SMap& map, Point at) const {
  return window_.LocalSquare(map, at);
}

SMapSquare* WindowRoles::EditSquare(Point at) { return window_.GetSquare(at); }

WindowPlace WindowRoles::SquareOfObject(const SMap& map, const SResourceEx& instance) const {
  return window_.SquareOfObject(map, instance);
}

const SMapObjectType* WindowRoles::TypeOfObject(const SMap& map,
                                                const SResourceEx& instance) const {
  return window_.TypeOfObject(map, instance);
}

void WindowRoles::LoadMonsterType(const SMonsterType& type) {
  type.MarkUsed(context_.sounds);
  context_.content.monsterTypes.LoadUsedPictures(context_.resources);
  context_.sounds.LoadNeeded();
}

int WindowRoles::SetMoodAround(int distance, bool hostile) {
  return nearby_.SetMoodAround(distance, hostile);
}

void WindowRoles::QueueSquareUpdate(const WindowPlace& place) { builder_.QueueSquareUpdate(place); }

void WindowRoles::ApplySquareUpdates() { builder_.ApplySquareUpdates(); }

void WindowRoles::RefreshViewSettings() { sky_.SetUpSky(); }
