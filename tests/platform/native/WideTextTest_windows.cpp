#include <gtest/gtest.h>

#include <string>

#include "platform/native/WideText_windows.h"
#include "platform/native/Win32_windows.h"

namespace linkmere {
namespace {

TEST(WideText, CarriesEveryCharacterBothWays) {
  for (const std::string text :
       {"", "News", "caf\xC3\xA9", "\xCE\xA9", "\xE6\x97\xA5\xE6\x9C\xAC", "\xF0\x9F\x98\x80"}) {
    EXPECT_EQ(Utf8Text(WideText(text)), text) << text;
  }
  EXPECT_EQ(WideText("\xF0\x9F\x98\x80"), std::wstring(L"\xD83D\xDE00"));
  EXPECT_EQ(Utf8Text(std::wstring(L"a\xD800z")), "a\xEF\xBF\xBDz");  // an unpaired surrogate
}

TEST(WideText, ReadsWhatIsNoUtf8InTheCodePage) {
  if (::GetACP() != 1252) GTEST_SKIP() << "the ANSI code page is " << ::GetACP() << ", not 1252";
  EXPECT_EQ(WideText("caf\xE9 \x80"), std::wstring(L"caf\xE9 \x20AC"));
}

TEST(SystemPath, GivesLongAbsolutePathsInTheirUnlimitedForm) {
  const std::string name(150, 'n');
  const std::string longPath = "C:\\" + name + "\\" + name + "\\.\\x\\..\\page.htm";
  const std::wstring wideName = WideText(name);
  EXPECT_EQ(SystemPath(longPath), L"\\\\?\\C:\\" + wideName + L"\\" + wideName + L"\\page.htm");
  EXPECT_EQ(SystemPath("C:/" + name + "/" + name), L"\\\\?\\C:\\" + wideName + L"\\" + wideName);
  EXPECT_EQ(SystemPath("\\\\server\\share\\" + name + "\\" + name),
            L"\\\\?\\UNC\\server\\share\\" + wideName + L"\\" + wideName);
  EXPECT_EQ(SystemPath("\\\\?\\C:\\" + name + "\\" + name), L"\\\\?\\C:\\" + wideName + L"\\" + wideName);
  // Short or relative paths stay as they are, for the system to resolve.
  EXPECT_EQ(SystemPath("C:\\Pages\\\xCE\xA9.htm"), L"C:\\Pages\\\x03A9.htm");
  EXPECT_EQ(SystemPath(name + "\\" + name), wideName + L"\\" + wideName);
}

}  // namespace
}  // namespace linkmere
