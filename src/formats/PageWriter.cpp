#include "formats/PageWriter.h"

#include <algorithm>
#include <cstring>

#include "formats/PageText.h"
#include "shared/AppIdentity.h"
#include "shared/MomentText.h"
#include "shared/Text.h"

namespace linkmere {

namespace {

std::string PageHead(std::string_view typedTitle) {
  const std::string pageTitle = PageText(typedTitle);
  std::string head = "<HTML>\r\n\r\n<!-- Page compiled by ";
  head += AppTitle;
  head += " -->\r\n<!-- Download ";
  head += AppTitle;
  head += " free at ";
  head += HomePageHost;
  head += " -->\r\n\r\n<HEAD>\r\n <TITLE>";
  head += pageTitle;
  head += "</TITLE>\r\n <META NAME=\"generator\" CONTENT=\"";
  head += AppTitleWithVersion();
  head +=
      "\">\r\n"
      " <META NAME=\"description\" CONTENT=\"Links to my favourite web sites.\">\r\n"
      " <META NAME=\"keywords\" CONTENT=\"links,favorite,favourite\">\r\n"
      "</HEAD>\r\n\r\n<BODY>\r\n\r\n<H2>";
  head += EscapeAmpersands(pageTitle);
  head += "</H2>\r\n\r\n";
  return head;
}

std::string PageFoot(const Moment& moment) {
  std::string foot = "<P><HR><I>Page created by <A HREF=\"";
  foot += HomePageUrl;
  foot += "\" TARGET=\"_top\">";
  foot += AppTitle;
  foot += "</A> at ";
  foot += FormatTime(moment);
  foot += " on ";
  foot += FormatDate(moment);
  foot += "</I><HR></P>\r\n\r\n</BODY>\r\n\r\n</HTML>";
  return foot;
}

}  // namespace

// All that can fail comes first.
void WrapPage(std::string& body, std::string_view pageTitle, const Moment& moment) {
  Surround(body, PageHead(pageTitle), PageFoot(moment));
}

std::optional<std::string> TargetFrame(const PageOptions& options) {
  switch (options.target) {
    case LinkTarget::TopFrame:
      return "_top";
    case LinkTarget::NewWindow:
      return "_blank";
    case LinkTarget::NamedFrame:
      return TrimSpaces(options.targetFrame);
    default:
      return std::nullopt;
  }
}

std::string TargetAttribute(const PageOptions& options) {
  const std::optional<std::string> frame = TargetFrame(options);
  if (!frame) return {};
  std::string attribute = " TARGET=\"";
  AppendPageName(attribute, *frame);
  attribute += '"';
  return attribute;
}

PageWriter::PageWriter(const PageOptions& options)
    : showUrls_(options.showUrls), targetAttribute_(TargetAttribute(options)) {}

// The root's links follow the list's opening on the same line.
void PageWriter::BeginRootSection() {
  AppendLines();
  sectionStart_ = BodySize();
  body_ += "<P><UL>";
}

void PageWriter::BeginFolderSection(std::string_view name, std::optional<UnixSeconds>) {
  AppendLines();
  sectionStart_ = BodySize();
  body_ += "<H3>";
  AppendPageName(body_, name);
  body_ += "</H3>\r\n<P><UL>\r\n";
}

void PageWriter::EndSection(bool yieldedLinks) {
  AppendLines();
  if (!yieldedLinks) {
    TruncateBody(sectionStart_);
    return;
  }
  body_ += "</UL></P>\r\n\r\n";
}

namespace {

char* Put(char* at, std::string_view text) {
  std::memcpy(at, text.data(), text.size());
  return at + text.size();
}

// A link's indent, 16 spaces at a time: the few a link has cost one move,
// not a call. Writes up to 15 bytes past the indent, which the line's room
// holds and what follows overwrites.
char* PutIndent(char* at, std::size_t depth) {
  constexpr std::string_view Spaces = "                ";
  static_assert(Spaces.size() == 16);
  for (std::size_t left = depth;; left -= Spaces.size()) {
    std::memcpy(at, Spaces.data(), Spaces.size());
    if (left <= Spaces.size()) return at + left;
    at += Spaces.size();
  }
}

// `text` escaped at `to` when the page holds it as it is; nullptr otherwise.
// Most text is ASCII, which says so in the same pass.
char* PutHeldAsItIs(char* to, std::string_view text) {
  if (char* const end = WriteEscapedAscii(to, text)) return end;
  return WriteHeldAsItIs(to, text);
}

// The line of a link the page holds as it is, written whole at `at`, which
// has LinkLineRoom; its end, or nullptr, with what was written of no use,
// for any other link.
char* LinkLineAsItIs(char* at, std::size_t depth, bool showUrls, std::string_view targetAttribute,
                     std::string_view name, std::string_view address) {
  at = Put(PutIndent(at, depth), "<LI>");
  if (showUrls) {
    if ((at = PutHeldAsItIs(at, name)) == nullptr) return nullptr;
    at = Put(at, " - ");
  }
  at = Put(at, "<A HREF=\"");
  const char* const escapedAddress = at;
  if ((at = PutHeldAsItIs(at, address)) == nullptr) return nullptr;
  const std::string_view shownAddress(escapedAddress, static_cast<std::size_t>(at - escapedAddress));
  at = Put(at, "\"");
  if (!targetAttribute.empty()) at = Put(at, targetAttribute);  // most pages have none
  at = Put(at, ">");
  if (showUrls) {
    at = Put(at, shownAddress);
  } else if ((at = PutHeldAsItIs(at, name)) == nullptr) {
    return nullptr;
  }
  return Put(at, "</A></LI>\r\n");
}

// The room a link's line may take: its tags, quotes and separator, room
// for the indent's last move, and its texts each escaped.
std::size_t LinkLineRoom(std::size_t depth, std::string_view targetAttribute, std::string_view name,
                         std::string_view address) {
  constexpr std::size_t LinkMarkupLength = 32 + 16;
  return depth + LinkMarkupLength + targetAttribute.size() + EscapedMarkupRoom(name.size()) +
         2 * EscapedMarkupRoom(address.size());
}

// The lines of a subfolder's start, written whole at `at`, which has
// SubfolderStartRoom; their end, or nullptr as for a link's line.
char* SubfolderStartAsItIs(char* at, std::size_t depth, std::string_view name) {
  at = Put(PutIndent(at, depth), "<LI><B>");
  if ((at = PutHeldAsItIs(at, name)) == nullptr) return nullptr;
  return Put(PutIndent(Put(at, "</B>\r\n"), depth), "<UL>\r\n");
}

std::size_t SubfolderStartRoom(std::size_t depth, std::string_view name) {
  constexpr std::size_t SubfolderMarkupLength = 32 + 2 * 16;
  return 2 * depth + SubfolderMarkupLength + EscapedMarkupRoom(name.size());
}

// How much room the lines gathered before they are appended take at least:
// those of a usual folder, appended at once.
constexpr std::size_t LeastLinesRoom = 16 * 1024;

}  // namespace

// Most links are held as they are, and a page holds many: such a link's
// line is written whole into room kept for the lines that come one after
// another, which are appended together when something else comes.
void PageWriter::AddLink(std::string_view name, std::string_view address, std::optional<UnixSeconds>) {
  const std::size_t depth = OpenItemCount() + 1;
  char* const at = RoomForLines(LinkLineRoom(depth, targetAttribute_, name, address));
  if (const char* const end = LinkLineAsItIs(at, depth, showUrls_, targetAttribute_, name, address)) {
    LinesWrittenUpTo(end);
  } else {
    AppendLines();
    AddLinkByParts(name, address);
  }
}

// The depth of a subfolder's links is one more than the open subfolders.
// It begins where the lines gathered end.
void PageWriter::BeginSubfolder(std::string_view name, std::optional<UnixSeconds>) {
  AppendLines();
  const std::size_t depth = OpenItemCount() + 1;
  OpenItem();
  if (const char* const end =
          SubfolderStartAsItIs(RoomForLines(SubfolderStartRoom(depth, name)), depth, name)) {
    LinesWrittenUpTo(end);
    return;
  }
  AppendIndent(depth);
  body_ += "<LI><B>";
  AppendPageName(body_, name);
  body_ += "</B>\r\n";
  AppendIndent(depth);
  body_ += "<UL>\r\n";
}

void PageWriter::EndSubfolder(bool yieldedLinks) {
  AppendLines();
  if (!CloseItem(yieldedLinks)) return;
  AppendIndent(OpenItemCount() + 1);
  body_ += "</UL></LI>\r\n";
}

char* PageWriter::RoomForLines(std::size_t room) {
  if (lines_.size() - linesFilled_ < room) {
    AppendLines();
    if (lines_.size() < room) lines_.resize(std::max(room, LeastLinesRoom));
  }
  return lines_.data() + linesFilled_;
}

void PageWriter::LinesWrittenUpTo(const char* end) {
  linesFilled_ = static_cast<std::size_t>(end - lines_.data());
}

// The lines gathered go into the body in one piece.
void PageWriter::AppendLines() {
  if (linesFilled_ == 0) return;
  MakeRoomFor(linesFilled_);
  body_.append(lines_.data(), linesFilled_);
  linesFilled_ = 0;
}

std::size_t PageWriter::Mark() const { return BodySize() + linesFilled_; }

void PageWriter::DropSince(std::size_t mark) {
  AppendLines();
  BufferedWriter::DropSince(mark);
}

bool PageWriter::IsEmpty() const { return BufferedWriter::IsEmpty() && linesFilled_ == 0; }

std::string PageWriter::Body() const {
  std::string body = JoinedBody();
  body.append(lines_.data(), linesFilled_);
  return body;
}

void PageWriter::AddLinkByParts(std::string_view name, std::string_view address) {
  AppendIndent(OpenItemCount() + 1);
  body_ += "<LI>";
  if (showUrls_) {
    AppendPageName(body_, name);
    body_ += " - ";
  }
  body_ += "<A HREF=\"";
  AppendPageAddress(body_, address);
  body_ += '"';
  body_ += targetAttribute_;
  body_ += '>';
  if (showUrls_) {
    AppendPageAddress(body_, address);
  } else {
    AppendPageName(body_, name);
  }
  body_ += "</A></LI>\r\n";
}

// All that can fail comes first.
TextPieces PageWriter::Finish(std::string_view title, const Moment& moment) {
  AppendLines();
  return TakeDocument(PageHead(title), PageFoot(moment));
}

void PageWriter::AppendIndent(std::size_t depth) { body_.append(depth, ' '); }

}  // namespace linkmere
