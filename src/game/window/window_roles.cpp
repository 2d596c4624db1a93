/*
 * Answers from the live position and motion, keeping no copies, and hands out monster sprites by
 * reference, so that callers write straight into the view grid.
 */
#include "game/window/window_roles.h"

#include "game/motion/motion.h"
#include "game/motion/player_position.h"
#include "graphics/view/view_grid.h"

Point WindowRoles::GetPlayerSquare() const { return position_.square; }

int WindowRoles::GetPlayerAngle() const { return position_.angle; }

bool WindowRoles::IsStepping() const { return motion_.IsStepping(); }

int WindowRoles::DistanceVolume(Point at) const { return position_.DistanceVolume(at); }

SViewMonster& WindowRoles::GetMonsterSprite(int viewSlot) { return grid_.monsters[viewSlot]; }
