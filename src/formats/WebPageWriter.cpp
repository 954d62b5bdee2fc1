#include "formats/WebPageWriter.h"

#include "formats/PageWriter.h"
#include "formats/ScriptAddress.h"
#include "formats/WebPageAssets.h"
#include "shared/AppIdentity.h"
#include "shared/MomentText.h"
#include "shared/Sha256.h"
#include "shared/Text.h"

namespace linkmere {

namespace {

constexpr std::string_view LinkEnd = "</li>\n";

// Nothing may load or run but the page's own style and script; no base
// address and no form submission can be slipped in either.
std::string SecurityPolicy() {
  std::string policy = "default-src 'none'; style-src 'sha256-";
  policy += Sha256Base64(WebPageStyle);
  policy += "'; script-src 'sha256-";
  policy += Sha256Base64(WebPageScript);
  policy += "'; base-uri 'none'; form-action 'none'";
  return policy;
}

std::string PageHead(std::string_view utf8Title) {
  std::string head =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta http-equiv=\"Content-Security-Policy\" content=\"";
  head += SecurityPolicy();
  head +=
      "\">\n<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      "<meta name=\"color-scheme\" content=\"light dark\">\n<meta name=\"generator\" content=\"";
  AppendEscapedMarkup(head, AppTitleWithVersion());
  head += "\">\n<title>";
  AppendEscapedMarkup(head, utf8Title);
  head += "</title>\n<style>";
  head += WebPageStyle;
  head += "</style>\n</head>\n<body>\n<header>\n<h1>";
  AppendEscapedMarkup(head, utf8Title);
  head += "</h1>\n</header>\n";
  return head;
}

std::string PageFoot(const Moment& moment) {
  std::string foot = "<footer><p>Page created by <a href=\"";
  foot += HomePageUrl;
  foot += "\">";
  foot += AppTitle;
  foot += "</a> at ";
  foot += FormatTime(moment);
  foot += " on ";
  foot += FormatDate(moment);
  foot += "</p></footer>\n<script>";
  foot += WebPageScript;
  foot += "</script>\n</body>\n</html>\n";
  return foot;
}

// The target of the page's links, and the protection a link that opens
// another window needs, so the opened site cannot steer this page.
std::string LinkAttributes(const PageOptions& options) {
  const std::optional<std::string> frame = TargetFrame(options);
  if (!frame) return {};
  std::string attributes = " target=\"";
  AppendEscapedMarkup(attributes, *frame);
  attributes += '"';
  if (options.target != LinkTarget::TopFrame) attributes += " rel=\"noopener noreferrer\"";
  return attributes;
}

}  // namespace

WebPageWriter::WebPageWriter(Files& text, const PageOptions& options)
    : FolderTreeWriter(text), showUrls_(options.showUrls), linkAttributes_(LinkAttributes(options)) {}

// Subfolders nest directly in their folder, between its lists of links, so
// that a level costs one element: browsers stop nesting elements 512 deep.
void WebPageWriter::OpenFolder(std::string_view name, std::optional<UnixSeconds>) {
  CloseList();
  body_ += "<details open><summary>";
  AppendText(Name(name));
  body_ += "</summary>\n";
}

void WebPageWriter::CloseFolder() {
  CloseList();
  body_ += "</details>\n";
}

void WebPageWriter::CloseRoot() { CloseList(); }

// A list is open when a link was the last thing written; a folder taken back
// leaves what was written before it, so this holds after that too.
bool WebPageWriter::ListIsOpen() const { return body_.ends_with(LinkEnd); }

void WebPageWriter::CloseList() {
  if (ListIsOpen()) body_ += "</ul>\n";
}

void WebPageWriter::AddLink(std::string_view name, std::string_view address, std::optional<UnixSeconds>) {
  if (!ListIsOpen()) body_ += "<ul>\n";
  body_ += "<li>";
  const std::string utf8Name = Name(name);
  const std::string utf8Address = Address(address);
  if (IsScriptAddress(address)) {
    AppendText(utf8Name);
    body_ += " <code>";
    AppendText(utf8Address);
    body_ += "</code>";
  } else if (showUrls_) {
    AppendText(utf8Name);
    body_ += " - ";
    AppendLink(utf8Address, utf8Address);
  } else {
    AppendLink(utf8Address, utf8Name);
  }
  body_ += LinkEnd;
}

void WebPageWriter::AppendLink(std::string_view utf8Address, std::string_view utf8Text) {
  body_ += "<a href=\"";
  AppendText(utf8Address);
  body_ += '"';
  body_ += linkAttributes_;
  body_ += '>';
  AppendText(utf8Text);
  body_ += "</a>";
}

void WebPageWriter::AppendText(std::string_view utf8) { AppendEscapedMarkup(body_, utf8); }

// All that can fail comes first.
TextPieces WebPageWriter::Finish(std::string_view title, const Moment& moment) {
  const std::string utf8Title = Name(title);
  std::string head = PageHead(utf8Title);
  head += showUrls_ ? "<main class=\"addresses\">\n" : "<main>\n";
  std::string foot = "</main>\n";
  foot += PageFoot(moment);
  return TakeDocument(head, foot);
}

}  // namespace linkmere
