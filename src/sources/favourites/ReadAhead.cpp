#include "sources/favourites/ReadAhead.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "shared/ByteSearch.h"
#include "shared/Text.h"
#include "sources/favourites/ReaderCount.h"
#include "sources/favourites/ShortcutReader.h"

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

// Files near each other on a disk often come in one read of it: a few fast
// reads among slow ones do not mean that the rest are in memory.
constexpr std::size_t FastReadsBeforeFewerReaders = 16;

}  // namespace

// One listing of a folder, which then reads the first few of its shortcut
// files, or one reading of a few more of them.
struct ReadAhead::Task {
  using Kind = TaskKind;
  enum class State { Waiting, Running, Done };

  Kind kind;
  // A listing's folder; a reading's folder with the separator after it.
  std::string path;
  // The folder opened, for reading its files relative to it: a listing's once
  // listed, a reading's; none when it could not be opened, and they go by path.
  HeldFolders::Hold folder = {};
  // The names of the files it reads (a reading's, or a listing's first
  // few) one after the other, copied in one piece from the listing, and
  // where each ends: room the task keeps when it is reused.
  std::string fileNames = {};
  std::vector<std::size_t> fileEnds = {};
  // How far below the section's folder: 1 for its own files and subfolders.
  std::size_t level;
  // A listing's folders from the favourites folder down to the one above it
  // and, once listed, down to it: a copy of its own, in room the task keeps
  // when it is reused, rather than one shared and counted.
  std::vector<FolderIdentity> walkPath = {};

  State state = State::Waiting;
  // False once done: the look-ahead left the folder to the walk (it seemed
  // to lead back up, or could not be told apart), which lists it itself.
  bool listed = false;
  // Set with the lock held once a listing has handed on what it found: its
  // walk path is final, while it may still be reading its first files.
  bool handedOn = false;
  FolderListing listing = {};
  // The files it read: their addresses one after the other in room the task
  // keeps when it is reused, each up to its read's end.
  struct FileRead {
    std::size_t addressEnd;
    std::optional<UnixSeconds> modified;
    std::optional<std::string> failure;
  };
  std::vector<FileRead> reads = {};
  ByteRoom addresses = {};
  std::size_t taken = 0;  // reads the walk has taken
  std::exception_ptr failure = nullptr;
  // How long performing it took, and whether its thread had to wait for the
  // files meanwhile (nothing where the files do not tell).
  std::chrono::steady_clock::time_point started{};
  std::optional<std::uint64_t> waitsWhenStarted = std::nullopt;
  std::chrono::steady_clock::duration took{};
  std::optional<bool> waited = std::nullopt;
};

ReadAhead::ReadAhead(Files& files, const LinkTypeSet& linkTypes, bool includeSubfolders, bool wantsDates)
    : files_(files),
      linkTypes_(linkTypes),
      includeSubfolders_(includeSubfolders),
      wantsDates_(wantsDates),
      mostThreads_(files.ReadingThreads()),
      cores_(std::thread::hardware_concurrency()),
      waitsTold_(files.ThreadWaits().has_value()),
      heldFolders_(files),
      scanFrom_(tasks_.end()),
      busyLimit_(BusyReaders(std::chrono::nanoseconds::zero(), std::nullopt, cores_, mostThreads_)) {}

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
  const HeldFolders::Hold opened =
      listing.ShortcutFiles().empty() ? HeldFolders::Hold() : heldFolders_.Open(folder);
  {
    const Lock lock(mutex_);
    stopped_ = false;
    AddFolderTasks(tasks_.end(), folder, opened, listing, 1, walkPath);
    if (threads_.empty()) StartThreads(busyLimit_);
  }
  workWaiting_.notify_all();
}

void ReadAhead::EndSection() noexcept {
  Lock lock(mutex_);
  stopped_ = true;
  taskDone_.wait(lock, [this] { return running_ == 0; });
  while (!tasks_.empty()) Retire(tasks_.begin());
  reading_ = nullptr;
  scanFrom_ = tasks_.end();
  started_ = 0;
}

// Threads are made for the first section and serve the whole walk; more
// join them when reads turn out to wait on the disk. When the system will not
// make as many as wanted, the walk does with fewer, or with none: it fetches
// what no thread has. Called with the lock held.
void ReadAhead::StartThreads(std::size_t count) {
  try {
    while (threads_.size() < std::min(count, mostThreads_)) threads_.emplace_back([this] { Serve(); });
  } catch (const std::system_error&) {
  }
}

