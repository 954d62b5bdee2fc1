#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/Files.h"
#include "shared/ByteRoom.h"
#include "shared/PageOptions.h"
#include "sources/favourites/HeldFolders.h"
#include "sources/favourites/ShortcutReader.h"

namespace linkmere {

// What one shortcut file gives the walk, valid until it asks for the next.
struct ShortcutRead {
  std::string_view address;             // empty: no link
  std::optional<UnixSeconds> modified;  // for a link, when dates are wanted
  std::optional<std::string> failure;   // the file could not be read: why
};

// Lists folders and reads shortcut files ahead of a walk, on as many threads
// of its own as the files allow (Files::ReadingThreads) and as pay
// (BusyReaders: no more than the cores while files come from memory), while
// the walk takes the results one by one, in its own order, on its own
// thread. A result the walk needs before any thread has started on it is
// fetched by the walk itself; with no threads the walk fetches everything,
// as it comes to it.
// While files come from memory, a walk that would wait for a thread fetches
// results further ahead itself.
//
// One section of the walk at a time: from a folder the walk has entered and
// listed, the look-ahead goes through that folder's shortcut files and then,
// when subfolders are included, through each subfolder with all below it, in
// the order the walk will want them. It never lists a folder that leads back
// to one above it, and goes no further than a fixed number of results ahead
// of the walk. The threads only ever call the files.
class ReadAhead {
 public:
  ReadAhead(Files& files, const LinkTypeSet& linkTypes, bool includeSubfolders, bool wantsDates);
  ~ReadAhead();
  ReadAhead(const ReadAhead&) = delete;
  ReadAhead& operator=(const ReadAhead&) = delete;

  // One section's look-ahead, from its beginning to its end; at its end
  // (failures included) the readings under way are waited for and whatever
  // was fetched ahead is dropped, so that walking the section again fetches
  // everything afresh.
  class Section {
   public:
    // `walkPath`: the folders from the favourites folder down to `folder`.
    Section(ReadAhead& readAhead, const std::string& folder, const FolderListing& listing,
            const std::vector<FolderIdentity>& walkPath);
    ~Section() { readAhead_.EndSection(); }
    Section(const Section&) = delete;
    Section& operator=(const Section&) = delete;

   private:
    ReadAhead& readAhead_;
  };

  // The next shortcut file of the walk, until the next call.
  const ShortcutRead& NextShortcut();
  // The identity of the next subfolder, when the look-ahead has listed it
  // (and so found it leads nowhere back up); nothing otherwise.
  std::optional<FolderIdentity> NextSubfolderIdentity();
  // The listing of the next subfolder, which the walk has entered, into
  // `listing`, whose room is reused; `walkPath` ends with the subfolder.
  // Throws the failure to list it.
  void NextSubfolderListing(const std::vector<FolderIdentity>& walkPath, FolderListing& listing);
  // The walk does not enter the next subfolder: it and all below it are dropped.
  void SkipSubfolder();
  // Cancel was seen: nothing further is listed or read in this section.
  void Stop();

 private:
  enum class TaskKind { Listing, Reading };
  struct Task;
  using Tasks = std::list<Task>;
  using Lock = std::unique_lock<std::mutex>;

  void BeginSection(const std::string& folder, const FolderListing& listing,
                    const std::vector<FolderIdentity>& walkPath);
  void EndSection() noexcept;
  void StartThreads(std::size_t count);
  void Serve();
  void AdaptBusyReaders(const Task& task, std::size_t files);
  template <typename Part>
  void Measure(Task& task, Part part);
  void MeasureSoFar(Task& task) const;
  void RaiseIfFirstFileWaited(Task& task);
  void RaiseBusyReaders();
  void WakeIdleReaders();
  Tasks::iterator NextToStart();
  Tasks::iterator WalksNext(Lock& lock, const std::vector<FolderIdentity>* enteredBy);
  void Perform(Tasks::iterator task, Lock& lock, const std::vector<FolderIdentity>* enteredBy);
  void PerformListing(Task& task, const std::vector<FolderIdentity>* enteredBy);
  bool ExtendWalkPath(Task& task);
  void PerformReading(Task& task);
  // The tasks for what a listing found, before `before`: its files to read,
  // the first few by `lister` when the listing was a task, and, with
  // subfolders, their listings.
  void AddFolderTasks(Tasks::iterator before, const std::string& folder, const HeldFolders::Hold& opened,
                      const FolderListing& listing, std::size_t level,
                      const std::vector<FolderIdentity>& walkPath, Task* lister = nullptr);
  static void GiveFiles(Task& task, const ListedNames& files, std::size_t first, std::size_t end);
  void List(Task& task);
  bool ReadShortcutByPath(const Task& task, std::string_view name, ShortcutBuffers& buffers);
  Tasks::iterator NewTask(Tasks::iterator before, TaskKind kind, std::string_view folder,
                          std::string_view name, std::size_t level);
  void Retire(Tasks::iterator task);
  Task& WalksNextReading();
  [[noreturn]] void DropFailedReading(Task& task);
  const ShortcutRead& DropReading(Task& task);
  [[gnu::noinline]] void TakeFailure(std::optional<std::string>& failure);
  [[gnu::noinline]] void TakeNotRead();
  void DropFront();

  Files& files_;
  const LinkTypeSet linkTypes_;
  const bool includeSubfolders_;
  const bool wantsDates_;
  const std::size_t mostThreads_;
  const std::size_t cores_;
  const bool waitsTold_;  // the files tell when a thread waited for them (Files::ThreadWaits)

  std::mutex mutex_;
  std::condition_variable workWaiting_;  // for the threads: a task to start, or the end
  std::condition_variable taskDone_;     // for the walk
  // Folders opened for the tasks; before the tasks, which let go of theirs
  // when they go.
  HeldFolders heldFolders_;
  // The section's listings and readings in the walk's order, from the next
  // one the walk will take.
  Tasks tasks_;
  Tasks spares_;              // done tasks, to be reused with their buffers
  Tasks::iterator scanFrom_;  // no task before it waits to be started
  std::size_t started_ = 0;   // tasks started and not yet taken by the walk
  std::size_t running_ = 0;
  std::atomic<bool> stopped_ = false;  // nothing more starts in this section; set with the lock held
  bool quitting_ = false;              // the walk is over: the threads end
  std::size_t busyLimit_;              // threads that may perform tasks at once (BusyReaders)
  std::size_t threadsBusy_ = 0;
  std::size_t fastReadsInARow_ = 0;  // readings that found their files in memory, since one did not
  std::vector<std::thread> threads_;
  Task* reading_ = nullptr;    // the reading the walk takes its next shortcut from, done
  ShortcutRead taken_;         // the walk's last shortcut, in room it keeps
  ByteRoom droppedAddresses_;  // those of the last reading the walk dropped, its last one viewed there
};

}  // namespace linkmere
