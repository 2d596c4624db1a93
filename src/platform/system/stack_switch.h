#pragma once

#include <cstdint>
#include <functional>
#include <span>

// Calls `main` on the calling thread, with `stack` as its stack.
void RunMainOnStack(std::span<uint8_t> stack, const std::function<void()>& main);
