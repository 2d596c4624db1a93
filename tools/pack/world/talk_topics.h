#pragma once

#include <vector>

#include "data/talk/talk.h"
#include "pack/world/world_build.h"

namespace pack {

// A list of topics, or one, or just its text. The replies to a topic's answers follow it in the
// result, each with the condition that ties it to its answer.
std::vector<STalkTopic> ReadTopics(const YamlNode& topics, WorldBuild& build);

}  // namespace pack
