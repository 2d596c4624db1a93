#include "support/failing_sync.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <iterator>

namespace {

// Exit statuses of the child.
constexpr int kPassed = 0;
constexpr int kFailed = 1;
constexpr int kNoFilter = 2;

int FailedParts() {
  const testing::TestResult& result =
      *testing::UnitTest::GetInstance()->current_test_info()->result();
  int failed = 0;
  for (int part = 0; part < result.total_part_count(); ++part) {
    if (result.GetTestPartResult(part).failed()) ++failed;
  }
  return failed;
}

// fsync(descriptor) answers EIO; every other call is let through. Descriptors are small, so the
// low word of the argument is enough.
bool MakeSyncFail(int descriptor) {
  sock_filter program[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_fsync, 0, 3),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<uint32_t>(descriptor), 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EIO & SECCOMP_RET_DATA)),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  const sock_fprog filter{.len = std::size(program), .filter = program};
  return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

}  // namespace

bool PassesWhileSyncFails(int descriptor, const std::function<void()>& check) {
  // What waits to be written would be written twice, once by each process.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == -1) {
    ADD_FAILURE() << "no process for the failing disk";
    return false;
  }
  if (child == 0) {
    if (!MakeSyncFail(descriptor)) _exit(kNoFilter);
    const int before = FailedParts();
    check();
    const bool passed = FailedParts() == before;
    std::fflush(nullptr);
    _exit(passed ? kPassed : kFailed);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
    ADD_FAILURE() << "the check on the failing disk did not end by itself";
    return false;
  }
  EXPECT_NE(WEXITSTATUS(status), kNoFilter) << "no call can be made to fail here";
  return WEXITSTATUS(status) == kPassed;
}

int NextDescriptor() {
  const int next = open("/dev/null", O_RDONLY | O_CLOEXEC);
  close(next);
  return next;
}
