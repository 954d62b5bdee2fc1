#include <gtest/gtest.h>

#include <string>

#include "formats/PageText.h"
#include "formats/PageWriter.h"

namespace linkmere {
namespace {

struct TextCase {
  const char* input;
  const char* asName;
  const char* asAddress;
};

TEST(PageText, KeepsUtf8AndReplacesOrPercentEncodesOtherBytes) {
  const TextCase cases[] = {
      {"Caf\xC3\xA9 & <b>", "Caf\xC3\xA9 &amp; &lt;b&gt;", "Caf\xC3\xA9 &amp; &lt;b&gt;"},
      {"Caf\xE9", "Caf\xEF\xBF\xBD", "Caf%E9"},
      // A cut-off sequence is one replacement, as browsers decode it.
      {"a\xE2\x82 \"b\"", "a\xEF\xBF\xBD &quot;b&quot;", "a%E2%82 &quot;b&quot;"},
      {"\xFF\xFE", "\xEF\xBF\xBD\xEF\xBF\xBD", "%FF%FE"},
      {"\xF0\x9F\x98\x80\xC0\xAF", "\xF0\x9F\x98\x80\xEF\xBF\xBD\xEF\xBF\xBD", "\xF0\x9F\x98\x80%C0%AF"},
      {"", "", ""},
      // The bytes are looked at eight at a time: one at the end of the
      // first eight, in the second eight, and in a shorter tail.
      {"abcdefg\xE9", "abcdefg\xEF\xBF\xBD", "abcdefg%E9"},
      {"abcdefgh-\xE9-jklmno", "abcdefgh-\xEF\xBF\xBD-jklmno", "abcdefgh-%E9-jklmno"},
      {"abcdefghijklmnop<\xE9", "abcdefghijklmnop&lt;\xEF\xBF\xBD", "abcdefghijklmnop&lt;%E9"},
  };
  for (const auto& c : cases) {
    std::string name;
    AppendPageName(name, c.input);
    EXPECT_EQ(name, c.asName) << c.input;
    std::string address;
    AppendPageAddress(address, c.input);
    EXPECT_EQ(address, c.asAddress) << c.input;
  }
  EXPECT_EQ(PageText("Tom & \xE9"), "Tom & \xEF\xBF\xBD");
}

// One Latin-1 name anywhere would make a browser read the whole page as
// Windows-1252.
TEST(PageText, APageWithLatin1NamesIsValidUtf8AndUtf8PagesStayByteForByte) {
  PageOptions options;
  options.target = LinkTarget::NamedFrame;
  options.targetFrame = "fr\xE9";
  PageWriter writer(options);
  writer.BeginFolderSection("Caf\xE9", std::nullopt);
  writer.BeginSubfolder("Cr\xE8me", std::nullopt);
  writer.AddLink("R\xE9sum\xE9", "http://a/r\xE9sum\xE9", std::nullopt);
  writer.EndSubfolder(true);
  writer.AddLink("Caf\xC3\xA9", "http://a/caf\xC3\xA9", std::nullopt);
  writer.EndSection(true);
  const std::string page = writer.Finish("Tit\xE9", Moment{2002, 6, 5, 14, 5}).Joined();
  EXPECT_EQ(PageText(page), page) << "the page is valid UTF-8";
  EXPECT_NE(page.find("<TITLE>Tit\xEF\xBF\xBD</TITLE>"), std::string::npos);
  EXPECT_NE(page.find("<H3>Caf\xEF\xBF\xBD</H3>"), std::string::npos);
  EXPECT_NE(page.find("<LI><B>Cr\xEF\xBF\xBDme</B>"), std::string::npos);
  EXPECT_NE(
      page.find("<A HREF=\"http://a/r%E9sum%E9\" TARGET=\"fr\xEF\xBF\xBD\">R\xEF\xBF\xBDsum\xEF\xBF\xBD</A>"),
      std::string::npos);
  EXPECT_NE(page.find("<A HREF=\"http://a/caf\xC3\xA9\" TARGET=\"fr\xEF\xBF\xBD\">Caf\xC3\xA9</A>"),
            std::string::npos);
}

}  // namespace
}  // namespace linkmere
