#pragma once

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "shared/ByteSearch.h"

namespace linkmere {

// Some of a listing's names, in order, viewed where the listing keeps them:
// valid while the listing lives unchanged.
class ListedNames {
 public:
  class Iterator {
   public:
    using iterator_concept = std::forward_iterator_tag;
    using iterator_category = std::input_iterator_tag;  // it yields names, not references to them
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    Iterator(const char* text, const std::size_t* bounds) : text_(text), bounds_(bounds) {}

    std::string_view operator*() const { return {text_ + bounds_[0], bounds_[1] - bounds_[0]}; }
    Iterator& operator++() {
      ++bounds_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++bounds_;
      return before;
    }
    bool operator==(const Iterator& other) const { return bounds_ == other.bounds_; }

   private:
    const char* text_ = nullptr;
    const std::size_t* bounds_ = nullptr;
  };

  // `bounds`: where each of the `count` names starts in `text`, and then where the last one ends.
  ListedNames(const char* text, const std::size_t* bounds, std::size_t count)
      : text_(text), bounds_(bounds), count_(count) {}

  std::size_t size() const { return count_; }
  // The names from the `first` to before the `end`-th, one after the other
  // as the listing keeps them.
  std::string_view Joined(std::size_t first, std::size_t end) const {
    return {text_ + bounds_[first], bounds_[end] - bounds_[first]};
  }
  bool empty() const { return count_ == 0; }
  std::string_view operator[](std::size_t i) const { return *Iterator(text_, bounds_ + i); }
  Iterator begin() const { return {text_, bounds_}; }
  Iterator end() const { return {text_, bounds_ + count_}; }

 private:
  const char* text_;
  const std::size_t* bounds_;
  std::size_t count_;
};

// One folder's entries of interest, as ListShortcutFiles and ListSubfolders
// give them: the names alone (no folder part), all in one buffer, so that a
// listing costs the same few allocations however many entries it has.
class FolderListing {
 public:
  ListedNames ShortcutFiles() const { return Names(0, shortcutFiles_); }
  ListedNames Subfolders() const { return Names(shortcutFiles_, Count() - shortcutFiles_); }

  // A listing is made with all its shortcut files first, then its subfolders,
  // each list in its order.
  void AddShortcutFile(std::string_view name) {
    Add(name);
    ++shortcutFiles_;
  }
  void AddSubfolder(std::string_view name) { Add(name); }
  // The whole listing at once, in place of what it held: `shortcutFiles`
  // names and then `subfolders`, `nameAt(i)` giving the i-th, of
  // `nameBytes` in all. Made at its full size, with no test for room per name.
  template <typename NameAt>
  void Assign(std::size_t shortcutFiles, std::size_t subfolders, std::size_t nameBytes, NameAt nameAt) {
    const std::size_t names = shortcutFiles + subfolders;
    text_.resize(nameBytes);
    bounds_.resize(names + 1);
    std::size_t end = 0;
    bounds_[0] = 0;
    for (std::size_t i = 0; i < names; ++i) {
      const std::string_view name = nameAt(i);
      byte_search::CopySmall(text_.data() + end, name.data(), name.size());
      bounds_[i + 1] = end += name.size();
    }
    shortcutFiles_ = shortcutFiles;
  }
  // Empty again, its room kept.
  void Clear() {
    text_.clear();
    bounds_.clear();
    shortcutFiles_ = 0;
  }

 private:
  std::size_t Count() const { return bounds_.empty() ? 0 : bounds_.size() - 1; }
  ListedNames Names(std::size_t first, std::size_t count) const {
    static constexpr std::size_t None[1] = {0};
    return bounds_.empty() ? ListedNames(text_.data(), None, 0)
                           : ListedNames(text_.data(), bounds_.data() + first, count);
  }
  void Add(std::string_view name) {
    if (bounds_.empty()) bounds_.push_back(0);
    text_.append(name);
    bounds_.push_back(text_.size());
  }

  std::string text_;
  std::vector<std::size_t> bounds_;  // where each name starts, and then where the last one ends
  std::size_t shortcutFiles_ = 0;
};

}  // namespace linkmere
