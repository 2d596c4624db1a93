/*
 * Makes fsync fail on one descriptor through a seccomp filter, which is set in a forked child
 * because a filter cannot be removed from a process once it is installed.
 */
#include "support/failing_sync.h"

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <iterator>

#include "support/child_check.h"

namespace {

// fsync(descriptor) answers EIO; every other call is let through. Descriptors are small, so the
// low word of the argument is enough.
bool MakeSyncFail(int descriptor) {
  // The last two numbers of a jump count the instructions to skip: another call skips 3 and
  // another descriptor 1, both landing on ALLOW.
  sock_filter program[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_fsync, 0, 3),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<uint32_t>(descriptor), 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EIO & SECCOMP_RET_DATA)),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  const sock_fprog filter{.len = std::size(program), .filter = program};
  // An unprivileged process may install a filter only after it has set this flag.
  return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

}  // namespace

bool PassesWhileSyncFails(int descriptor, const std::function<void()>& check) {
  return PassesInChild(
      "the failing disk", "no call can be made to fail here",
      [descriptor] { return MakeSyncFail(descriptor); }, check);
}

int NextDescriptor() {
  // open takes the lowest free number, and closing frees it for the next open.
  const int next = open("/dev/null", O_RDONLY | O_CLOEXEC);
  close(next);
  return next;
}
