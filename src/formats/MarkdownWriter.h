#pragma once

#include <string>
#include <string_view>

#include "formats/FolderTreeWriter.h"
#include "shared/PageOptions.h"

namespace linkmere {

// Text as Markdown that reads as that text and nothing else: what could
// start emphasis, a link, code, a heading, a list, a table or markup is
// escaped (by a backslash where every reader takes one, by an entity
// otherwise), and a control character becomes a space, so that the text
// stays on its line.
void AppendMarkdownText(std::string& out, std::string_view utf8);

// An address as a link's destination in angle brackets: what could end it
// or start markup around it ("<", ">", "`", control characters, bytes that
// are not UTF-8) percent-encoded, "&" as an entity, "\" escaped.
void AppendMarkdownDestination(std::string& out, std::string_view utf8);

// The favourites as Markdown: the title as the heading, the root's links,
// then a heading and a list per ticked folder with nested lists for
// subfolders, as the page shows them (addresses too, when shown). An
// address that a browser would run as code is shown, never linked.
class MarkdownWriter : public FolderTreeWriter {
 public:
  MarkdownWriter(Files& text, const PageOptions& options)
      : FolderTreeWriter(text), showUrls_(options.showUrls) {}

  void AddLink(std::string_view name, std::string_view address, std::optional<UnixSeconds> modified) override;
  TextPieces Finish(std::string_view title, const Moment& moment) override;

 protected:
  void OpenFolder(std::string_view name, std::optional<UnixSeconds> modified) override;
  void CloseFolder() override;
  void OpenRoot() override { body_ += '\n'; }
  void CloseRoot() override {}

 private:
  void AppendItemStart();

  const bool showUrls_;
};

}  // namespace linkmere