void ReadAhead::Serve() {
  Lock lock(mutex_);
  while (true) {
    auto task = tasks_.end();
    workWaiting_.wait(lock, [&] {
      return quitting_ || (threadsBusy_ < busyLimit_ && (task = NextToStart()) != tasks_.end());
    });
    if (quitting_) return;
    ++threadsBusy_;
    Perform(task, lock, nullptr);
    --threadsBusy_;
  }
}

// Each thread's listing of a folder or reading of a few files, `files` of
// them, decides how many may be busy next.
void ReadAhead::AdaptBusyReaders(const Task& task, std::size_t files) {
  if (files == 0) return;
  const auto perFile = std::chrono::duration_cast<std::chrono::nanoseconds>(task.took) /
                       static_cast<std::chrono::nanoseconds::rep>(files);
  const std::size_t limit = BusyReaders(perFile, task.waited, cores_, mostThreads_);
  if (limit > busyLimit_) {
    RaiseBusyReaders();
  } else if (limit < busyLimit_ && ++fastReadsInARow_ >= FastReadsBeforeFewerReaders) {
    busyLimit_ = limit;
  }
  if (limit >= busyLimit_) fastReadsInARow_ = 0;
}

void ReadAhead::RaiseBusyReaders() {
  if (busyLimit_ == mostThreads_ || quitting_) return;
  busyLimit_ = mostThreads_;
  StartThreads(mostThreads_);
  workWaiting_.notify_all();
}

// The first task no one has started, within the limit of the look-ahead.
ReadAhead::Tasks::iterator ReadAhead::NextToStart() {
  if (stopped_ || started_ >= LookAheadLimit) return tasks_.end();
  while (scanFrom_ != tasks_.end() && scanFrom_->state != Task::State::Waiting) ++scanFrom_;
  return scanFrom_;
}

// Performs the task with the lock released. `enteredBy`: the walk performs a
// listing of a folder it has entered, and this is its walk path. Each part,
// the listing and the reading of files, decides on its own how many threads
// may be busy next.
void ReadAhead::Perform(Tasks::iterator task, Lock& lock, const std::vector<FolderIdentity>* enteredBy) {
  Task& performed = *task;  // stays in place: only the walk drops tasks, and never one under way
  if (performed.state == Task::State::Waiting) ++started_;
  performed.state = Task::State::Running;
  ++running_;
  lock.unlock();
  if (performed.kind == Task::Kind::Listing) {
    Measure(performed, [&] { PerformListing(performed, enteredBy); });
    lock.lock();
    // A listing reads a folder's entries, as many as it lists and itself.
    const FolderListing& listing = performed.listing;
    AdaptBusyReaders(performed, listing.ShortcutFiles().size() + listing.Subfolders().size() + 1);
    if (performed.listed) {
      // What lies in the folder goes to the other threads before the listing
      // reads its own first files, so that they need not wait for them.
      AddFolderTasks(std::next(task), performed.path, performed.folder, listing, performed.level + 1,
                     performed.walkPath, &performed);
      performed.handedOn = true;
      WakeIdleReaders();
    }
    lock.unlock();
  }
  if (!performed.fileEnds.empty()) {
    Measure(performed, [&] { PerformReading(performed); });
    lock.lock();
    AdaptBusyReaders(performed, performed.reads.size());
  } else {
    lock.lock();
  }
  performed.state = Task::State::Done;
  --running_;
  // The walk waits only for its next task, and for none at the section's end.
  if (task == tasks_.begin() || running_ == 0) taskDone_.notify_all();
}

// Performs a part of a task, with the lock released, and measures it; a
// failure is the task's.
template <typename Part>
void ReadAhead::Measure(Task& task, Part part) {
  // Measured with the lock released, which a thread may wait for too.
  task.waitsWhenStarted = files_.ThreadWaits();
  task.started = std::chrono::steady_clock::now();
  try {
    part();
  } catch (...) {
    task.failure = std::current_exception();
  }
  MeasureSoFar(task);
}

