/*
 * Measures the least file-system work a page run could need: walking a folder tree with POSIX
 * calls and reading every .url file, either alone or from a pool of threads, and writing a file
 * through a temporary and a rename. ReadFolder does the listing and reading for both walks. The
 * single-thread walk gives it a callback that descends at once; the parallel walk gives it one
 * that only records subfolders for the shared queue. A folder or file that cannot be opened counts
 * as zero bytes.
 */
#include "Floor.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace linkmere::bench {

namespace {

bool EndsWithUrl(const char* name) {
  const std::size_t length = std::strlen(name);
  // The test ignores case, so "a.URL" counts; a name of just ".url" does not, as its length is not
  // over four.
  return length > 4 && strcasecmp(name + length - 4, ".url") == 0;
}

// For file systems whose listings do not tell the kind of an entry.
unsigned char TypeOf(const std::string& path) {
  struct stat info {};
  // lstat leaves symbolic links as neither folder nor file, so they are skipped and cannot make a
  // walk loop.
  if (::lstat(path.c_str(), &info) != 0) return DT_UNKNOWN;
  return S_ISDIR(info.st_mode) ? DT_DIR : S_ISREG(info.st_mode) ? DT_REG : DT_UNKNOWN;
}

std::size_t ReadFile(const std::string& path, std::vector<char>& buffer) {
  const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return 0;
  std::size_t total = 0;
  // The bytes are only counted: each read overwrites the buffer, and a read error ends the loop
  // with what was counted so far.
  while (true) {
    const ssize_t got = ::read(file, buffer.data(), buffer.size());
    if (got <= 0) break;
    total += static_cast<std::size_t>(got);
  }
  ::close(file);
  return total;
}

// Reads the folder's shortcut files and tells its subfolders; `recurse`
// decides what becomes of them.
template <typename Recurse>
std::size_t ReadFolder(const std::string& folder, std::vector<char>& buffer, Recurse recurse) {
  DIR* directory = ::opendir(folder.c_str());
  if (directory == nullptr) return 0;
  std::size_t total = 0;
  while (const dirent* entry = ::readdir(directory)) {
    // This skips "." and "..", and with them every hidden entry.
    if (entry->d_name[0] == '.') continue;
    const std::string path = folder + "/" + entry->d_name;
    const unsigned char type = entry->d_type == DT_UNKNOWN ? TypeOf(path) : entry->d_type;
    if (type == DT_DIR) {
      total += recurse(path);
    } else if (type == DT_REG && EndsWithUrl(entry->d_name)) {
      total += ReadFile(path, buffer);
    }
  }
  ::closedir(directory);
  return total;
}

std::size_t ReadTree(const std::string& folder, std::vector<char>& buffer) {
  return ReadFolder(folder, buffer,
                    [&](const std::string& subfolder) { return ReadTree(subfolder, buffer); });
}

// The folders waiting to be read, shared by the threads.
class FolderQueue {
 public:
  explicit FolderQueue(const std::string& root) : waiting_{root} {}

  void Serve() {
    // Each thread has its own buffer, because files are read into it outside the lock.
    std::vector<char> buffer(64 * 1024);
    std::unique_lock lock(mutex_);
    while (true) {
      // A thread leaves only when nothing waits and no thread is reading a folder, since a busy
      // thread may still add subfolders.
      changed_.wait(lock, [this] { return !waiting_.empty() || busy_ == 0; });
      if (waiting_.empty()) return;  // and no thread can find more
      // Folders are taken from the back, so the most recently found are read first.
      const std::string folder = std::move(waiting_.back());
      waiting_.pop_back();
      ++busy_;
      // Listing and reading run unlocked, so threads overlap on I/O; only the queue and the
      // counters are touched under the lock.
      lock.unlock();
      std::vector<std::string> found;
      const std::size_t bytes = ReadFolder(folder, buffer, [&](const std::string& subfolder) {
        found.push_back(subfolder);
        return std::size_t{0};
      });
      lock.lock();
      total_ += bytes;
      --busy_;
      for (auto& subfolder : found) waiting_.push_back(std::move(subfolder));
      // All threads are woken: some may take the new folders, and if busy_ reached zero with
      // nothing waiting, all of them must return.
      changed_.notify_all();
    }
  }

  // This takes no lock, because it is read only after every thread has joined.
  std::size_t Total() const { return total_; }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> waiting_;
  std::size_t busy_ = 0;
  std::size_t total_ = 0;
};

}  // namespace

std::size_t ReadEveryShortcut(const std::string& root) {
  std::vector<char> buffer(64 * 1024);
  return ReadTree(root, buffer);
}

std::size_t ReadEveryShortcutInParallel(const std::string& root, unsigned threads) {
  FolderQueue queue(root);
  std::vector<std::thread> readers;
  // With zero threads nothing is read and the total is 0.
  for (unsigned i = 0; i < threads; ++i) readers.emplace_back([&queue] { queue.Serve(); });
  for (auto& reader : readers) reader.join();
  return queue.Total();
}

void WriteLikeThePage(const std::string& path, std::size_t size) {
  const std::string temporary = path + ".tmp";
  const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (file < 0) throw std::runtime_error("cannot create " + temporary);
  const std::string text(size, 'x');
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t done = ::write(file, text.data() + written, text.size() - written);
    if (done <= 0) throw std::runtime_error("cannot write " + temporary);
    written += static_cast<std::size_t>(done);
  }
  // The fsync comes before the rename, so the new contents are on disk before the name points to
  // them.
  if (::fsync(file) != 0 || ::close(file) != 0) throw std::runtime_error("cannot close " + temporary);
  // rename replaces any existing file in one step, so readers of path see either the old file or
  // the whole new one.
  if (::rename(temporary.c_str(), path.c_str()) != 0) throw std::runtime_error("cannot rename " + temporary);
}

}  // namespace linkmere::bench
