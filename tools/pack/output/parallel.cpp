/*
 * Threads draw indices from one shared counter, so a slow call doesn't hold up the rest.
 */
#include "pack/output/parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace pack {

void ForEachInParallel(size_t count, const std::function<void(size_t)>& work) {
  std::atomic<size_t> next = 0;
  std::vector<std::exception_ptr> failures(count);
  const auto takeTurns = [&] {
    for (size_t index = next++; index < count; index = next++) {
      try {
        work(index);
      } catch (...) {
        failures[index] = std::current_exception();
        // Stops further draws. Lower indices were all drawn before this one and still finish, so
        // the lowest failure is known.
        next = count;
      }
    }
  };
  {
    // Leaving this block joins the threads, so `failures` is complete when read.
    const size_t cores = std::max(1U, std::thread::hardware_concurrency());
    std::vector<std::jthread> workers;
    while (workers.size() < std::min(count, cores)) workers.emplace_back(takeTurns);
  }
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}

}  // namespace pack
