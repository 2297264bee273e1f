#pragma once

// Root passes every permission bit, and the tests run as root in CI. While
// one of these lives, the calling thread opens files as an ordinary user
// (nobody) would, so that a file or folder its mode closes is closed to root
// too. For any other user nothing changes: the mode closes it already.
#include <sys/fsuid.h>
#include <unistd.h>

namespace parlavo::test {

class AnotherUsersFileAccess {
 public:
  AnotherUsersFileAccess() : previous_(::setfsuid(kNobody)) {}
  ~AnotherUsersFileAccess() { ::setfsuid(previous_); }
  AnotherUsersFileAccess(const AnotherUsersFileAccess&) = delete;
  AnotherUsersFileAccess& operator=(const AnotherUsersFileAccess&) = delete;

 private:
  static constexpr uid_t kNobody = 65534;
  uid_t previous_;
};

}  // namespace parlavo::test
