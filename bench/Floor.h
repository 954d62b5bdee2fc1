#pragma once

#include <cstddef>
#include <string>

namespace linkmere::bench {

// The least any page maker must do: list every folder below `root` and read
// every shortcut file in it, with plain system calls. Returns the bytes read.
std::size_t ReadEveryShortcut(const std::string& root);

// Writes `size` bytes to `path` the way the page is written: a new temporary
// file beside it, flushed to disk, then renamed over it.
void WriteLikeThePage(const std::string& path, std::size_t size);

}  // namespace linkmere::bench
