#include "generator/ReadAhead.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "generator/ShortcutReader.h"
#include "shared/Text.h"

namespace linkmere {

namespace {

// How many tasks may be under way or done and waiting for the walk: enough
// to keep every thread busy across many folders, few enough that what waits
// costs little memory.
constexpr std::size_t LookAheadLimit = 256;

// The shortcut files of one folder read by one task: a thread, and the walk
// waiting for it, hand over a few files at a time rather than each one, while
// a folder of many files is still read by several threads.
constexpr std::size_t FilesPerTask = 16;

}  // namespace

// One listing of a folder, or reading of a few of a folder's shortcut files.
struct ReadAhead::Task {
  enum class Kind { Listing, Reading };
  enum class State { Waiting, Running, Done };

  Kind kind;
  std::string path;  // a listing's folder
  std::vector<std::string> files = {};
  // How far below the section's folder: 1 for its own files and subfolders.
  std::size_t level;
  // A listing's folders from the favourites folder down to the one above it
  // and, once listed, down to it.
  std::shared_ptr<const std::vector<FolderIdentity>> above = nullptr;
  std::shared_ptr<const std::vector<FolderIdentity>> down = nullptr;

  State state = State::Waiting;
  // False once done: the look-ahead left the folder to the walk (it seemed
  // to lead back up, or could not be told apart), which lists it itself.
  bool listed = false;
  FolderListing listing = {};
  std::vector<ShortcutRead> reads = {};
  std::size_t taken = 0;  // reads the walk has taken
  std::exception_ptr failure = nullptr;
};

ReadAhead::ReadAhead(Files& files, const LinkTypeSet& linkTypes, bool includeSubfolders, bool wantsDates)
    : files_(files),
      linkTypes_(linkTypes),
      includeSubfolders_(includeSubfolders),
      wantsDates_(wantsDates),
      threadCount_(files.ReadingThreads()),
      scanFrom_(tasks_.end()) {}

ReadAhead::~ReadAhead() {
  {
    const Lock lock(mutex_);
    quitting_ = true;
  }
  workWaiting_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

ReadAhead::Section::Section(ReadAhead& readAhead, const std::string& folder, const FolderListing& listing,
                            const std::vector<FolderIdentity>& walkPath)
    : readAhead_(readAhead) {
  readAhead_.BeginSection(folder, listing, walkPath);
}

void ReadAhead::BeginSection(const std::string& folder, const FolderListing& listing,
                             const std::vector<FolderIdentity>& walkPath) {
  {
    const Lock lock(mutex_);
    stopped_ = false;
    AddFolderTasks(tasks_.end(), folder, listing, 1, std::make_shared<std::vector<FolderIdentity>>(walkPath));
  }
  if (threads_.empty()) StartThreads();
  workWaiting_.notify_all();
}

void ReadAhead::EndSection() noexcept {
  Lock lock(mutex_);
  stopped_ = true;
  taskDone_.wait(lock, [this] { return running_ == 0; });
  tasks_.clear();
  scanFrom_ = tasks_.end();
  started_ = 0;
}

// Threads are made for the first section and serve the whole walk. When the
// system will not make as many as wanted, the walk does with fewer, or with
// none: it fetches what no thread has.
void ReadAhead::StartThreads() {
  try {
    while (threads_.size() < threadCount_) threads_.emplace_back([this] { Serve(); });
  } catch (const std::system_error&) {
  }
}

void ReadAhead::Serve() {
  Lock lock(mutex_);
  while (true) {
    auto task = tasks_.end();
    workWaiting_.wait(lock, [&] { return quitting_ || (task = NextToStart()) != tasks_.end(); });
    if (quitting_) return;
    Perform(task, lock, nullptr);
  }
}

// The first task no one has started, within the limit of the look-ahead.
ReadAhead::Tasks::iterator ReadAhead::NextToStart() {
  if (stopped_ || started_ >= LookAheadLimit) return tasks_.end();
  while (scanFrom_ != tasks_.end() && scanFrom_->state != Task::State::Waiting) ++scanFrom_;
  return scanFrom_;
}

// Performs the task with the lock released. `enteredBy`: the walk performs a
// listing of a folder it has entered, and this is its walk path.
void ReadAhead::Perform(Tasks::iterator task, Lock& lock, const std::vector<FolderIdentity>* enteredBy) {
  Task& performed = *task;  // stays in place: only the walk drops tasks, and never one under way
  if (performed.state == Task::State::Waiting) ++started_;
  performed.state = Task::State::Running;
  ++running_;
  lock.unlock();
  try {
    if (performed.kind == Task::Kind::Listing) {
      PerformListing(performed, enteredBy);
    } else {
      PerformReading(performed);
    }
  } catch (...) {
    performed.failure = std::current_exception();
  }
  lock.lock();
  performed.state = Task::State::Done;
  --running_;
  if (performed.listed) {
    AddFolderTasks(std::next(task), performed.path, performed.listing, performed.level + 1, performed.down);
    workWaiting_.notify_all();
  }
  // The walk waits only for its next task, and for none at the section's end.
  if (task == tasks_.begin() || running_ == 0) taskDone_.notify_all();
}

// Once Cancel is seen no further file is read; the walk takes none of them.
void ReadAhead::PerformReading(Task& task) {
  task.reads.reserve(task.files.size());
  for (const std::string& path : task.files) {
    if (stopped_) break;
    ShortcutRead& read = task.reads.emplace_back();
    ShortcutReading reading = ReadShortcutFile(files_, path, linkTypes_);
    read.address = std::move(reading.address);
    read.failure = std::move(reading.failure);
    if (wantsDates_ && !read.address.empty()) read.modified = files_.ModificationTime(path);
  }
}

void ReadAhead::PerformListing(Task& task, const std::vector<FolderIdentity>* enteredBy) {
  if (enteredBy != nullptr) {
    task.down = std::make_shared<std::vector<FolderIdentity>>(*enteredBy);
  } else {
    // The walk's own loop guard, ahead of it: a folder that leads back up is
    // not listed. One that cannot be told apart is left to the walk, which
    // meets the same failure, or none, when it gets there.
    FolderIdentity identity;
    try {
      identity = files_.IdentifyFolder(task.path);
    } catch (const std::exception&) {
      return;
    }
    if (std::find(task.above->begin(), task.above->end(), identity) != task.above->end()) return;
    if (stopped_) return;
    auto down = std::make_shared<std::vector<FolderIdentity>>(*task.above);
    down->push_back(identity);
    task.down = std::move(down);
  }
  task.listing = files_.ListFolder(task.path);
  task.listed = true;
}

// The folder's shortcut files and, with subfolders, each subfolder's listing
// (which in turn adds what lies in it right after itself): the walk's order.
void ReadAhead::AddFolderTasks(Tasks::iterator before, const std::string& folder,
                               const FolderListing& listing, std::size_t level,
                               const std::shared_ptr<const std::vector<FolderIdentity>>& walkPath) {
  const std::string folderPrefix = JoinPath(folder, "");
  for (std::size_t first = 0; first < listing.shortcutFiles.size(); first += FilesPerTask) {
    const auto task =
        tasks_.insert(before, Task{.kind = Task::Kind::Reading, .path = folder, .files = {}, .level = level});
    const std::size_t end = std::min(first + FilesPerTask, listing.shortcutFiles.size());
    for (std::size_t i = first; i < end; ++i) task->files.push_back(folderPrefix + listing.shortcutFiles[i]);
  }
  if (includeSubfolders_) {
    for (const std::string& subfolder : listing.subfolders) {
      tasks_.insert(before,
                    Task{.kind = Task::Kind::Listing, .path = subfolder, .level = level, .above = walkPath});
    }
  }
  scanFrom_ = tasks_.begin();  // the new tasks may come before where the threads had got to
}

// The walk's next task, done: waited for when a thread has it under way,
// performed by the walk when no thread has started it (or, for a listing,
// when the look-ahead left it to the walk).
ReadAhead::Tasks::iterator ReadAhead::WalksNext(Lock& lock, const std::vector<FolderIdentity>* enteredBy) {
  const auto task = tasks_.begin();
  taskDone_.wait(lock, [&] { return task->state != Task::State::Running; });
  const bool leftToTheWalk = task->kind == Task::Kind::Listing && task->state == Task::State::Done &&
                             !task->listed && !task->failure;
  if (task->state == Task::State::Waiting || leftToTheWalk) Perform(task, lock, enteredBy);
  return task;
}

ShortcutRead ReadAhead::NextShortcut() {
  Lock lock(mutex_);
  const auto task = WalksNext(lock, nullptr);
  const std::exception_ptr failure = task->failure;
  ShortcutRead read;
  if (task->taken < task->reads.size()) read = std::move(task->reads[task->taken]);
  if (failure || ++task->taken == task->files.size()) DropFront();
  if (failure) std::rethrow_exception(failure);
  return read;
}

FolderListing ReadAhead::NextSubfolderListing(const std::vector<FolderIdentity>& walkPath) {
  Lock lock(mutex_);
  const auto task = WalksNext(lock, &walkPath);
  const std::exception_ptr failure = task->failure;
  FolderListing listing = std::move(task->listing);
  DropFront();
  if (failure) std::rethrow_exception(failure);
  return listing;
}

void ReadAhead::SkipSubfolder() {
  Lock lock(mutex_);
  if (tasks_.empty()) return;
  const std::size_t level = tasks_.front().level;
  do {
    taskDone_.wait(lock, [this] { return tasks_.front().state != Task::State::Running; });
    DropFront();
  } while (!tasks_.empty() && tasks_.front().level > level);
}

void ReadAhead::Stop() {
  const Lock lock(mutex_);
  stopped_ = true;
}

// The walk has what it needed of the first task: when the look-ahead was at
// its limit, one more may start.
void ReadAhead::DropFront() {
  const bool started = tasks_.front().state != Task::State::Waiting;
  if (scanFrom_ == tasks_.begin()) ++scanFrom_;
  tasks_.pop_front();
  if (started && started_-- == LookAheadLimit) workWaiting_.notify_one();
}

}  // namespace linkmere
