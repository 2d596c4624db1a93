#pragma once

#include "world/objects/map_object_type.h"

// An unseen place to arrive at.
class SMapObjectPosition : public SMapObjectType {};

// An unseen source of an occasional sound, which the game screen finds and plays.
class SMapObjectAmbientSound : public SMapObjectType {};
