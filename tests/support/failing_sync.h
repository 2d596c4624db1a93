#pragma once

#include <functional>

// Runs `check` in a child process in which syncing the open file or folder `descriptor` fails as
// on a disk that reports an input or output error, while every other call goes on as before. The
// child's failures are reported as they happen; the answer is whether it had none. What the check
// writes stays written.
bool PassesWhileSyncFails(int descriptor, const std::function<void()>& check);

// The descriptor that the next file or folder opened will have.
int NextDescriptor();
