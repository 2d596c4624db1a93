#pragma once

#include <string_view>

class SMap;
struct ActorContext;
struct SMonster;

// The chance in percent, which may be below 0. `people` counts the victim too.
int StealChance(int stealth, int perception, int people);
std::string_view DescribeStealChance(int chance);

// Queues the question whether to rob a person whose back is turned, and acts on the answer.
void QueueStealQuestion(ActorContext& game, SMap& map, const SMonster& person);
