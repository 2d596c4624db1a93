#include "support/another_user.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace {

// Exit statuses of the child.
constexpr int kPassed = 0;
constexpr int kFailed = 1;
constexpr int kNoOtherIds = 2;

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

bool PassesAsAnotherUser(const std::function<void()>& check) {
  // What waits to be written would be written twice, once by each process.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == -1) {
    ADD_FAILURE() << "no process for another user";
    return false;
  }
  if (child == 0) {
    // The groups go first: once the user is another, it may not change them.
    if (setgroups(0, nullptr) != 0 ||
        setresgid(kAnotherUsersGroup, kAnotherUsersGroup, kAnotherUsersGroup) != 0 ||
        setresuid(kAnotherUser, kAnotherUser, kAnotherUser) != 0) {
      _exit(kNoOtherIds);
    }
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
    ADD_FAILURE() << "the other user's check did not end by itself";
    return false;
  }
  EXPECT_NE(WEXITSTATUS(status), kNoOtherIds) << "the ids of another user cannot be taken";
  return WEXITSTATUS(status) == kPassed;
}