// As many waiting threads as may be busy besides those that are: any more
// would find no room and wait again, each a trip through the system (with
// 16 threads and room for 2, most of the run's system calls).
void ReadAhead::WakeIdleReaders() {
  for (std::size_t room = busyLimit_ > threadsBusy_ ? busyLimit_ - threadsBusy_ : 0; room > 0; --room) {
    workWaiting_.notify_one();
  }
}

void ReadAhead::MeasureSoFar(Task& task) const {
  task.took = std::chrono::steady_clock::now() - task.started;
  // Whether it waited matters only for a slow task; a quick one is not asked
  // about, which spares most tasks a call to the system.
  if (task.took < SlowFileRead) {
    task.waited = false;
    return;
  }
  const std::optional<std::uint64_t> waits = task.waitsWhenStarted ? files_.ThreadWaits() : std::nullopt;
  task.waited = waits ? std::optional<bool>(*waits > *task.waitsWhenStarted) : std::nullopt;
}

// A first file that waited on the disk calls for more readers at once, not
// after the task's other files have waited too: on an empty page cache that
// is most of a small tree's time.
void ReadAhead::RaiseIfFirstFileWaited(Task& task) {
  MeasureSoFar(task);
  if (task.took < SlowFileRead || !task.waited.value_or(false)) return;
  const Lock lock(mutex_);
  RaiseBusyReaders();
}

// Once Cancel is seen no further file is read; the walk takes none of them.
// A thread reads every file into buffers of its own, and the addresses go
// into the task's buffer, which it keeps when it is reused.
void ReadAhead::PerformReading(Task& task) {
  thread_local ShortcutBuffers buffers;
  thread_local std::string path;
  const std::size_t fileCount = task.fileEnds.size();
  task.reads.reserve(fileCount);
  std::size_t nameStart = 0;
  std::size_t addressesFilled = 0;
  for (std::size_t file = 0; file < fileCount; ++file) {
    if (stopped_) break;
    const std::string_view name(task.fileNames.data() + nameStart, task.fileEnds[file] - nameStart);
    nameStart = task.fileEnds[file];
    Task::FileRead& read = task.reads.emplace_back();
    const bool wasRead = task.folder ? ReadShortcutIn(files_, *task.folder, name, linkTypes_, buffers)
                                     : ReadShortcutByPath(task, name, buffers);
    if (!wasRead) read.failure = buffers.failure;
    const std::size_t addressStart = addressesFilled;
    task.addresses.Reserve(addressStart + buffers.address.size(), addressStart);
    byte_search::CopySmall(task.addresses.data() + addressStart, buffers.address.data(),
                           buffers.address.size());
    read.addressEnd = addressesFilled += buffers.address.size();
    if (file == 0 && fileCount > 1) RaiseIfFirstFileWaited(task);
    if (wantsDates_ && read.addressEnd > addressStart) {
      path.assign(task.path);
      AppendToPath(path, name);
      read.modified = files_.ModificationTime(path);
    }
  }
}

// The shortcut `name` of a reading task whose folder is not held open, as
// ReadShortcutIn reads one in a folder that is.
bool ReadAhead::ReadShortcutByPath(const Task& task, std::string_view name, ShortcutBuffers& buffers) {
  thread_local std::string path;
  path.assign(task.path);
  AppendToPath(path, name);
  ShortcutReading reading = ReadShortcutFile(files_, path, linkTypes_);
  buffers.address = buffers.decoded = std::move(reading.address);
  if (!reading.failure) return true;
  buffers.failure = std::move(*reading.failure);
  return false;
}

// Listing an opened folder takes a descriptor more: when none is left, the
// opened one is let go of and the folder listed by its path.
void ReadAhead::List(Task& task) {
  if (task.folder) {
    try {
      files_.ListOpenedFolderInto(*task.folder, task.listing);
      return;
    } catch (const std::exception&) {
      task.folder.Release();
    }
  }
  task.listing = files_.ListFolder(task.path);
}

// The walk's own loop guard, ahead of it: a folder that leads back up is
// not listed. One that cannot be told apart is left to the walk, which
// meets the same failure, or none, when it gets there. An opened folder
// tells who it is without the system going down its path again.
bool ReadAhead::ExtendWalkPath(Task& task) {
  FolderIdentity identity;
  try {
    identity = task.folder ? files_.IdentifyOpenedFolder(*task.folder) : files_.IdentifyFolder(task.path);
  } catch (const std::exception&) {
    return false;
  }
  if (std::find(task.walkPath.begin(), task.walkPath.end(), identity) != task.walkPath.end()) return false;
  task.walkPath.push_back(identity);
  return true;
}

