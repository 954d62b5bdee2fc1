#pragma once

#include <cstddef>
#include <string>

namespace linkmere::bench {

// The least any page maker must do: list every folder below `root` and read
// every shortcut file in it, with plain system calls. Returns the bytes read.
std::size_t ReadEveryShortcut(const std::string& root);

// The same with `threads` threads, each taking the next folder not yet read:
// it lists it, keeps its subfolders for whichever thread is free next, and
// reads its shortcut files. Returns the bytes read.
std::size_t ReadEveryShortcutInParallel(const std::string& root, unsigned threads);

// Writes `size` bytes to `path` the way the page is written: a new temporary
// file beside it, flushed to disk, then renamed over it.
void WriteLikeThePage(const std::string& path, std::size_t size);

}  // namespace linkmere::bench
