// The page writer on any names, addresses and frame name, driven through
// sections and nested subfolders as the walk drives it: the page is the
// writer's own markup whatever the text, with every tag closed that opens
// and every double quote of the body inside an attribute.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzInput.h"
#include "app/CreateCommand.h"
#include "formats/PageWriter.h"
#include "platform/native/NativeFiles.h"

namespace {

using linkmere::fuzzing::Require;

class ReplaceAnything : public linkmere::CreateAnswerer {
 public:
  std::optional<std::string> FolderForBareName() override { return "/"; }
  bool MayReplace(const std::string&) override { return true; }
};

// The title as the program hands it to the writer: as the Create command's
// checks leave it, and a fixed one where they refuse it.
std::string AcceptedTitle(std::string typed) {
  linkmere::PageOptions choices;
  choices.linkTypes.included.fill(true);
  choices.pageTitle = std::move(typed);
  choices.fileName = "page.htm";
  linkmere::NativeFiles files;
  ReplaceAnything answerer;
  const linkmere::CreateDecision decision = linkmere::CheckCreateCommand(files, choices, answerer);
  if (decision.outcome != linkmere::CreateDecision::Outcome::Accepted) return "Links";
  return decision.choices.pageTitle;
}

// Every "<" opens one of the writer's tags or comments and every ">" ends
// one; inside a tag, after its name, only NAME="value" attributes; each tag
// that has a closing form is closed as often as opened. A double quote in
// the text between tags is allowed only where `quotesInText` (the title).
void RequireOwnMarkup(std::string_view page, bool quotesInText) {
  static const std::set<std::string_view> tags = {"HTML", "HEAD", "TITLE", "META", "BODY", "H2", "H3",
                                                  "P",    "UL",   "LI",    "A",    "B",    "HR", "I"};
  static const std::set<std::string_view> unclosed = {"META", "HR"};
  std::map<std::string_view, int> open;
  for (std::size_t at = 0; at < page.size();) {
    const char c = page[at];
    Require(c != '>', "every > ends a tag");
    Require(c != '"' || quotesInText, "no double quote outside a tag");
    if (c != '<') {
      ++at;
      continue;
    }
    if (page.substr(at).starts_with("<!--")) {
      const std::size_t end = page.find("-->", at + 4);
      Require(end != std::string_view::npos, "a comment is closed");
      at = end + 3;
      continue;
    }
    const bool closing = at + 1 < page.size() && page[at + 1] == '/';
    const std::size_t nameStart = at + (closing ? 2 : 1);
    const std::size_t tagEnd = page.find('>', nameStart);
    Require(tagEnd != std::string_view::npos, "a tag is ended");
    const std::string_view tag = page.substr(nameStart, tagEnd - nameStart);
    const std::string_view name = tag.substr(0, tag.find(' '));
    Require(tags.contains(name), "every < starts one of the page's own tags");
    open[name] += closing ? -1 : 1;
    std::string_view attributes = tag.substr(name.size());
    Require(!closing || attributes.empty(), "a closing tag has no attributes");
    while (!attributes.empty()) {
      Require(attributes.front() == ' ', "attributes are set apart by a space");
      const std::size_t equals = attributes.find("=\"");
      Require(equals != std::string_view::npos, "an attribute has a quoted value");
      const std::string_view attributeName = attributes.substr(1, equals - 1);
      Require(!attributeName.empty() &&
                  attributeName.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string_view::npos,
              "an attribute's name is the writer's");
      const std::size_t valueEnd = attributes.find('"', equals + 2);
      Require(valueEnd != std::string_view::npos, "an attribute's value is closed");
      Require(attributes.substr(equals + 2, valueEnd - equals - 2).find('<') == std::string_view::npos,
              "no < inside an attribute's value");
      attributes.remove_prefix(valueEnd + 1);
    }
    at = tagEnd + 1;
  }
  for (const auto& [name, count] : open) {
    Require(unclosed.contains(name) || count == 0, "every tag that opens is closed");
  }
}

// The walk's order: sections one after another, subfolders nested inside a
// section, each ended with whether it yielded a link; marks taken and
// dropped back to between sections.
class Driver {
 public:
  explicit Driver(linkmere::PageWriter& writer) : writer_(writer) {}

  void Step(unsigned char op, linkmere::fuzzing::FuzzInput& input) {
    switch (op % 7) {
      case 0:
        if (!inSection_) Open([&] { writer_.BeginFolderSection(input.TakeText(), std::nullopt); });
        break;
      case 1:
        if (!inSection_) Open([&] { writer_.BeginRootSection(); });
        break;
      case 2:
        if (inSection_) {
          writer_.BeginSubfolder(input.TakeText(), std::nullopt);
          yielded_.push_back(false);
        }
        break;
      case 3:
        if (inSection_) {
          const std::string name = input.TakeText();
          writer_.AddLink(name, input.TakeText(), std::nullopt);
          yielded_.back() = true;
        }
        break;
      case 4:
        CloseOne();
        break;
      case 5:
        if (!inSection_) mark_ = writer_.Mark();
        break;
      case 6:
        if (!inSection_) writer_.DropSince(mark_);
        break;
    }
  }

  void CloseAll() {
    while (inSection_) CloseOne();
  }

 private:
  template <typename Begin>
  void Open(Begin begin) {
    begin();
    inSection_ = true;
    yielded_.assign(1, false);
  }

  void CloseOne() {
    if (!inSection_) return;
    const bool yielded = yielded_.back();
    yielded_.pop_back();
    if (yielded_.empty()) {
      writer_.EndSection(yielded);
      inSection_ = false;
      return;
    }
    writer_.EndSubfolder(yielded);
    if (yielded) yielded_.back() = true;
  }

  linkmere::PageWriter& writer_;
  bool inSection_ = false;
  std::vector<bool> yielded_;  // the section's, then each open subfolder's
  std::size_t mark_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  linkmere::fuzzing::FuzzInput input(data, size);
  const unsigned char optionBits = input.TakeByte();
  linkmere::PageOptions options;
  options.showUrls = (optionBits & 1U) != 0;
  options.target = static_cast<linkmere::LinkTarget>((optionBits >> 1U) % linkmere::LinkTargetCount);
  options.targetFrame = input.TakeText();
  const std::string title = AcceptedTitle(input.TakeText());

  linkmere::PageWriter writer(options);
  Driver driver(writer);
  while (!input.AtEnd()) driver.Step(input.TakeByte(), input);
  driver.CloseAll();

  RequireOwnMarkup(writer.Body(), false);
  RequireOwnMarkup(writer.Finish(title, linkmere::Moment{2002, 6, 5, 14, 5}).Joined(), true);
  return 0;
}
