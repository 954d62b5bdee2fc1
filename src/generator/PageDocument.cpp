/*
 * Appends the page's sections to a body string and wraps the finished body in the HTML head and
 * footer. Each Build function records where its section began and cuts back to that mark when the
 * reader appended no link lines, so an empty folder leaves no heading or list behind.
 */
#include "generator/PageDocument.h"

#include "shared/AppIdentity.h"
#include "shared/Text.h"

namespace linkmere {

void BuildRootSection(FavouritesReader& reader, RunHost& host, std::string& body) {
  host.ShowCurrentFolder("(Root folder)");
  const std::size_t sectionStart = body.size();
  body += "<P><UL>";
  const std::size_t linksStart = body.size();
  reader.ListFolderLinks(reader.FavouritesRoot(), 1, body);
  // If the reader appended nothing there are no links here, so the opening P and UL go as well.
  if (body.size() == linksStart) {
    body.resize(sectionStart);
    return;
  }
  body += "</UL></P>\r\n\r\n";
}

void BuildFolderSection(FavouritesReader& reader, const std::string& folderName, std::string& body) {
  const std::size_t sectionStart = body.size();
  body += "<H3>";
  AppendEscapedMarkup(body, folderName);
  body += "</H3>\r\n<P><UL>\r\n";
  const std::size_t walkStart = body.size();
  reader.WalkFolder(folderName, body);
  // Also true when Cancel stopped the walk before it appended anything.
  if (body.size() == walkStart) {
    body.resize(sectionStart);
    return;
  }
  body += "</UL></P>\r\n\r\n";
}

namespace {

std::string PageHead(std::string_view pageTitle) {
  std::string head = "<HTML>\r\n\r\n<!-- Page compiled by ";
  head += AppTitle;
  head += " -->\r\n<!-- Download ";
  head += AppTitle;
  head += " free at ";
  head += HomePageHost;
  head += " -->\r\n\r\n<HEAD>\r\n <TITLE>";
  // The title goes into TITLE as given, while the heading below has only its ampersands escaped.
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

std::string PageFoot(Platform& platform, const Moment& moment) {
  std::string foot = "<P><HR><I>Page created by <A HREF=\"";
  foot += HomePageUrl;
  foot += "\" TARGET=\"_top\">";
  foot += AppTitle;
  foot += "</A> at ";
  // Time and date are written in the platform's format for the given moment.
  foot += platform.FormatTime(moment);
  foot += " on ";
  foot += platform.FormatDate(moment);
  foot += "</I><HR></P>\r\n\r\n</BODY>\r\n\r\n</HTML>";
  return foot;
}

}  // namespace

std::string WrapPage(Platform& platform, std::string_view body, std::string_view pageTitle,
                     const Moment& moment) {
  std::string page(body);
  WrapPageInPlace(platform, page, pageTitle, moment);
  return page;
}

// All that can fail comes first, so that a failure leaves the body as it was.
void WrapPageInPlace(Platform& platform, std::string& body, std::string_view pageTitle,
                     const Moment& moment) {
  const std::string head = PageHead(pageTitle);
  const std::string foot = PageFoot(platform, moment);
  // Reserving the full size first means the insert and append that change the body need no further
  // allocation.
  body.reserve(head.size() + body.size() + foot.size());
  body.insert(0, head);
  body += foot;
}

}  // namespace linkmere
