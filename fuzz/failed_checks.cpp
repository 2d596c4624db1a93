/*
 * Makes a failed GoogleTest check end the process: LLVMFuzzerInitialize puts a listener in place
 * of the default printer, and that listener prints the name held in InputUnderTest, if any, before
 * it aborts.
 */
#include "failed_checks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

class EndAtAFailedCheck : public testing::EmptyTestEventListener {
 public:
  void OnTestPartResult(const testing::TestPartResult& result) override {
    // Fatal and non-fatal failures both go on to the abort; a success or a skip returns here.
    if (!result.failed()) return;
    std::fprintf(stderr, "%s:%d: a check failed\n%s\n",
                 result.file_name() != nullptr ? result.file_name() : "(no file)",
                 result.line_number(), result.message());
    if (!InputUnderTest().empty()) std::fprintf(stderr, "input: %s\n", InputUnderTest().c_str());
    std::abort();
  }
};

}  // namespace

std::string& InputUnderTest() {
  static std::string input;
  return input;
}

void EndAtFailedChecks() {
  testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
  // The listener below prints each failure; the default printer would print it twice.
  delete listeners.Release(listeners.default_result_printer());
  // The listener list takes ownership of the new object.
  listeners.Append(new EndAtAFailedCheck);
}

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  EndAtFailedChecks();
  return 0;
}
