/*
 * An in-memory favourites tree whose operations can be held at gates. `folders_` maps relative
 * paths to folders and `addresses_` maps shortcut files to URLs, all guarded by `mutex_`. Each
 * gated operation turns its full path into a relative one and calls `Begin`, which logs the start
 * and blocks while a held prefix matches. It then reads the tree under the lock and calls
 * `Finish`, which logs the end. Test-side calls (`Hold`, `Open`, `OpenGates`, the `WaitUntil`
 * family) change or watch the same state and meet the operations on the one condition variable,
 * `changed_`, which every change notifies.
 */
#include "support/GatedFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "platform/native/FileNames.h"
#include "shared/Text.h"

namespace linkmere::testing {

namespace {

// Far longer than anything here takes: only a walk that never lets an
// operation start or finish waits that long.
constexpr std::chrono::seconds LongWait{30};

// "News/Sport/s.url" gives "News/Sport"; a name with no slash gives "", the favourites folder
// itself.
std::string Parent(const std::string& relative) {
  const auto slash = relative.rfind('/');
  return slash == std::string::npos ? std::string() : relative.substr(0, slash);
}

// With no slash, rfind gives npos and npos + 1 wraps to 0, so "a.url" comes back whole;
// "News/a.url" gives "a.url".
std::string Name(const std::string& relative) { return relative.substr(relative.rfind('/') + 1); }

}  // namespace

// Joins each '/'-separated piece onto the root in turn, so "News/Sport" becomes
// JoinPath(JoinPath("fav", "News"), "Sport"); an empty relative path gives the root alone.
std::string GatedFiles::FullPath(const std::string& relative) const {
  std::string path = RootPath;
  std::size_t start = 0;
  while (start < relative.size()) {
    // Past the last slash, find returns npos; the min clamps it to the end so the final piece is
    // still taken.
    const std::size_t end = std::min(relative.find('/', start), relative.size());
    path = JoinPath(path, relative.substr(start, end - start));
    start = end + 1;
  }
  return path;
}

// A path outside the root, or the root itself with no trailing separator, gives "", the favourites
// folder.
std::string GatedFiles::Relative(const std::string& path) const {
  const std::string prefix = JoinPath(RootPath, "");
  std::string relative = path.starts_with(prefix) ? path.substr(prefix.size()) : std::string();
  std::replace(relative.begin(), relative.end(), PathSeparator, '/');
  return relative;
}

// Adds missing ancestors first, each registered in its parent's subfolders, and returns an
// existing folder untouched. The identity's second part is the map's size after insertion: the
// root gets {1, 1}, the next folder {1, 2}. Map references stay valid across these insertions.
GatedFiles::Folder& GatedFiles::AddFolder(const std::string& relative) {
  const auto found = folders_.find(relative);
  if (found != folders_.end()) return found->second;
  if (!relative.empty()) AddFolder(Parent(relative)).subfolders.insert(Name(relative));
  Folder& folder = folders_[relative];
  folder.identity = {1, folders_.size()};
  return folder;
}

void GatedFiles::WriteShortcut(const std::string& relative, const std::string& address) {
  const std::lock_guard lock(mutex_);
  AddFolder(Parent(relative)).shortcutFiles.insert(Name(relative));
  addresses_[relative] = address;
}

// The target is made first so that it has an identity to copy; `IdentifyFolder` then reports the
// same identity for both paths.
void GatedFiles::LinkFolder(const std::string& relative, const std::string& target) {
  const std::lock_guard lock(mutex_);
  const FolderIdentity identity = AddFolder(target).identity;
  AddFolder(relative).identity = identity;
}

// The entry is erased when that listing fails, so only one listing fails.
void GatedFiles::FailNextListing(const std::string& relative) {
  const std::lock_guard lock(mutex_);
  failingListings_.insert(relative);
}

// Matching is by string prefix, and "" holds every operation. Repeats are kept, and `Open` drops
// all of them.
void GatedFiles::Hold(const std::string& prefix) {
  const std::lock_guard lock(mutex_);
  held_.push_back(prefix);
}

void GatedFiles::Open(const std::string& prefix) {
  const std::lock_guard lock(mutex_);
  std::erase(held_, prefix);
  changed_.notify_all();
}

void GatedFiles::OpenGates() {
  const std::lock_guard lock(mutex_);
  held_.clear();
  changed_.notify_all();
}

// `wait_for` with a predicate returns false on timeout. The failure is recorded without stopping
// the test, so a stuck walk fails instead of hanging.
template <typename Condition>
void GatedFiles::WaitFor(std::unique_lock<std::mutex>& lock, Condition condition, const std::string& what) {
  if (!changed_.wait_for(lock, LongWait, condition)) ADD_FAILURE() << "waited in vain for " << what;
}

// Counts operations blocked at this moment; each one leaves the count when its gate opens.
void GatedFiles::WaitUntilHeld(std::size_t count) {
  std::unique_lock lock(mutex_);
  WaitFor(
      lock, [&] { return waitingAtGates_ >= count; }, std::to_string(count) + " operations at the gates");
}

void GatedFiles::WaitUntilStarted(const std::string& relative) {
  std::unique_lock lock(mutex_);
  WaitFor(
      lock, [&] { return started_.contains(relative); }, relative + " to start");
}

void GatedFiles::WaitUntilFinished(const std::string& relative) {
  std::unique_lock lock(mutex_);
  WaitFor(
      lock, [&] { return finished_.contains(relative); }, relative + " to finish");
}

// The line also goes into `started_`, so `WaitUntilStarted` can wait for a note.
void GatedFiles::Note(const std::string& line) {
  const std::lock_guard lock(mutex_);
  log_.push_back(line);
  started_.insert(line);
  changed_.notify_all();
}

std::vector<std::string> GatedFiles::Log() const {
  const std::lock_guard lock(mutex_);
  return log_;
}

// The log entry and `started_` are written before the gate, so the log keeps start order even for
// held operations.
void GatedFiles::Begin(const char* operation, const std::string& relative) {
  std::unique_lock lock(mutex_);
  log_.push_back(std::string(operation) + " " + relative);
  started_.insert(relative);
  changed_.notify_all();
  const auto isHeld = [&] {
    return std::any_of(held_.begin(), held_.end(),
                       [&](const std::string& prefix) { return relative.starts_with(prefix); });
  };
  if (!isHeld()) return;
  // Counted and announced so that `WaitUntilHeld` wakes; the wait below releases the mutex,
  // letting the test open gates and other operations run.
  ++waitingAtGates_;
  changed_.notify_all();
  WaitFor(
      lock, [&] { return !isHeld(); }, relative + "'s gate to open");
  --waitingAtGates_;
}

void GatedFiles::Finish(const char* operation, const std::string& relative) {
  const std::lock_guard lock(mutex_);
  log_.push_back("Finished " + std::string(operation) + " " + relative);
  finished_.insert(relative);
  changed_.notify_all();
}

const GatedFiles::Folder& GatedFiles::FolderAt(const std::string& relative) const {
  const auto found = folders_.find(relative);
  if (found == folders_.end()) throw PlatformError("No such file or directory: " + FullPath(relative));
  return found->second;
}

// Both lists go through `ListFolder`, so they are gated and logged as "ListFolder".
std::vector<std::string> GatedFiles::ListShortcutFiles(const std::string& folder) {
  return ShortcutFilesOf(ListFolder(folder));
}

std::vector<std::string> GatedFiles::ListSubfolders(const std::string& folder) {
  return SubfolderPathsOf(folder, ListFolder(folder));
}

// `Begin` runs outside the locked block because it takes the mutex itself, and std::mutex cannot
// be locked twice by one thread.
FolderListing GatedFiles::ListFolder(const std::string& path) {
  const std::string relative = Relative(path);
  Begin("ListFolder", relative);
  FolderListing listing;
  {
    const std::lock_guard lock(mutex_);
    // A failed or missing listing throws before `Finish`, so the log gets no "Finished" line for
    // it.
    if (failingListings_.erase(relative) != 0) throw PlatformError("Permission denied: " + path);
    const Folder& folder = FolderAt(relative);
    for (const std::string& name : folder.shortcutFiles) listing.AddShortcutFile(name);
    for (const std::string& name : folder.subfolders) listing.AddSubfolder(name);
  }
  Finish("ListFolder", relative);
  return listing;
}

FolderIdentity GatedFiles::IdentifyFolder(const std::string& path) {
  const std::string relative = Relative(path);
  Begin("IdentifyFolder", relative);
  FolderIdentity identity;
  {
    const std::lock_guard lock(mutex_);
    identity = FolderAt(relative).identity;
  }
  Finish("IdentifyFolder", relative);
  return identity;
}

// The limit is ignored. The bytes are rebuilt as a shortcut file holding the stored URL, and an
// unknown path throws.
FileStart GatedFiles::ReadFileStart(const std::string& path, std::size_t) {
  const std::string relative = Relative(path);
  Begin("ReadFileStart", relative);
  FileStart start;
  {
    const std::lock_guard lock(mutex_);
    const auto found = addresses_.find(relative);
    if (found == addresses_.end()) throw PlatformError("No such file or directory: " + path);
    start.bytes = "[InternetShortcut]\r\nURL=" + found->second + "\r\n";
  }
  Finish("ReadFileStart", relative);
  return start;
}

// Neither this nor `EntryExists` is gated or logged. Only shortcut files count here, so a folder
// gives false.
bool GatedFiles::FileExists(const std::string& path) {
  const std::lock_guard lock(mutex_);
  return addresses_.contains(Relative(path));
}

bool GatedFiles::EntryExists(const std::string& path) {
  const std::lock_guard lock(mutex_);
  const std::string relative = Relative(path);
  return addresses_.contains(relative) || folders_.contains(relative);
}

// Logged and gated like the others, but it adds no "Finished" line and tells no time.
std::optional<UnixSeconds> GatedFiles::ModificationTime(const std::string& path) {
  Begin("ModificationTime", Relative(path));
  return std::nullopt;
}

}  // namespace linkmere::testing
