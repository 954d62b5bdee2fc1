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

// Every path reaches the system as "\\?\" and the full path, which takes
// each name as it is: one that Windows would read as a device or shorten,
// and one past the classic length limit.
TEST(SystemPath, GivesEveryPathInTheFormThatTakesNamesAsTheyAre) {
  const std::string name(150, 'n');
  const std::wstring wideName = WideText(name);
  const struct {
    std::string path;
    std::wstring system;
  } cases[] = {
      {"C:\\Fav\\aux", L"\\\\?\\C:\\Fav\\aux"},
      {"C:\\Fav\\CON.url", L"\\\\?\\C:\\Fav\\CON.url"},
      {"C:\\Fav\\Dot.\\Space ", L"\\\\?\\C:\\Fav\\Dot.\\Space "},
      {"C:/Fav//News/./x/../Sport/", L"\\\\?\\C:\\Fav\\News\\Sport"},
      {"C:\\..\\..", L"\\\\?\\C:\\"},
      {"C:\\", L"\\\\?\\C:\\"},
      {"C:\\Pages\\\xCE\xA9.htm", L"\\\\?\\C:\\Pages\\\x03A9.htm"},
      {"\\\\server\\share\\Fav\\nul", L"\\\\?\\UNC\\server\\share\\Fav\\nul"},
      {"//server/share/../x", L"\\\\?\\UNC\\server\\share\\x"},
      {"\\\\?\\C:\\Fav\\aux", L"\\\\?\\C:\\Fav\\aux"},
      {"\\\\?\\UNC\\server\\share\\Dot.", L"\\\\?\\UNC\\server\\share\\Dot."},
      {"\\\\.\\pipe\\pages", L"\\\\.\\pipe\\pages"},
      {"C:\\" + name + "\\" + name, L"\\\\?\\C:\\" + wideName + L"\\" + wideName},
      {"", L""},
  };
  for (const auto& c : cases) EXPECT_EQ(SystemPath(c.path), c.system) << c.path;
}

// A relative path starts from the folder Windows keeps for it; the names
// after that are taken as they are.
TEST(SystemPath, StartsARelativePathFromTheCurrentFolder) {
  wchar_t current[MAX_PATH] = {};
  ASSERT_GT(::GetCurrentDirectoryW(MAX_PATH, current), 0u);
  std::wstring folder = current;
  if (folder.ends_with(L'\\')) folder.pop_back();
  EXPECT_EQ(SystemPath("aux\\Dot."), L"\\\\?\\" + folder + L"\\aux\\Dot.");
  EXPECT_EQ(SystemPath("\\Fav\\aux"), L"\\\\?\\" + folder.substr(0, 2) + L"\\Fav\\aux");
}

}  // namespace
}  // namespace linkmere
