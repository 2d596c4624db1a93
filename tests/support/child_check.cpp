#include "support/child_check.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace {

// Exit statuses of the child.
constexpr int kPassed = 0;
constexpr int kFailed = 1;
constexpr int kUnprepared = 2;

int FailedParts() {
  const testing::TestResult& result =
      *testing::UnitTest::GetInstance()->current_test_info()->result();
  int failed = 0;
  for (int part = 0; part < result.total_part_count(); ++part) {
    if (result.GetTestPartResult(part).failed()) ++failed;
  }
  return failed;
}

}  // namespace

bool PassesInChild(const std::string& what, const std::string& unprepared,
                   const std::function<bool()>& prepare, const std::function<void()>& check) {
  // What waits to be written would be written twice, once by each process.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == -1) {
    ADD_FAILURE() << "no process for " << what;
    return false;
  }
  if (child == 0) {
    if (!prepare()) _exit(kUnprepared);
    const int before = FailedParts();
    check();
    const bool passed = FailedParts() == before;
    // Neither the test's nor the process's end is the child's to run, so its output is written
    // here.
    std::fflush(nullptr);
    _exit(passed ? kPassed : kFailed);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
    ADD_FAILURE() << "the check for " << what << " did not end by itself";
    return false;
  }
  EXPECT_NE(WEXITSTATUS(status), kUnprepared) << unprepared;
  return WEXITSTATUS(status) == kPassed;
}
