#pragma once

#include <string>

#include "data/player/active_effects.h"
#include "screens/character/inventory/inventory_view.h"

// "+10 Strength, 3 rounds, (Might potion)".
std::string DescribeActiveEffect(const SPlayerEffect& effect, const GameContent& content);

// A line for each effect of the kind that passes the filter; empty when none does.
std::string DescribeActiveEffects(const ActiveEffects& effects, PlayerEffectKind kind,
                                  EffectFilter filter, const GameContent& content);
