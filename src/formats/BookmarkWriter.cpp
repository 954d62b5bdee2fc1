#include "formats/BookmarkWriter.h"

#include "formats/BookmarkText.h"

namespace linkmere {

namespace {

constexpr std::string_view ListStart = "<DL><p>\n";
constexpr std::string_view ListEnd = "</DL><p>\n";

std::string FileHead(std::string_view utf8Title) {
  std::string head =
      "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n"
      "<!-- This is an automatically generated file.\n"
      "     It will be read and overwritten.\n"
      "     DO NOT EDIT! -->\n"
      "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">\n"
      "<TITLE>";
  AppendBookmarkName(head, utf8Title);
  head += "</TITLE>\n<H1>";
  AppendBookmarkName(head, utf8Title);
  head += "</H1>\n";
  head += ListStart;
  return head;
}

}  // namespace

// The root's links need no item of their own: they go straight into the
// top-level list.
void BookmarkWriter::BeginRootSection() {}

void BookmarkWriter::BeginFolderSection(std::string_view name, std::optional<UnixSeconds> modified) {
  OpenFolder(name, modified);
}

void BookmarkWriter::EndSection(bool yieldedLinks) {
  // The root's section opens no folder.
  if (OpenItemCount() > 0) CloseFolder(yieldedLinks);
}

void BookmarkWriter::BeginSubfolder(std::string_view name, std::optional<UnixSeconds> modified) {
  OpenFolder(name, modified);
}

void BookmarkWriter::EndSubfolder(bool yieldedLinks) { CloseFolder(yieldedLinks); }

void BookmarkWriter::AddLink(std::string_view name, std::string_view address,
                             std::optional<UnixSeconds> modified) {
  body_ += "<DT><A HREF=\"";
  AppendBookmarkAddress(body_, text_.SystemTextAsUtf8(address));
  body_ += '"';
  AppendDates(modified);
  body_ += '>';
  AppendName(body_, name);
  body_ += "</A>\n";
}

// All that can fail comes first.
TextPieces BookmarkWriter::Finish(std::string_view title, const Moment&) {
  return TakeDocument(FileHead(text_.SystemTextAsUtf8(title)), ListEnd);
}

void BookmarkWriter::OpenFolder(std::string_view name, std::optional<UnixSeconds> modified) {
  OpenItem();
  body_ += "<DT><H3";
  AppendDates(modified);
  body_ += '>';
  AppendName(body_, name);
  body_ += "</H3>\n";
  body_ += ListStart;
}

void BookmarkWriter::CloseFolder(bool yieldedLinks) {
  if (CloseItem(yieldedLinks)) body_ += ListEnd;
}

void BookmarkWriter::AppendName(std::string& out, std::string_view name) {
  AppendBookmarkName(out, text_.SystemTextAsUtf8(name));
}

// A browser's export gives the time an item was added and the time it last
// changed; a shortcut file has one time for both.
void BookmarkWriter::AppendDates(std::optional<UnixSeconds> modified) {
  if (!modified) return;
  const std::string seconds = std::to_string(*modified);
  body_ += " ADD_DATE=\"";
  body_ += seconds;
  body_ += "\" LAST_MODIFIED=\"";
  body_ += seconds;
  body_ += '"';
}

}  // namespace linkmere
