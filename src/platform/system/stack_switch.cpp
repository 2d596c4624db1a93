/*
 * Runs a function on a stack that the caller provides, or directly on the current one where
 * switching is ruled out or fails.
 */
#include "platform/system/stack_switch.h"

#include <ucontext.h>

#include "platform/system/sanitizer.h"

namespace {

constexpr bool kCanSwitchStacks = !VALDRUNE_ADDRESS_SANITIZER;

// The function that starts a context cannot be given a pointer.
thread_local const std::function<void()>* pendingMain = nullptr;

}  // namespace

void RunMainOnStack(std::span<uint8_t> stack, const std::function<void()>& main) {
  ucontext_t caller{};
  ucontext_t callee{};
  if (!kCanSwitchStacks || getcontext(&callee) != 0) return main();
  callee.uc_stack.ss_sp = stack.data();
  callee.uc_stack.ss_size = stack.size();
  // When `main` returns, control resumes in `caller`, just after swapcontext.
  callee.uc_link = &caller;
  pendingMain = &main;
  makecontext(
      &callee, [] { (*pendingMain)(); }, 0);
  // A nonzero result means that the switch never happened, so `main` has not run yet.
  if (swapcontext(&caller, &callee) != 0) main();
  pendingMain = nullptr;
}
