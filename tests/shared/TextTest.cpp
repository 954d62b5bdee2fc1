#include <gtest/gtest.h>

#include "shared/AppIdentity.h"
#include "shared/Text.h"
#include "support/TempFolder.h"

namespace linkmere {
namespace {

using testing::NativePath;

TEST(Text, TrimsOnlySpaces) {
  EXPECT_EQ(TrimSpaces("  a b  "), "a b");
  EXPECT_EQ(TrimSpaces("\ta\t "), "\ta\t");
  EXPECT_EQ(TrimSpaces("   "), "");
  EXPECT_EQ(TrimSpaces(""), "");
}

TEST(Text, FoldsOnlyAsciiLetters) {
  EXPECT_EQ(ToLowerAscii("HTTP:\xC3\x89[Z]@"), "http:\xC3\x89[z]@");  // "@" and "[" border the letters
  EXPECT_TRUE(EqualsIgnoringAsciiCase("UrL", "url"));
  EXPECT_FALSE(EqualsIgnoringAsciiCase("url ", "url"));
  EXPECT_FALSE(EqualsIgnoringAsciiCase("\xC3\x89", "\xC3\xA9"));
}

TEST(Text, PercentEscapesWithUpperCaseHex) {
  std::string out;
  for (const char byte : std::string("\x00\x0A\x7F\xAB\xFF", 5)) AppendPercentEscaped(out, byte);
  EXPECT_EQ(out, "%00%0A%7F%AB%FF");
}

TEST(Text, EscapesMarkupAndAmpersands) {
  EXPECT_EQ(EscapeMarkup(R"(a&b<c>"d'e)"), "a&amp;b&lt;c&gt;&quot;d'e");
  EXPECT_EQ(EscapeAmpersands("R&D <b>"), "R&amp;D <b>");
}

TEST(Text, JoinsPathsWithOneSeparator) {
  EXPECT_EQ(JoinPath(NativePath("/home/ann"), "News"), NativePath("/home/ann/News"));
  EXPECT_EQ(JoinPath(NativePath("/"), "News"), NativePath("/News"));
  EXPECT_EQ(JoinPath("", "News"), NativePath("/News"));
  EXPECT_EQ(LastPathComponent(NativePath("/home/ann/News")), "News");
  EXPECT_EQ(LastPathComponent("News"), "News");
}

TEST(AppIdentity, NamesTheVersion) {
  EXPECT_EQ(AppTitleWithVersion(),
            std::string(AppTitle) + " " + std::to_string(VersionMajor) + "." + std::to_string(VersionMinor));
}

}  // namespace
}  // namespace linkmere
