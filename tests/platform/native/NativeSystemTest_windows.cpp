#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/native/NativeShell.h"
#include "platform/native/ProgramFolder_windows.h"
#include "platform/native/Win32_windows.h"
#include "settings/Choices.h"
#include "shared/Text.h"
#include "support/unattended/Unattended.h"

namespace linkmere {
namespace {

using testing::UnattendedPlatform;

std::string UserName() {
  char name[256] = {};
  DWORD size = sizeof name;
  return ::GetUserNameA(name, &size) ? name : "";
}

bool SameLetters(const std::string& a, const std::string& b) { return ToLowerAscii(a) == ToLowerAscii(b); }

// The system shell's own answers under Wine.
class WindowsSystem : public ::testing::Test {
 protected:
  UnattendedPlatform platform;
  NativeShell native;
};

TEST_F(WindowsSystem, FavouritesAreTheUsersFavoritesFolder) {
  const std::string favourites = native.FavouritesFolder();
  // Under Wine, in the prefix: C:\users\<name>\Favorites.
  EXPECT_TRUE(SameLetters(favourites, "C:\\users\\" + UserName() + "\\Favorites")) << favourites;
  EXPECT_EQ(favourites, JoinPath(native.HomeFolder(), "Favorites"));
  EXPECT_TRUE(platform.files.EntryExists(favourites)) << favourites;
}

// The environment a program starts with may lack USERPROFILE or say
// something else; the profile folder is the shell's.
TEST_F(WindowsSystem, HomeIsTheProfileFolderWhateverTheEnvironmentSays) {
  const std::string profile = "C:\\users\\" + UserName();
  EXPECT_TRUE(SameLetters(native.HomeFolder(), profile)) << native.HomeFolder();
  const std::string saved = native.HomeFolder();
  for (const char* environment : {"C:\\elsewhere", static_cast<const char*>(nullptr)}) {
    ::SetEnvironmentVariableA("USERPROFILE", environment);
    EXPECT_EQ(native.HomeFolder(), saved) << (environment ? environment : "(unset)");
    EXPECT_EQ(LoadChoices(platform).fileName, JoinPath(saved, "Favourites.htm"));
  }
  ::SetEnvironmentVariableA("USERPROFILE", saved.c_str());
}

TEST_F(WindowsSystem, ProgramFolderHoldsTheRunningProgram) {
  const std::string folder = native.ProgramFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_NE(folder.back(), '\\');
  EXPECT_TRUE(platform.files.FileExists(JoinPath(folder, "linkmere_core_tests.exe"))) << folder;
}

TEST(ProgramFolderOf, KeepsTheBackslashOfADriveRootOnly) {
  const struct {
    const char* program;
    const char* folder;
  } cases[] = {
      {"C:\\Program Files\\Linkmere\\linkmere.exe", "C:\\Program Files\\Linkmere"},
      {"C:\\Linkmere\\linkmere.exe", "C:\\Linkmere"},
      {"C:\\linkmere.exe", "C:\\"},
      {"\\\\server\\share\\linkmere.exe", "\\\\server\\share"},
  };
  for (const auto& c : cases) EXPECT_EQ(ProgramFolderOf(c.program), c.folder) << c.program;
}

TEST_F(WindowsSystem, DecodesUtf7AndPercentEncodesWhatIsNotAscii) {
  const struct {
    const char* encoded;
    std::optional<std::string> decoded;
  } cases[] = {
      {"http://a/+ZeVnLIqe-", "http://a/%E6%97%A5%E6%9C%AC%E8%AA%9E"},  // 日本語
      {"caf+AOk-", "caf%C3%A9"},                                        // café
      {"+2D3eAA-", "%F0%9F%98%80"},                                     // a character beyond 16 bits
      {"http://a/b+AC0-c?d=1&e=+ACU-20", "http://a/b-c?d=1&e=%20"},     // ASCII stays as it is
      {"a+-b", "a+b"},
      {"http://a/+2D3-", std::nullopt},  // half a surrogate pair
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(platform.files.DecodeUtf7(c.encoded), c.decoded) << c.encoded;
}

// Wine's code page, as a western Windows', is 1252, in which 0x80 is the euro sign.
TEST_F(WindowsSystem, GivesTheCodePagesTextAsUtf8) {
  EXPECT_EQ(platform.files.SystemTextAsUtf8("http://a/?b=1&c=%20"), "http://a/?b=1&c=%20");
  EXPECT_EQ(platform.files.SystemTextAsUtf8(""), "");
  if (::GetACP() != 1252) GTEST_SKIP() << "the ANSI code page is " << ::GetACP() << ", not 1252";
  EXPECT_EQ(platform.files.SystemTextAsUtf8("Caf\xE9 \x80"), "Caf\xC3\xA9 \xE2\x82\xAC");
}

// Pages made before keep their bytes; what the code page cannot hold exactly
// becomes a reference that every browser shows whatever code page it reads
// the page in.
TEST_F(WindowsSystem, GivesThePageInTheCodePageWithReferencesForTheRest) {
  if (::GetACP() != 1252) GTEST_SKIP() << "the ANSI code page is " << ::GetACP() << ", not 1252";
  const struct {
    std::string text;
    std::string page;
  } cases[] = {
      {"<A HREF=\"http://a/?b=1&amp;c\">News</A>\r\n", "<A HREF=\"http://a/?b=1&amp;c\">News</A>\r\n"},
      {"Caf\xC3\xA9 \xE2\x82\xAC", "Caf\xE9 \x80"},
      {"\xC4\x81", "&#257;"},  // only a look-alike ("a") in the code page
      {"\xCE\xA9mega", "&#937;mega"},
      {"\xE6\x97\xA5\xE6\x9C\xAC", "&#26085;&#26412;"},
      {"\xF0\x9F\x98\x80!", "&#128512;!"},
      {"http://a/\xE9\xFF", "http://a/\xE9\xFF"},  // a URL= line's own bytes
      {"\xC3", "\xC3"},                            // a character cut short
      {"\xED\xA0\x80", "\xED\xA0\x80"},            // a surrogate is no UTF-8
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(platform.files.SystemPageText(c.text), c.page) << c.text;
}

TEST_F(WindowsSystem, KeepsTextThatIsUtf8AlreadyAsItIs) {
  for (const char* text : {"Caf\xC3\xA9", "\xCE\xA9", "\xF0\x9F\x98\x80"}) {
    EXPECT_EQ(platform.files.SystemTextAsUtf8(text), text) << text;
  }
}

}  // namespace
}  // namespace linkmere
