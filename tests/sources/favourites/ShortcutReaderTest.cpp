/*
 * Tests the reading of internet shortcuts. FindShortcutAddress is checked on text alone.
 * ReadShortcut is checked on sample files, UTF-16 files, files past the size limit and type
 * filtering. ClassifyAddress is checked by scheme. FakePlatform supplies the services the reader
 * needs, and expected addresses beyond ASCII are passed through SystemAddress.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "shared/Utf16.h"
#include "sources/favourites/ShortcutReader.h"
#include "support/FakePlatform.h"
#include "support/SystemDifferences.h"
#include "support/TempFolder.h"

namespace linkmere {
namespace {

using testing::FakePlatform;
using testing::SystemAddress;
using testing::TempFolder;

// Every type included, so no address is dropped for its type.
LinkTypeSet AllTypes() { return LinkTypeSet{{true, true, true, true}}; }

// `what` becomes the test's name; `contents` is the file's bytes; `address` is what should be
// found, empty when no address is found.
struct AddressCase {
  const char* what;
  std::string contents;
  std::string address;
};

class FindsAddress : public ::testing::TestWithParam<AddressCase> {};

// Only the text is parsed here; no file is read.
TEST_P(FindsAddress, InShortcutText) {
  FakePlatform platform;
  EXPECT_EQ(FindShortcutAddress(platform, GetParam().contents), GetParam().address);
}

// The plain cases pin down the key rules. The key matches in any case but must be exactly URL, so
// ICONURL and URLS are passed over. Spaces are trimmed but tabs are not. The first URL line wins,
// even one in the BASEURL section. A value stops at its first NUL, and a NUL at its start leaves
// it empty. A byte-order mark is skipped only at the file's start. A line must start with the
// section header for that header to count.
INSTANTIATE_TEST_SUITE_P(
    KeysAndLineEnds, FindsAddress,
    ::testing::Values(
        AddressCase{"upper case key", "[InternetShortcut]\r\nURL=http://a/\r\n", "http://a/"},
        AddressCase{"lower case key", "[InternetShortcut]\r\nurl=http://a/\r\n", "http://a/"},
        AddressCase{"mixed case key", "[InternetShortcut]\r\nUrL=http://a/\r\n", "http://a/"},
        AddressCase{"spaces around key and value", "  URL  =  http://a/  \r\n", "http://a/"},
        AddressCase{"tabs are not trimmed", "URL=\thttp://a/\t\r\n", "\thttp://a/\t"},
        AddressCase{"BASEURL before URL",
                    "[DEFAULT]\r\nBASEURL=http://base/\r\n[InternetShortcut]\r\nURL=http://a/\r\n",
                    "http://a/"},
        AddressCase{"key merely ending in URL", "ICONURL=http://icon/\r\nURLS=http://s/\r\nURL=http://a/\r\n",
                    "http://a/"},
        AddressCase{"first URL line wins", "URL=http://first/\r\nURL=http://second/\r\n", "http://first/"},
        AddressCase{"value holding equals signs", "URL=http://a/?x=1&y=2\r\n", "http://a/?x=1&y=2"},
        AddressCase{"LF line ends", "[InternetShortcut]\nURL=http://a/\nIconIndex=0\n", "http://a/"},
        AddressCase{"CR line ends", "[InternetShortcut]\rURL=http://a/\rIconIndex=0\r", "http://a/"},
        AddressCase{"no line end at the end", "[InternetShortcut]\r\nURL=http://a/", "http://a/"},
        AddressCase{"byte-order mark", "\xEF\xBB\xBFURL=http://a/\r\n", "http://a/"},
        AddressCase{"byte-order mark not at the start", "x\r\n\xEF\xBB\xBFURL=http://a/\r\n", ""},
        AddressCase{"empty value", "[InternetShortcut]\r\nURL=\r\nIconIndex=0\r\n", ""},
        AddressCase{"only spaces", "URL=   \r\n", ""},
        AddressCase{"no URL key", "[InternetShortcut]\r\nIconIndex=0\r\n", ""},
        AddressCase{"no equals sign", "URL http://a/\r\n", ""}, AddressCase{"empty file", "", ""},
        AddressCase{"value ending at a NUL", std::string("URL=http://a/\0b\r\n", 17), "http://a/"},
        AddressCase{"value ending at a NUL after spaces", std::string("URL= http://a/ \0 b\r\n", 19),
                    "http://a/"},
        AddressCase{"value starting with a NUL", std::string("URL=\0http://a/\r\n", 17), ""},
        AddressCase{"wide value decoding to a NUL",
                    "URL=http://a/?x\r\n[InternetShortcut.W]\r\nURL=http://a/+AOkAAA-x\r\n",
                    SystemAddress("http://a/\xC3\xA9")},
        AddressCase{"non-UTF-8 bytes pass unchanged", "URL=http://a/caf\xE9\r\n", "http://a/caf\xE9"},
        AddressCase{"wide section decoded",
                    "URL=http://a/???\r\n[InternetShortcut.W]\r\nURL=http://a/+ZeVnLIqe-\r\n",
                    SystemAddress("http://a/\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E")},
        AddressCase{"wide section name in any case",
                    "URL=http://a/?\r\n[internetshortcut.w]\r\nURL=+AOk-\r\n", SystemAddress("\xC3\xA9")},
        AddressCase{"wide value that does not decode",
                    "URL=http://a/?\r\n[InternetShortcut.W]\r\nURL=http://a/+2D3-\r\n", "http://a/?"},
        AddressCase{"wide value decoding to a space",
                    "URL=http://a/?\r\n[InternetShortcut.W]\r\nURL=+ACA-\r\n", "http://a/?"},
        AddressCase{"wide value decoding to a carriage return",
                    "URL=http://a/?x\r\n[InternetShortcut.W]\r\nURL=http://a/+AA0-x\r\n", "http://a/?x"},
        AddressCase{"wide value decoding to a line feed",
                    "URL=http://a/?x\r\n[InternetShortcut.W]\r\nURL=http://a/+AAo-x\r\n", "http://a/?x"},
        AddressCase{"empty wide value", "URL=http://a/?\r\n[InternetShortcut.W]\r\nURL=\r\n", "http://a/?"},
        AddressCase{"wide value equal to the plain one, raw plus kept",
                    "URL=http://x/?q=a+b\r\n[InternetShortcut.W]\r\nURL=http://x/?q=a+b\r\n",
                    "http://x/?q=a+b"},
        AddressCase{"wide value differing from the plain one by an escaped plus",
                    "URL=http://x/?q=a+b\r\n[InternetShortcut.W]\r\nURL=http://x/?q=a+-b\r\n",
                    "http://x/?q=a+b"},
        AddressCase{"wide section alone", "[InternetShortcut.W]\r\nURL=http://a/+AOk-\r\n",
                    SystemAddress("http://a/\xC3\xA9")},
        AddressCase{"URL of another section", "URL=http://a/\r\n[InternetShortcut.A]\r\nURL=http://b/\r\n",
                    "http://a/"},
        AddressCase{"brackets in values before the wide section",
                    "URL=http://a/[1]\r\nIconFile=C:\\[x].ico\r\n[InternetShortcut.W]\r\nURL=+AOk-\r\n",
                    SystemAddress("\xC3\xA9")},
        AddressCase{"a value that reads like the wide section's header",
                    "URL=http://a/\r\nX=[InternetShortcut.W]\r\nURL=http://b/\r\n", "http://a/"},
        // The usual start, then whatever may follow it.
        AddressCase{"usual start, value trimmed and ending at a NUL",
                    std::string("[InternetShortcut]\r\nURL=  http://a/ \0b\r\nURL=http://b/\r\n", 55),
                    "http://a/"},
        AddressCase{"usual start, wide section after other sections",
                    "[InternetShortcut]\r\nURL=http://a/?\r\nX=[y]\r\n[Other]\r\nURL=http://b/\r\n"
                    "[InternetShortcut.W]\r\nURL=+AOk-\r\n",
                    SystemAddress("\xC3\xA9")},
        AddressCase{"usual start, empty value, then the wide section",
                    "[InternetShortcut]\r\nURL=\r\n[InternetShortcut.W]\nURL=+AOk-",
                    SystemAddress("\xC3\xA9")},
        AddressCase{"usual start, nothing after the value", "[InternetShortcut]\r\nURL=http://a/",
                    "http://a/"},
        AddressCase{"usual start, a lone carriage return and a bracket on the next line",
                    "[InternetShortcut]\r\nURL=http://a/\r[InternetShortcut.W]\rURL=+AOk-\r",
                    SystemAddress("\xC3\xA9")},
        // The usual start after a section that holds only the page's BASEURL.
        AddressCase{"BASEURL section, then the wide section",
                    "[DEFAULT]\r\nBASEURL=http://b/\r\n[InternetShortcut]\r\nURL=http://a/?\r\n"
                    "[InternetShortcut.W]\r\nURL=+AOk-\r\n",
                    SystemAddress("\xC3\xA9")},
        AddressCase{
            "BASEURL section holding a URL line too",
            "[DEFAULT]\r\nBASEURL=http://b/\r\nURL=http://d/\r\n[InternetShortcut]\r\nURL=http://a/\r\n",
            "http://d/"},
        AddressCase{"BASEURL section ending in a lone line feed",
                    "[DEFAULT]\r\nBASEURL=http://b/\n[InternetShortcut]\r\nURL=http://a/\r\n", "http://a/"},
        AddressCase{"BASEURL section and nothing after it", "[DEFAULT]\r\nBASEURL=http://b/", ""},
        AddressCase{"BASEURL section, value ending at a NUL",
                    std::string("[DEFAULT]\r\nBASEURL=x\r\n[InternetShortcut]\r\nURL=http://a/\0b\r\n", 59),
                    "http://a/"},
        AddressCase{"wide section header with spaces around, after lone line feeds",
                    "URL=http://a/?\nIconIndex=0\n  [InternetShortcut.W]  \nURL=+AOk-\n",
                    SystemAddress("\xC3\xA9")}),
    [](const ::testing::TestParamInfo<AddressCase>& test) {
      // Turns each `what` into a test name by replacing every byte that is not a letter or digit
      // with '_'. "BASEURL before URL" becomes "BASEURL_before_URL". The cast keeps isalnum
      // defined for bytes above 127.
      std::string name = test.param.what;
      for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

// A sample file's name under the fixtures' shortcuts folder and the address it must give.
struct SampleCase {
  const char* file;
  std::string address;
};

class ReadsSample : public ::testing::TestWithParam<SampleCase> {};

TEST_P(ReadsSample, AsTheSystemWroteIt) {
  FakePlatform platform;
  // LINKMERE_FIXTURES is a macro naming the fixtures folder.
  const std::string path = std::string(LINKMERE_FIXTURES) + "/shortcuts/" + GetParam().file;
  EXPECT_EQ(ReadShortcut(platform, path, AllTypes()), GetParam().address);
}

INSTANTIATE_TEST_SUITE_P(
    Samples, ReadsSample,
    ::testing::Values(
        SampleCase{"ie-classic.url", "http://www.example.com/"},
        SampleCase{"property-section-first.url", "https://docs.example.org/guide?page=2&lang=en"},
        SampleCase{"unicode-address.url",
                   SystemAddress("http://www.example.com/\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E")},
        SampleCase{"linux-line-ends.url", "https://lf.example.net/notes"},
        SampleCase{"utf8-bom.url", "ftp://files.example.net/pub/"},
        SampleCase{"lower-case-key.url", "mailto:someone@example.org"}, SampleCase{"empty-address.url", ""}));

// `text` in UTF-16 with its byte-order mark, as Windows PowerShell writes text files.
std::string Utf16File(std::u16string_view text, Utf16ByteOrder order) {
  // The mark is FF FE for little-endian and FE FF for big-endian. Each unit is split into its low
  // and high byte, low first for little-endian: 'U' (0x0055) becomes 55 00, or 00 55 big-endian. A
  // surrogate pair is already two units in a u16string, so each is written as any other unit.
  std::string bytes = order == Utf16ByteOrder::LittleEndian ? "\xFF\xFE" : "\xFE\xFF";
  for (const char16_t unit : text) {
    const char low = static_cast<char>(unit & 0xFF);
    const char high = static_cast<char>(unit >> 8);
    bytes.push_back(order == Utf16ByteOrder::LittleEndian ? low : high);
    bytes.push_back(order == Utf16ByteOrder::LittleEndian ? high : low);
  }
  return bytes;
}

// Each text also holds the wide section's cases, so decoding the UTF-16 comes before looking for
// the key, and a NUL unit still ends the value.
TEST(ReadShortcut, ReadsUtf16FilesInEitherByteOrder) {
  const struct {
    const char* what;
    std::u16string text;
    std::string address;
  } cases[] = {
      {"ASCII", u"[InternetShortcut]\r\nURL=http://a/\r\nIconIndex=0\r\n", "http://a/"},
      {"beyond ASCII, a surrogate pair among them", u"URL=http://a/caf\u00E9/\U0001F600\r\n",
       SystemAddress("http://a/caf\xC3\xA9/\xF0\x9F\x98\x80")},
      {"a lone surrogate", u"URL=http://a/\xD800x\r\n", SystemAddress("http://a/\xEF\xBF\xBDx")},
      {"a NUL", std::u16string(u"URL=http://a/\0x\r\n", 17), "http://a/"},
      {"the wide section", u"URL=http://a/?\r\n[InternetShortcut.W]\r\nURL=http://a/+AOk-\r\n",
       SystemAddress("http://a/\xC3\xA9")},
  };
  TempFolder folder;
  FakePlatform platform;
  for (const auto& c : cases) {
    for (const Utf16ByteOrder order : {Utf16ByteOrder::LittleEndian, Utf16ByteOrder::BigEndian}) {
      // Every case ends its text in CR LF, so dropping the last byte cuts only the final line
      // feed, after the address's line has ended; the address must not change.
      std::string bytes = Utf16File(c.text, order);
      // The same wide.url is rewritten for each case and order; WriteFile gives back its path.
      const std::string path = folder.WriteFile("wide.url", bytes);
      EXPECT_EQ(ReadShortcut(platform, path, AllTypes()), c.address)
          << c.what << (order == Utf16ByteOrder::BigEndian ? ", big-endian" : ", little-endian");
      // With an odd last byte, as a file cut short has.
      bytes.pop_back();
      EXPECT_EQ(ReadShortcut(platform, folder.WriteFile("wide.url", bytes), AllTypes()), c.address) << c.what;
    }
  }
}

// Only the scheme decides the type, compared without regard to ASCII case. An empty scheme
// (":http"), no colon ("https"), a leading space or a longer scheme ("httpsx") all give Others.
TEST(ClassifyAddress, ByTheTextBeforeTheFirstColon) {
  const struct {
    const char* address;
    LinkType type;
  } cases[] = {
      {"http://a/", LinkType::WebSites},
      {"HTTP://A/", LinkType::WebSites},
      {"Https://a/", LinkType::WebSites},
      {"ftp://a/", LinkType::FtpSites},
      {"FTP://a/", LinkType::FtpSites},
      {"file:///c:/x", LinkType::LocalFiles},
      {"File:x", LinkType::LocalFiles},
      {"mailto:a@b", LinkType::Others},
      {"news:comp.lang", LinkType::Others},
      {"no colon at all", LinkType::Others},
      {":http", LinkType::Others},
      {"httpx://a/", LinkType::Others},
      {"www.a.com/x:y", LinkType::Others},
      {" http://a/", LinkType::Others},
      {"httpsx://a/", LinkType::Others},
      {"https", LinkType::Others},
      // Shorter than eight bytes, and bytes that fold to a scheme's only as ASCII would not.
      {"ftp:", LinkType::FtpSites},
      {"HTTP:", LinkType::WebSites},
      {"ftp", LinkType::Others},
      {"", LinkType::Others},
      {"htt\xD0:", LinkType::Others},
      {"HTTP\x1A//a/", LinkType::Others},
  };
  // Each failure message prints the address tried.
  for (const auto& c : cases) EXPECT_EQ(ClassifyAddress(c.address), c.type) << c.address;
}

// A new type's schemes are found in any case, and never taken by another type.
TEST(ClassifyAddress, GivesEachTypeItsOwnSchemes) {
  for (const LinkTypeRow& row : LinkTypeRows) {
    for (const std::string_view scheme : row.schemes) {
      const std::string address = std::string(scheme) + "://a/";
      EXPECT_EQ(ClassifyAddress(address), row.type) << address;
      std::string upper = address;
      // The cast to unsigned char keeps toupper defined for every byte.
      for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      EXPECT_EQ(ClassifyAddress(upper), row.type) << upper;
    }
  }
}

// One type is included at a time, and four shortcuts are written, one per type. Only the matching
// one may keep its address. This relies on `addresses` following the order of the LinkType values.
TEST(ReadShortcut, KeepsOnlyIncludedTypes) {
  TempFolder folder;
  FakePlatform platform;
  const std::string addresses[] = {"http://web/", "ftp://ftp/", "file:///local", "mailto:other@x"};
  // `addresses` must have at least LinkTypeCount entries, since it is indexed by the loop.
  for (int type = 0; type < LinkTypeCount; ++type) {
    LinkTypeSet only;
    only[static_cast<LinkType>(type)] = true;
    for (int shortcut = 0; shortcut < LinkTypeCount; ++shortcut) {
      const std::string& address = addresses[shortcut];
      // Built by appending: GCC 12 at -O3 takes "s" + to_string(...) + ".url" for an
      // overlapping copy of an impossible size (a false -Wrestrict alarm).
      std::string name = "s";
      name += std::to_string(shortcut);
      name += ".url";
      // Names s0.url to s3.url, rewritten for each included type.
      const std::string path = folder.WriteShortcut(name, address);
      EXPECT_EQ(ReadShortcut(platform, path, only), type == shortcut ? address : "")
          << "type " << type << ", " << address;
    }
  }
}

// ReadShortcut gives no link for a file that cannot be read or is not there. ReadShortcutFile
// tells such a failure apart from a file that simply has no link.
TEST(ReadShortcut, UnreadableFileHasNoLink) {
  TempFolder folder;
  FakePlatform platform;
  const std::string path = folder.WriteShortcut("a.url", "http://a/");
  // Every ReadFileStart fails, whatever the file.
  platform.beforeFileOperation = [](const std::string& operation, const std::string& target) {
    if (operation == "ReadFileStart") FakePlatform::Fail("Permission denied", target);
  };
  EXPECT_EQ(ReadShortcut(platform, path, AllTypes()), "");
  // A missing file gives an empty address too.
  EXPECT_EQ(ReadShortcut(platform, folder / "missing.url", AllTypes()), "");

  // Told apart from a file with no link, for those who ask.
  EXPECT_EQ(ReadShortcutFile(platform, path, AllTypes()).failure, "Permission denied: " + path);
  // The hook is cleared so the next reads succeed.
  platform.beforeFileOperation = nullptr;
  // An address dropped because its type is not included is not a failure: `failure` stays empty.
  EXPECT_EQ(ReadShortcutFile(platform, folder.WriteShortcut("b.url", "mailto:x"), LinkTypeSet{}).failure,
            std::nullopt);
  EXPECT_EQ(ReadShortcutFile(platform, folder.WriteShortcut("c.url", "http://c/"), AllTypes()).address,
            "http://c/");
}

// A shortcut file larger than the limit: `size` bytes of zeros, sparse so
// that it takes next to no room on disk, with `pieces` written at their offsets.
std::string WriteLargeFile(const TempFolder& folder, std::size_t size,
                           const std::vector<std::pair<std::size_t, std::string>>& pieces) {
  // The file is created empty and then grown to `size` with zero bytes.
  const std::string path = folder.WriteFile("large.url", "");
  std::filesystem::resize_file(path, size);
  // Opening for both input and output keeps the zeros; output alone would truncate the file.
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  // Each piece overwrites zeros at its offset; pieces may leave gaps of zeros between them.
  for (const auto& [offset, bytes] : pieces) {
    file.seekp(static_cast<std::streamoff>(offset));
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  // Checked once, after every write.
  EXPECT_TRUE(file.good()) << path;
  return path;
}

TEST(ReadShortcut, ReadsALargeFileOnlyUpToTheLimit) {
  constexpr std::size_t limit = ShortcutReadLimit;
  const std::string start = "[InternetShortcut]\r\n";
  const struct {
    const char* what;
    std::size_t size;
    std::vector<std::pair<std::size_t, std::string>> pieces;
    std::string address;
  } cases[] = {
      {"address early", limit + 1000, {{0, start + "URL=http://a/\r\n"}}, "http://a/"},
      {"address running on past the limit", limit + 1000, {{0, start + "URL=http://a/"}}, ""},
      {"address ended by the last byte within the limit",
       limit + 1000,
       {{0, start}, {limit - 15, "\nURL=http://b/\r"}},
       "http://b/"},
      {"address ended by the first byte past the limit",
       limit + 1000,
       {{0, start}, {limit - 14, "\nURL=http://b/\r\n"}},
       ""},
      {"address up to the end of a file as long as the limit",
       limit,
       {{0, start}, {limit - 14, "\nURL=http://c/"}},
       "http://c/"},
      {"address past the limit", limit + 1000, {{0, start}, {limit + 10, "\r\nURL=http://late/\r\n"}}, ""},
      {"UTF-16 address ended within the limit",
       limit + 1000,
       {{0, Utf16File(u"URL=h:/\r\n", Utf16ByteOrder::LittleEndian)}},
       "h:/"},
      {"UTF-16 address running on past the limit",
       limit + 1000,
       {{0, Utf16File(u"URL=h:/", Utf16ByteOrder::LittleEndian)}},
       ""},
      {"wide address running on past the limit",
       limit + 1000,
       {{0, "URL=http://a/?\r\n[InternetShortcut.W]\r\nURL=http://a/+AOk-"}},
       "http://a/?"},
  };
  TempFolder folder;
  FakePlatform platform;
  // Each case writes the same large.url again at its own size.
  for (const auto& c : cases) {
    EXPECT_EQ(ReadShortcut(platform, WriteLargeFile(folder, c.size, c.pieces), AllTypes()), c.address)
        << c.what;
  }
}

}  // namespace
}  // namespace linkmere