void ReadAhead::PerformListing(Task& task, const std::vector<FolderIdentity>* enteredBy) {
  task.folder = heldFolders_.Open(task.path);
  if (enteredBy != nullptr) {
    task.walkPath.assign(enteredBy->begin(), enteredBy->end());
  } else if (!ExtendWalkPath(task) || stopped_) {
    task.folder.Release();
    return;
  }
  List(task);
  if (task.listing.ShortcutFiles().empty())
    task.folder.Release();  // nothing to read in it: no descriptor held
  task.listed = true;
}

// The folder's shortcut files and, with subfolders, each subfolder's listing
// (which in turn adds what lies in it right after itself): the walk's order.
void ReadAhead::AddFolderTasks(Tasks::iterator before, const std::string& folder,
                               const HeldFolders::Hold& opened, const FolderListing& listing,
                               std::size_t level, const std::vector<FolderIdentity>& walkPath, Task* lister) {
  const ListedNames files = listing.ShortcutFiles();
  std::size_t first = 0;
  if (lister != nullptr) {
    first = std::min(FilesPerTask, files.size());
    GiveFiles(*lister, files, 0, first);
  }
  for (; first < files.size(); first += FilesPerTask) {
    const auto task = NewTask(before, Task::Kind::Reading, folder, "", level);
    task->folder = opened;
    GiveFiles(*task, files, first, std::min(first + FilesPerTask, files.size()));
  }
  if (includeSubfolders_) {
    for (const std::string_view subfolder : listing.Subfolders()) {
      NewTask(before, Task::Kind::Listing, folder, subfolder, level)->walkPath = walkPath;
    }
  }
  scanFrom_ = tasks_.begin();  // the new tasks may come before where the threads had got to
}

// The files from the `first` to before the `end`-th of `files`, to be read
// by `task`: their names copied in one piece, and where each ends.
void ReadAhead::GiveFiles(Task& task, const ListedNames& files, std::size_t first, std::size_t end) {
  task.fileNames.assign(files.Joined(first, end));
  std::size_t nameEnd = 0;
  for (std::size_t i = first; i < end; ++i) task.fileEnds.push_back(nameEnd += files[i].size());
}

// A task from the spares when there is one: its buffers keep the room they
// had, so that a long walk allocates for its tasks only at its start. Its
// path is `name` in `folder`.
ReadAhead::Tasks::iterator ReadAhead::NewTask(Tasks::iterator before, Task::Kind kind,
                                              std::string_view folder, std::string_view name,
                                              std::size_t level) {
  if (spares_.empty()) {
    const auto task = tasks_.insert(before, Task{.kind = kind, .path = std::string(folder), .level = level});
    AppendToPath(task->path, name);
    return task;
  }
  tasks_.splice(before, spares_, spares_.begin());
  Task& task = *std::prev(before);
  task.kind = kind;
  task.path.assign(folder);
  AppendToPath(task.path, name);
  task.fileNames.clear();
  task.fileEnds.clear();
  task.level = level;
  task.walkPath.clear();
  task.state = Task::State::Waiting;
  task.listed = false;
  task.handedOn = false;
  task.listing.Clear();
  task.reads.clear();
  task.taken = 0;
  task.failure = nullptr;
  return std::prev(before);
}

// Done tasks are kept for reuse, as many as the look-ahead keeps under way.
void ReadAhead::Retire(Tasks::iterator task) {
  task->folder.Release();  // its descriptor is not held on
  if (spares_.size() < LookAheadLimit) {
    spares_.splice(spares_.end(), tasks_, task);
  } else {
    tasks_.erase(task);
  }
}

