#pragma once

// What every reader of a browser's bookmarks must give, whatever its input:
// a tree whose folders nest properly and no deeper than the limit, and that
// a run walks into a page of the page writer's own markup only.

#include <string>
#include <string_view>
#include <vector>

#include "FuzzInput.h"
#include "formats/PageWriter.h"
#include "shared/RunHost.h"
#include "sources/browsers/BookmarkTree.h"
#include "sources/browsers/BookmarkWalk.h"

namespace linkmere::fuzzing {

inline void RequireWellFormedTree(const BookmarkTree& tree) {
  const std::vector<BookmarkNode>& nodes = tree.Nodes();
  std::vector<std::size_t> ends;
  for (std::size_t index = 0; index < nodes.size(); ++index) {
    while (!ends.empty() && ends.back() == index) ends.pop_back();
    const BookmarkNode& node = nodes[index];
    Require(node.end > index && node.end <= nodes.size(), "a node's contents lie after it, within the tree");
    Require(ends.empty() || node.end <= ends.back(), "a node's contents lie within its folder's");
    if (node.folder) {
      ends.push_back(node.end);
      Require(ends.size() <= BookmarkDepthLimit, "folders nest no deeper than the limit");
    } else {
      Require(node.end == index + 1, "a link holds nothing");
      Require(!node.name.empty() || node.address.empty(), "a link with an address has a name");
    }
  }
}

class QuietHost : public RunHost {
 public:
  void SetEditing(bool) override {}
  void ShowCurrentFolder(const std::string&) override {}
  void PumpEvents() override {}
  bool IsCancelRequested() override { return false; }
  void ClearCancelRequest() override {}
  void SetCancelEnabled(bool) override {}
  void OpenPage(const std::string&) override {}
};

// Every "<" of the page's body opens one of the writer's own tags.
inline void RequireOwnListMarkup(std::string_view body) {
  static constexpr std::string_view tags[] = {"<LI>", "</LI>", "<A HREF=\"", "</A>",  "<B>", "</B>",
                                              "<UL>", "</UL>", "<H3>",       "</H3>", "<P>", "</P>"};
  for (std::size_t at = body.find('<'); at != std::string_view::npos; at = body.find('<', at + 1)) {
    bool known = false;
    for (const std::string_view tag : tags) known |= body.substr(at).starts_with(tag);
    Require(known, "every tag of the page is the writer's");
  }
}

// The whole tree walked into a page: the root's links, then each top-level folder.
inline void WalkIntoAPage(const BookmarkTree& tree) {
  PageOptions options;
  options.linkTypes.included.fill(true);
  options.includeSubfolders = true;
  options.showUrls = true;
  PageWriter writer(options);
  QuietHost host;
  BookmarkWalk walk(tree, host, options, writer);
  walk.WalkRootSection();
  for (const std::string& name : tree.TopLevelFolderNames()) walk.WalkFolderSection(name);
  RequireOwnListMarkup(writer.Body());
}

}  // namespace linkmere::fuzzing
