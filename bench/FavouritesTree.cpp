/*
 * Builds a reproducible tree of folders and shortcut files from one generator with a fixed seed.
 * Folders are made first, each new one placed under a random earlier folder that is not yet at the
 * deepest level. The shortcuts are then dealt out over the root and the folders in turn. Names and
 * contents take their draws from the same generator in a fixed order, so any change to how many
 * draws a step makes, or to their order, changes every later name and address.
 */
#include "FavouritesTree.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace linkmere::bench {

namespace {

namespace fs = std::filesystem;

// This only fixes the folder count, shortcuts / 10 with at least one. For 1000 shortcuts that
// gives 100 folders; after five go in the root, the other 995 leave 95 folders with 10 and 5 with
// 9.
constexpr std::size_t ShortcutsPerFolder = 10;
// Top-level folders have depth 1, so a chain of folders reaches at most five levels below the
// root.
constexpr int MaxDepth = 5;

// A small generator of our own, so that every standard library gives the same tree.
class Sequence {
 public:
  std::uint32_t Next() {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    // Shifting by 33 keeps the upper 31 bits of the 64-bit state.
    return static_cast<std::uint32_t>(state_ >> 33);
  }
  // Gives a value in [0, limit), so limit must not be zero.
  std::size_t Below(std::size_t limit) { return Next() % limit; }

 private:
  std::uint64_t state_ = 0x4c696e6b6d657265ULL;
};

// Some words carry non-ASCII letters, so the tree's names are not all plain ASCII.
const char* const Words[] = {"News",  "Sport",  "Travel", "Recipes", "Work",    "Music",
                             "Café",  "Zürich", "Tools",  "Science", "Garden",  "Films",
                             "Books", "Straße", "Photos", "Family",  "Finance", "Games"};

std::string Pick(Sequence& random) { return Words[random.Below(std::size(Words))]; }

// When the draw from four is 0, the name joins two words with " & ". The index suffix keeps every
// folder name distinct.
std::string FolderName(Sequence& random, std::size_t index) {
  switch (random.Below(4)) {
    case 0:
      return Pick(random) + " & " + Pick(random) + " " + std::to_string(index);
    default:
      return Pick(random) + " " + std::to_string(index);
  }
}

// Case 0 puts an apostrophe and "&" in the name, and case 1 gives an upper-case extension; the
// other three draws in five give the plain form.
std::string ShortcutName(Sequence& random, std::size_t index) {
  switch (random.Below(5)) {
    case 0:
      return "Tom & Jerry's " + Pick(random) + " " + std::to_string(index) + ".url";
    case 1:
      return Pick(random) + " site " + std::to_string(index) + ".URL";
    default:
      return Pick(random) + " " + std::to_string(index) + ".url";
  }
}

// Six draws in ten give web addresses spread over 97 host names; the FTP, file, mail and secure
// forms take one draw each.
std::string Address(Sequence& random, std::size_t index) {
  const std::string n = std::to_string(index);
  switch (random.Below(10)) {
    case 0:
      return "ftp://ftp.example.net/pub/" + n + "/";
    case 1:
      return "file:///C:/Documents/report-" + n + ".html";
    case 2:
      return "mailto:someone" + n + "@example.org";
    case 3:
      return "https://secure.example.com/account?id=" + n + "&view=full";
    default:
      return "http://www.example" + std::to_string(index % 97) + ".com/pages/" + n + ".html";
  }
}

// The address is drawn before the BASEURL choice, which comes up on one draw in three. Lines end
// in CR LF, and the remaining lines are fixed.
std::string ShortcutContents(Sequence& random, std::size_t index) {
  const std::string address = Address(random, index);
  std::string text;
  if (random.Below(3) == 0) text += "[DEFAULT]\r\nBASEURL=" + address + "\r\n";
  text += "[InternetShortcut]\r\nURL=" + address + "\r\n";
  text += "IDList=\r\nHotKey=0\r\n";
  text += "IconFile=http://www.example.com/favicon.ico\r\nIconIndex=1\r\n";
  text += "Modified=C0F2A5C1E5B3D80146\r\n";
  return text;
}

void WriteFile(const fs::path& path, const std::string& contents) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << contents;
  // The stream is checked only after writing, so a file that failed to open is reported here too.
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

TreeSummary MakeFavouritesTree(const std::string& root, std::size_t shortcuts) {
  Sequence random;
  TreeSummary summary;
  // For 25 shortcuts there are 2 folders and min(2, max(4, 0)) = 2 top-level ones, so every folder
  // is top-level; for 10000 shortcuts, 20 of the 1000 folders are top-level.
  const std::size_t folderCount = std::max<std::size_t>(1, shortcuts / ShortcutsPerFolder);
  const std::size_t topLevelCount = std::min(folderCount, std::max<std::size_t>(4, folderCount / 50));

  struct Folder {
    fs::path path;
    int depth;
  };
  std::vector<Folder> folders;
  std::vector<std::size_t> canHoldMore;  // folders not yet at the deepest level
  fs::create_directories(root);
  for (std::size_t i = 0; i < folderCount; ++i) {
    Folder folder;
    if (i < topLevelCount) {
      folder = {fs::path(root) / FolderName(random, i), 1};
      summary.topLevel.push_back(folder.path.filename().string());
    } else {
      // The size given to Below is never zero: at least one top-level folder is made first, with
      // depth 1. The reference into folders is used before the push_back below, which may
      // reallocate.
      const Folder& parent = folders[canHoldMore[random.Below(canHoldMore.size())]];
      folder = {parent.path / FolderName(random, i), parent.depth + 1};
    }
    fs::create_directory(folder.path);
    // Indices rather than references are kept, so folders can grow freely.
    if (folder.depth < MaxDepth) canHoldMore.push_back(i);
    folders.push_back(folder);
  }
  summary.folders = folders.size();

  // A few shortcuts lie in the root itself; the rest are spread evenly.
  const std::size_t inRoot = std::min<std::size_t>(shortcuts, 5);
  for (std::size_t i = 0; i < shortcuts; ++i) {
    // The modulo is defined because folders always holds at least one entry.
    const fs::path folder = i < inRoot ? fs::path(root) : folders[(i - inRoot) % folders.size()].path;
    WriteFile(folder / ShortcutName(random, i), ShortcutContents(random, i));
  }
  summary.shortcuts = shortcuts;
  return summary;
}

}  // namespace linkmere::bench
