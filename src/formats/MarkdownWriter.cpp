/*
 * Renders the walk as Markdown. Each top-level folder becomes a level-two heading, subfolders and
 * links become list items indented by depth, and Finish puts the title as a level-one heading
 * above it all. Two escapers keep outside text inert: one for shown text, one for link
 * destinations. Both step through the input one UTF-8 sequence at a time, so multi-byte characters
 * pass whole. Folders close with nothing, and the root adds a blank line before its links.
 */
#include "formats/MarkdownWriter.h"

#include "formats/ScriptAddress.h"
#include "shared/Text.h"
#include "shared/Utf8.h"

namespace linkmere {

namespace {

// What every Markdown reader takes a backslash before; the rest of what
// could be markup is written as an entity.
constexpr std::string_view BackslashEscaped = "\\`*_{}[]()>#+-.!";

std::string_view EntityFor(char c) {
  switch (c) {
    case '<':
      return "&lt;";
    case '&':
      return "&amp;";
    case '|':
      return "&#124;";
    case '~':
      return "&#126;";
    default:
      return {};
  }
}

}  // namespace

void AppendMarkdownText(std::string& out, std::string_view utf8) {
  while (!utf8.empty()) {
    const Utf8Step step = NextUtf8Step(utf8);
    const std::string_view bytes = utf8.substr(0, step.length);
    utf8.remove_prefix(step.length);
    // Only single-byte steps are looked up in the tables below, so a multi-byte character is never
    // escaped.
    if (step.character && IsControlCharacter(*step.character)) {
      out += ' ';
    } else if (bytes.size() == 1 && BackslashEscaped.find(bytes[0]) != std::string_view::npos) {
      out += '\\';
      out += bytes;
    } else if (bytes.size() == 1 && !EntityFor(bytes[0]).empty()) {
      out += EntityFor(bytes[0]);
    } else {
      out += bytes;
    }
  }
}

void AppendMarkdownDestination(std::string& out, std::string_view utf8) {
  out += '<';
  while (!utf8.empty()) {
    const Utf8Step step = NextUtf8Step(utf8);
    const std::string_view bytes = utf8.substr(0, step.length);
    utf8.remove_prefix(step.length);
    // Unlike AppendMarkdownText, bytes that decode to no character are percent-encoded here, so
    // the destination keeps them.
    if (!step.character || IsControlCharacter(*step.character) || bytes == "<" || bytes == ">" ||
        bytes == "`") {
      AppendPercentEscaped(out, bytes);
    } else if (bytes == "&") {
      out += "&amp;";
    } else if (bytes == "\\") {
      out += "\\\\";
    } else {
      out += bytes;
    }
  }
  out += '>';
}

// Four spaces a level, as the strictest reader nests lists only so.
void MarkdownWriter::AppendItemStart() {
  // Top-level folders are headings, not list items, so depth 1 is the first list level. A link at
  // depth 2 gets 4 spaces, and root links at depth 0 get none.
  body_.append(4 * (Depth() == 0 ? 0 : Depth() - 1), ' ');
  body_ += "- ";
}

void MarkdownWriter::OpenFolder(std::string_view name, std::optional<UnixSeconds>) {
  if (Depth() == 0) {
    body_ += "\n## ";
  } else {
    AppendItemStart();
  }
  AppendMarkdownText(body_, Name(name));
  // A heading needs a blank line before its list; a nested folder item needs only its line end.
  body_ += Depth() == 0 ? "\n\n" : "\n";
}

void MarkdownWriter::CloseFolder() {}

void MarkdownWriter::AddLink(std::string_view name, std::string_view address, std::optional<UnixSeconds>) {
  AppendItemStart();
  const std::string utf8Name = Name(name);
  const std::string utf8Address = Address(address);
  // The check reads the system's text, not its UTF-8 form; such an address is written as text so
  // that nothing links to it.
  if (IsScriptAddress(address)) {
    AppendMarkdownText(body_, utf8Name);
    body_ += " - ";
    AppendMarkdownText(body_, utf8Address);
  } else {
    if (showUrls_) {
      AppendMarkdownText(body_, utf8Name);
      body_ += " - ";
    }
    body_ += '[';
    // With addresses shown the line reads name - [address](address); otherwise the name is the
    // link's text.
    AppendMarkdownText(body_, showUrls_ ? utf8Address : utf8Name);
    body_ += "](";
    AppendMarkdownDestination(body_, utf8Address);
    body_ += ')';
  }
  body_ += '\n';
}

// All that can fail comes first.
TextPieces MarkdownWriter::Finish(std::string_view title, const Moment&) {
  // The title is escaped like any name and nothing follows the body.
  std::string head = "# ";
  AppendMarkdownText(head, Name(title));
  head += '\n';
  return TakeDocument(head, {});
}

}  // namespace linkmere
