#include "support/another_user.h"

#include <grp.h>
#include <unistd.h>

#include "support/child_check.h"

bool PassesAsAnotherUser(const std::function<void()>& check) {
  return PassesInChild(
      "another user", "the ids of another user cannot be taken",
      [] {
        // The groups go first: once the user is another, it may not change them.
        return setgroups(0, nullptr) == 0 &&
               setresgid(kAnotherUsersGroup, kAnotherUsersGroup, kAnotherUsersGroup) == 0 &&
               setresuid(kAnotherUser, kAnotherUser, kAnotherUser) == 0;
      },
      check);
}
