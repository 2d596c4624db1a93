#pragma once

struct ScriptScope;
struct SNpc;
struct STalkCondition;

// Whether the condition holds in a conversation with `person`. What it names but the game lacks is
// tested as 0.
bool EvaluateTalkCondition(const ScriptScope& scope, const STalkCondition& condition,
                           const SNpc& person);
