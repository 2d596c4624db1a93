#pragma once

#include <functional>
#include <string>

// Runs `check` in a child process, once `prepare` has made the child what the check needs; it
// answers false when it cannot, and the test then fails with `unprepared`. The child's failures
// are reported as they happen; the answer is whether it had none. `what` names the child in the
// failures of its own: "another user".
bool PassesInChild(const std::string& what, const std::string& unprepared,
                   const std::function<bool()>& prepare, const std::function<void()>& check);
