#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace linkmere::testing {

// While it lives, file access is checked as for the unprivileged user
// "nobody" when the tests run as root, so that permission bits stop the
// program as they stop a user. Only the effective ids change; the real ones
// stay, so that the end of the scope can take root's back. Run as anyone
// else, it changes nothing: the permission bits apply already.
class AsUnprivilegedUser {
 public:
  AsUnprivilegedUser();
  ~AsUnprivilegedUser();
  AsUnprivilegedUser(const AsUnprivilegedUser&) = delete;
  AsUnprivilegedUser& operator=(const AsUnprivilegedUser&) = delete;

 private:
  bool switched_ = false;
  std::vector<gid_t> groups_;
};

// Makes the unprivileged user the owner of `path` (nothing to do when the
// tests do not run as root), so that it may write there and change its mode.
void GiveToUnprivilegedUser(const std::string& path);

// Lets every user list and enter the folder `path`, which a temporary folder
// is not at first.
void OpenToEveryone(const std::string& path);

}  // namespace linkmere::testing
