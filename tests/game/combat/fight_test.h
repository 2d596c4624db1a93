/*
 * Joins the game fixture to the training ground's helpers, and adds a way to afflict the player.
 */
#pragma once

#include "support/game_test.h"
#include "support/training_ground.h"

class FightTest : public GameTest, protected TrainingGround {
 protected:
  FightTest() : TrainingGround(static_cast<GameDriver&>(*this)) {}

  void Afflict(EffectKind ailment) {
    Player().AddEffect(EffectSourceType::Ailment, {}, 1, 0, ailment);
    DismissMessages();
  }
};