// The walk's next task, done: waited for when a thread has it under way,
// performed by the walk when no thread has started it (or, for a listing,
// when the look-ahead left it to the walk).
ReadAhead::Tasks::iterator ReadAhead::WalksNext(Lock& lock, const std::vector<FolderIdentity>* enteredBy) {
  const auto task = tasks_.begin();
  const auto done = [&] { return task->state != Task::State::Running; };
  // While files come from memory, the walk reads ahead itself rather than
  // sleeping until a thread is done: each sleep and waking costs more than
  // a few files take. Not while reads wait on the disk, where the walk would
  // then keep the page waiting.
  while (!done() && busyLimit_ < mostThreads_) {
    const auto ahead = NextToStart();
    if (ahead == tasks_.end()) break;
    Perform(ahead, lock, nullptr);
  }
  // Where the files cannot tell a thread's waits, a task that keeps the walk
  // waiting longer than a few files take from memory is taken to wait on the
  // disk: the others may then be read at the same time. Where they can, the
  // threads' own readings decide, as on a busy processor a task takes long
  // without the disk.
  if (waitsTold_) {
    taskDone_.wait(lock, done);
  } else if (!taskDone_.wait_for(lock, SlowFileRead * FilesPerTask, done)) {
    RaiseBusyReaders();
    taskDone_.wait(lock, done);
  }
  const bool leftToTheWalk = task->kind == Task::Kind::Listing && task->state == Task::State::Done &&
                             !task->listed && !task->failure;
  if (task->state == Task::State::Waiting || leftToTheWalk) {
    Perform(task, lock, enteredBy);
  }
  return task;
}

// A reading the walk has waited for is its own until it drops it: no thread
// touches a done task, nor adds one before the walk's next. Its files are
// then taken without the lock, which is taken again only to drop it.
const ShortcutRead& ReadAhead::NextShortcut() {
  Task& task = reading_ != nullptr ? *reading_ : WalksNextReading();
  const std::size_t file = task.taken++;
  // Its failure comes with its first file.
  if (file == 0 && task.failure) DropFailedReading(task);
  if (file < task.reads.size()) {
    Task::FileRead& read = task.reads[file];
    const std::size_t addressStart = file == 0 ? 0 : task.reads[file - 1].addressEnd;
    taken_.address = std::string_view(task.addresses.data() + addressStart, read.addressEnd - addressStart);
    taken_.modified = read.modified;
    // Most files, and the one before, have none.
    if (read.failure || taken_.failure) TakeFailure(read.failure);
  } else {
    TakeNotRead();
  }
  if (task.taken == task.fileEnds.size()) return DropReading(task);
  return taken_;
}

void ReadAhead::TakeFailure(std::optional<std::string>& failure) { taken_.failure = std::move(failure); }

// A file not read (Cancel was seen) has no link.
void ReadAhead::TakeNotRead() { taken_ = ShortcutRead(); }

ReadAhead::Task& ReadAhead::WalksNextReading() {
  Lock lock(mutex_);
  reading_ = &*WalksNext(lock, nullptr);
  return *reading_;
}

[[noreturn]] void ReadAhead::DropFailedReading(Task& task) {
  const std::exception_ptr failure = task.failure;
  const Lock lock(mutex_);
  reading_ = nullptr;
  DropFront();
  std::rethrow_exception(failure);
}

// The task goes back to the spares for the threads to reuse: its addresses
// stay with the walk, where its last one is viewed, and the task takes the
// room they had.
const ShortcutRead& ReadAhead::DropReading(Task& task) {
  std::swap(droppedAddresses_, task.addresses);
  const Lock lock(mutex_);
  reading_ = nullptr;
  DropFront();
  return taken_;
}

std::optional<FolderIdentity> ReadAhead::NextSubfolderIdentity() {
  const Lock lock(mutex_);
  if (tasks_.empty()) return std::nullopt;
  const Task& next = tasks_.front();
  if (next.kind != Task::Kind::Listing || !next.handedOn) return std::nullopt;
  return next.walkPath.back();
}

// The listings change places: the room of the walk's, which it is done
// with, goes to the tasks to come.
void ReadAhead::NextSubfolderListing(const std::vector<FolderIdentity>& walkPath, FolderListing& listing) {
  Lock lock(mutex_);
  const auto task = WalksNext(lock, &walkPath);
  std::swap(listing, task->listing);
  // A listing that read its first files is the walk's reading next; its
  // failure, when the reading failed, comes with the first of them.
  if (task->listed && !task->fileEnds.empty()) {
    reading_ = &*task;
    return;
  }
  const std::exception_ptr failure = task->failure;
  DropFront();
  if (failure) std::rethrow_exception(failure);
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
  Retire(tasks_.begin());
  if (started && started_-- == LookAheadLimit) workWaiting_.notify_one();
}

}  // namespace linkmere
