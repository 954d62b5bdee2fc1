#pragma once

#include <string>

#include "FavouritesTree.h"
#include "shared/PageOptions.h"
#include "shared/RunHost.h"

namespace linkmere::bench {

// A host whose event pump does nothing.
class HeadlessHost : public RunHost {
 public:
  void SetEditing(bool) override {}
  void ShowCurrentFolder(const std::string&) override {}
  void PumpEvents() override {}
  bool IsCancelRequested() override { return false; }
  void ClearCancelRequest() override {}
  void SetCancelEnabled(bool) override {}
  void OpenPage(const std::string&) override {}
};

// Every link type, the root and all subfolders, every top-level folder ticked.
PageOptions OptionsForWholeTree(const TreeSummary& tree, const std::string& pageFile);

}  // namespace linkmere::bench
