#pragma once

#include <optional>
#include <string>

#include "formats/BufferedWriter.h"
#include "shared/PageOptions.h"

namespace linkmere {

// The frame the page's links open in: nothing for the same place, otherwise
// "_top", "_blank" or the frame's name, spaces trimmed (which may leave it
// empty).
std::optional<std::string> TargetFrame(const PageOptions& options);

// The TARGET attribute every link of the page carries, with its leading
// space: empty for the same place, otherwise the frame's name in quotes.
std::string TargetAttribute(const PageOptions& options);

// The whole document around a page's body: head, the title as heading, and
// a footer naming the program and the moment of creation. A failure leaves
// the body as it was; otherwise it becomes the document in place, with no
// copy of it beside it (a page can be large).
void WrapPage(std::string& body, std::string_view pageTitle, const Moment& moment);

// The favourites page: one heading and list per top-level folder, nested
// lists for subfolders, each line produced at depth d starting with d
// spaces, the whole in an HTML document with CR LF line ends. Everything
// from outside (names, addresses, the frame name) is escaped, so that it can
// never become markup. A page shows no dates.
class PageWriter : public BufferedWriter {
 public:
  explicit PageWriter(const PageOptions& options);

  void BeginRootSection() override;
  void BeginFolderSection(std::string_view name, std::optional<UnixSeconds> modified) override;
  void EndSection(bool yieldedLinks) override;
  void BeginSubfolder(std::string_view name, std::optional<UnixSeconds> modified) override;
  void EndSubfolder(bool yieldedLinks) override;
  void AddLink(std::string_view name, std::string_view address, std::optional<UnixSeconds> modified) override;
  std::size_t Mark() const override;
  void DropSince(std::size_t mark) override;
  bool IsEmpty() const override;
  TextPieces Finish(std::string_view title, const Moment& moment) override;

  // The body written so far: the sections, without the document around them.
  std::string Body() const;

 private:
  void AddLinkByParts(std::string_view name, std::string_view address);
  // Room for `room` more bytes of lines gathered, where they go.
  char* RoomForLines(std::size_t room);
  void LinesWrittenUpTo(const char* end);
  void AppendLines();
  void AppendIndent(std::size_t depth);

  const bool showUrls_;
  const std::string targetAttribute_;
  std::size_t sectionStart_ = 0;
  // The last lines, of links and of subfolders' starts, one after another,
  // that follow the body: `linesFilled_` bytes of room kept from one folder
  // to the next.
  std::string lines_;
  std::size_t linesFilled_ = 0;
};

}  // namespace linkmere
