#pragma once

#include <sys/types.h>

#include <functional>

// The ids of that user: those of nobody and nogroup, which own nothing.
inline constexpr uid_t kAnotherUser = 65534;
inline constexpr gid_t kAnotherUsersGroup = 65534;

// Runs `check` in a child process that has the ids of an ordinary user whom nothing of the test
// belongs to, so that permissions bind as they do for a player, even when the tests run as root.
// The child's failures are reported as they happen; the answer is whether it had none. What the
// check makes it makes as that user, and it must clean up after itself before it returns.
bool PassesAsAnotherUser(const std::function<void()>& check);
