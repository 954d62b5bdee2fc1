/*
 * Hands out shared holds on opened folders, counting holders in each slot and reserving a place in
 * the atomic count held_ before a folder is opened. The last Release closes the folder through
 * LetGo, which returns its slot to the spares under the mutex and frees its place.
 */
#include "sources/favourites/HeldFolders.h"

#include <exception>
#include <utility>

namespace linkmere {

HeldFolders::Hold::Hold(const Hold& other) : owner_(other.owner_), slot_(other.slot_) {
  if (slot_ != nullptr) ++slot_->holders;
}

HeldFolders::Hold& HeldFolders::Hold::operator=(Hold&& other) noexcept {
  if (this == &other) return *this;
  Release();
  owner_ = std::exchange(other.owner_, nullptr);
  slot_ = std::exchange(other.slot_, nullptr);
  return *this;
}

HeldFolders::Hold& HeldFolders::Hold::operator=(const Hold& other) {
  if (this == &other) return *this;
  // Counted before Release, so assigning a hold on the same slot never drops its count to zero and
  // closes the folder.
  if (other.slot_ != nullptr) ++other.slot_->holders;
  Release();
  owner_ = other.owner_;
  slot_ = other.slot_;
  return *this;
}

void HeldFolders::Hold::Release() {
  if (slot_ == nullptr) return;
  if (slot_->holders.fetch_sub(1) == 1) owner_->LetGo(*slot_);
  owner_ = nullptr;
  slot_ = nullptr;
}

HeldFolders::Hold HeldFolders::Open(const std::string& path) {
  // With most_ at 0, every Open returns no hold.
  if (held_.fetch_add(1) >= most_) {
    --held_;
    return {};
  }
  Slot& slot = SpareSlot();
  try {
    files_.OpenFolderInto(path, slot.folder);
  } catch (const std::exception&) {
    LetGo(slot);
    return {};
  }
  slot.holders = 1;
  return {*this, slot};
}

HeldFolders::Slot& HeldFolders::SpareSlot() {
  const std::lock_guard lock(mutex_);
  if (spareSlots_.empty()) return slots_.emplace_back();
  Slot& slot = *spareSlots_.back();
  spareSlots_.pop_back();
  return slot;
}

void HeldFolders::LetGo(Slot& slot) {
  if (slot.folder) slot.folder->Close();
  {
    const std::lock_guard lock(mutex_);
    spareSlots_.push_back(&slot);
  }
  --held_;
}

}  // namespace linkmere
