#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "generator/FavouritesWriter.h"

namespace linkmere::testing {

// A writer that records what the walk reports, in order, as "Root",
// "Section(News)", "Folder(Sport)", "Link(s, http://s/)", "End(yes)" ...
class RecordingWriter : public FavouritesWriter {
 public:
  std::vector<std::string> events;

  void BeginRootSection() override { events.push_back("Root"); }
  void BeginFolderSection(std::string_view name) override {
    events.push_back("Section(" + std::string(name) + ")");
  }
  void EndSection(bool yieldedLinks) override { events.push_back(yieldedLinks ? "End(yes)" : "End(no)"); }
  void BeginSubfolder(std::string_view name) override {
    events.push_back("Folder(" + std::string(name) + ")");
  }
  void EndSubfolder(bool yieldedLinks) override {
    events.push_back(yieldedLinks ? "EndFolder(yes)" : "EndFolder(no)");
  }
  void AddLink(std::string_view name, std::string_view address) override {
    events.push_back("Link(" + std::string(name) + ", " + std::string(address) + ")");
  }
  std::size_t Mark() const override { return events.size(); }
  void DropSince(std::size_t mark) override { events.resize(mark); }
  bool IsEmpty() const override { return events.empty(); }
  std::string Finish(std::string_view, const Moment&) override { return {}; }
};

}  // namespace linkmere::testing
