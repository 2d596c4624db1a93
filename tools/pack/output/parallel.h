#pragma once

#include <cstddef>
#include <functional>

namespace pack {

// Calls `work` with 0 to `count` - 1, on all cores. When calls throw, the exception of the lowest
// index is passed on, so the same mistake is reported on every run.
void ForEachInParallel(size_t count, const std::function<void(size_t)>& work);

}  // namespace pack
