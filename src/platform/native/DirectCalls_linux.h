#pragma once

#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstddef>

namespace linkmere::direct {

// The few calls made once per shortcut, straight to the kernel: the C
// library's own wrappers also mark each call as a point where a thread may
// be cancelled, bookkeeping that costs as much as the wrapper itself, and
// no thread of this program is ever cancelled. Each returns what the
// library's call would: -1 with the reason in errno on failure.

inline int OpenAt(int folder, const char* name, int flags) {
  return static_cast<int>(::syscall(SYS_openat, folder, name, flags));
}

inline ssize_t ReadAt(int file, void* buffer, std::size_t size, off_t offset) {
  return ::syscall(SYS_pread64, file, buffer, size, offset);
}

inline int Close(int file) { return static_cast<int>(::syscall(SYS_close, file)); }

}  // namespace linkmere::direct
