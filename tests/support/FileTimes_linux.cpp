/*
 * Sets a path's access and modification times to one whole second on Linux; a relative path
 * resolves against the working directory, and symbolic links are followed.
 */
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <system_error>

#include "support/FileTimes.h"

namespace linkmere::testing {

void SetModificationTime(const std::string& path, UnixSeconds modified) {
  const timespec times[2] = {{modified, 0}, {modified, 0}};  // accessed, modified
  if (::utimensat(AT_FDCWD, path.c_str(), times, 0) != 0) {
    // The exception carries the errno of the failed call.
    throw std::system_error(errno, std::generic_category(), "cannot set the time of " + path);
  }
}

}  // namespace linkmere::testing
