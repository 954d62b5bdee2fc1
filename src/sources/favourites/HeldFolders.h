#pragma once

#include <atomic>
#include <cstddef>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/Files.h"

namespace linkmere {

// The folders that reading ahead holds open, no more at once than the files
// allow (Files::FoldersToHoldOpen), each shared by the tasks that read in it
// and let go of (closed) when the last of them lets go. A folder let go of
// is kept, to be opened again for another folder in the same room, so that
// a long walk allocates for its folders only at its start. Holds may be
// taken and let go of on any thread.
class HeldFolders {
 private:
  struct Slot {
    std::unique_ptr<OpenedFolder> folder;
    std::atomic<std::size_t> holders = 0;
  };

 public:
  // One task's hold on an opened folder, or on none.
  class Hold {
   public:
    Hold() = default;
    Hold(const Hold& other);
    Hold(Hold&& other) noexcept
        : owner_(std::exchange(other.owner_, nullptr)), slot_(std::exchange(other.slot_, nullptr)) {}
    Hold& operator=(const Hold& other);
    Hold& operator=(Hold&& other) noexcept;
    ~Hold() { Release(); }

    explicit operator bool() const { return slot_ != nullptr; }
    const OpenedFolder& operator*() const { return *slot_->folder; }
    // Lets go of the folder: when no one else holds it, it is closed.
    void Release();

   private:
    friend class HeldFolders;
    Hold(HeldFolders& owner, Slot& slot) : owner_(&owner), slot_(&slot) {}

    HeldFolders* owner_ = nullptr;
    Slot* slot_ = nullptr;
  };

  explicit HeldFolders(Files& files) : files_(files), most_(files.FoldersToHoldOpen()) {}
  HeldFolders(const HeldFolders&) = delete;
  HeldFolders& operator=(const HeldFolders&) = delete;

  // The folder opened; none when as many are held as the files allow (none
  // at all where opening saves nothing), or when it cannot be opened. A
  // folder not held is read by its path, which fails as opening it would
  // have, or not (out of descriptors, say).
  Hold Open(const std::string& path);

 private:
  Slot& SpareSlot();
  void LetGo(Slot& slot);

  Files& files_;
  const std::size_t most_;
  std::atomic<std::size_t> held_ = 0;
  std::mutex mutex_;               // for the slots' list and its spares
  std::list<Slot> slots_;          // never moves a slot
  std::vector<Slot*> spareSlots_;  // closed, or never opened
};

}  // namespace linkmere
