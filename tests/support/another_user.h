#pragma once

#include <functional>

// Runs `check` in a child process that has the ids of an ordinary user whom nothing of the test
// belongs to, so that permissions bind as they do for a player, even when the tests run as root.
// The child's failures are reported as they happen; the answer is whether it had none. What the
// check makes it makes as that user, and it must clean up after itself before it returns.
bool PassesAsAnotherUser(const std::function<void()>& check);
