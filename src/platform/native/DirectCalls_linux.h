#pragma once

#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace linkmere::direct {

// The few calls made once per shortcut, straight to the kernel: the C
// library's own wrappers also mark each call as a point where a thread may
// be cancelled, bookkeeping that costs as much as the wrapper itself, and
// no thread of this program is ever cancelled. Each returns what the
// library's call would: -1 with the reason in errno on failure.

namespace detail {

#if defined(__x86_64__)
// The system call itself, where the C library's generic syscall() would
// add a call and the shuffle of its arguments to each. Returns what the
// kernel does: the result, or the reason negated.
inline long Call(long number, long first, long second, long third, long fourth) {
  long result;
  register long tenth __asm__("r10") = fourth;
  __asm__ volatile("syscall"
                   : "=a"(result)
                   : "0"(number), "D"(first), "S"(second), "d"(third), "r"(tenth)
                   : "rcx", "r11", "memory");
  return result;
}

inline long Result(long result) {
  if (result < 0 && result > -4096) {
    errno = static_cast<int>(-result);
    return -1;
  }
  return result;
}

inline long Direct(long number, long first, long second = 0, long third = 0, long fourth = 0) {
  return Result(Call(number, first, second, third, fourth));
}
#else
inline long Direct(long number, long first, long second = 0, long third = 0, long fourth = 0) {
  return ::syscall(number, first, second, third, fourth);
}
#endif

}  // namespace detail

inline int OpenAt(int folder, const char* name, int flags) {
  return static_cast<int>(detail::Direct(SYS_openat, folder, reinterpret_cast<long>(name), flags));
}

inline ssize_t ReadAt(int file, void* buffer, std::size_t size, off_t offset) {
  return detail::Direct(SYS_pread64, file, reinterpret_cast<long>(buffer), static_cast<long>(size), offset);
}

inline int Close(int file) { return static_cast<int>(detail::Direct(SYS_close, file)); }

}  // namespace linkmere::direct
