#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sections/FavouritesWriter.h"

namespace linkmere::testing {

// A writer that records what the walk reports, in order, as "Root",
// "Section(News)", "Folder(Sport)", "Link(s, http://s/)", "End(yes)" ...;
// when it wants dates, with each date told, "Link(s, http://s/, 1000)", or
// "none" for a date the walk could not tell.
class RecordingWriter : public FavouritesWriter {
 public:
  std::vector<std::string> events;
  bool wantsDates = false;

  bool WantsDates() const override { return wantsDates; }
  void BeginRootSection() override { events.push_back("Root"); }
  void BeginFolderSection(std::string_view name, std::optional<UnixSeconds> modified) override {
    events.push_back("Section(" + std::string(name) + Dated(modified) + ")");
  }
  void EndSection(bool yieldedLinks) override { events.push_back(yieldedLinks ? "End(yes)" : "End(no)"); }
  void BeginSubfolder(std::string_view name, std::optional<UnixSeconds> modified) override {
    events.push_back("Folder(" + std::string(name) + Dated(modified) + ")");
  }
  void EndSubfolder(bool yieldedLinks) override {
    events.push_back(yieldedLinks ? "EndFolder(yes)" : "EndFolder(no)");
  }
  void AddLink(std::string_view name, std::string_view address,
               std::optional<UnixSeconds> modified) override {
    events.push_back("Link(" + std::string(name) + ", " + std::string(address) + Dated(modified) + ")");
  }
  std::size_t Mark() const override { return events.size(); }
  void DropSince(std::size_t mark) override { events.resize(mark); }
  bool IsEmpty() const override { return events.empty(); }
  TextPieces Finish(std::string_view, const Moment&) override { return {}; }

 private:
  // A date told to a writer that does not want them shows as "(unwanted)".
  std::string Dated(std::optional<UnixSeconds> modified) const {
    if (!wantsDates) return modified ? ", (unwanted)" : "";
    return ", " + (modified ? std::to_string(*modified) : std::string("none"));
  }
};

}  // namespace linkmere::testing
