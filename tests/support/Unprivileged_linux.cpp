/*
 * Switches a root test run to the effective user and group of nobody and back, and gives paths to
 * that user. The constructor saves the supplementary groups, drops them, then sets the effective
 * group before the effective user. The destructor goes the other way: root's user first, then the
 * group, then the saved groups. Run as anyone else, nothing here changes ids or owners.
 */
#include <grp.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "support/Unprivileged.h"

namespace linkmere::testing {

namespace {

// -1 makes setresuid and setresgid leave that id as it is, so only the effective id moves.
constexpr uid_t Unchanged = static_cast<uid_t>(-1);

struct Ids {
  uid_t user;
  gid_t group;
};

Ids UnprivilegedIds() {
  // Without an entry named nobody, fixed ids are used for both user and group.
  if (const passwd* nobody = ::getpwnam("nobody")) return {nobody->pw_uid, nobody->pw_gid};
  return {65534, 65534};
}

bool RunningAsRoot() { return ::geteuid() == 0; }

[[noreturn]] void Fail(const char* step) {
  throw std::runtime_error(std::string("cannot ") + step + ": " + std::strerror(errno));
}

}  // namespace

AsUnprivilegedUser::AsUnprivilegedUser() {
  if (!RunningAsRoot()) return;
  // The first call only counts the groups; the second fills a vector of that size.
  groups_.resize(static_cast<std::size_t>(::getgroups(0, nullptr)));
  if (::getgroups(static_cast<int>(groups_.size()), groups_.data()) < 0) Fail("read the groups");
  const Ids ids = UnprivilegedIds();
  // Groups first: once the user is nobody, the group ids can no longer change.
  if (::setgroups(0, nullptr) != 0) Fail("leave the supplementary groups");
  if (::setresgid(Unchanged, ids.group, Unchanged) != 0) Fail("take the unprivileged group");
  if (::setresuid(Unchanged, ids.user, Unchanged) != 0) Fail("take the unprivileged user");
  switched_ = true;
  // Changing the user makes /proc/self root's, which the sanitizers read.
  ::prctl(PR_SET_DUMPABLE, 1);
}

AsUnprivilegedUser::~AsUnprivilegedUser() {
  if (!switched_) return;
  // Root's user id must come back first: as nobody, the group calls would be refused.
  if (::setresuid(Unchanged, 0, Unchanged) != 0 || ::setresgid(Unchanged, 0, Unchanged) != 0 ||
      ::setgroups(groups_.size(), groups_.data()) != 0) {
    // Going on as nobody would make every later test meaningless.
    std::fprintf(stderr, "cannot become root again: %s\n", std::strerror(errno));
    std::abort();
  }
  ::prctl(PR_SET_DUMPABLE, 1);
}

void GiveToUnprivilegedUser(const std::string& path) {
  if (!RunningAsRoot()) return;
  const Ids ids = UnprivilegedIds();
  // lchown changes a symbolic link itself, not what it points to.
  if (::lchown(path.c_str(), ids.user, ids.group) != 0) Fail(("give away " + path).c_str());
}

void OpenToEveryone(const std::string& path) {
  if (::chmod(path.c_str(), 0755) != 0) Fail(("open " + path + " to everyone").c_str());
}

}  // namespace linkmere::testing
