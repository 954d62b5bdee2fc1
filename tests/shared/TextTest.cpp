#include <gtest/gtest.h>

#include <optional>
#include <string>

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
  // Specials at either end and side by side; bytes above 127 pass as they are.
  EXPECT_EQ(EscapeMarkup("<<&\xC3\xA9\xFF>"), "&lt;&lt;&amp;\xC3\xA9\xFF&gt;");
  EXPECT_EQ(EscapeMarkup(std::string_view("a\0<", 3)), std::string("a\0&lt;", 6));
  EXPECT_EQ(EscapeMarkup(""), "");
  // Long texts pass over 16 bytes at a time: a special byte in every place
  // of such a stretch, and in the short tail after it.
  const std::string plain(37, 'x');
  for (std::size_t at = 0; at < plain.size(); ++at) {
    std::string text = plain;
    text[at] = '"';
    const std::string expected = plain.substr(0, at) + "&quot;" + plain.substr(at + 1);
    EXPECT_EQ(EscapeMarkup(text), expected) << at;
  }
  EXPECT_EQ(EscapeAmpersands("R&D <b>"), "R&amp;D <b>");
}

// What a writer of escaped text wrote, or nothing when it refused the text.
std::optional<std::string> Written(char* (*write)(char*, std::string_view), std::string_view text) {
  std::string room(EscapedMarkupRoom(text.size()), '?');
  const char* const end = write(room.data(), text);
  if (end == nullptr) return std::nullopt;
  return std::string(room.c_str(), end);
}

// What a writer that refuses any byte from 128 on alone writes of ASCII
// texts, and that it refuses such a byte.
void WritesAsItAppends(char* (*refusing)(char*, std::string_view)) {
  const std::string plain(37, 'x');
  for (std::size_t at = 0; at < plain.size(); ++at) {
    for (const char special : {'&', '<', '>', '"'}) {
      std::string text = plain;
      text[at] = special;
      EXPECT_EQ(Written(refusing, text), EscapeMarkup(text)) << at;
      EXPECT_EQ(Written(WriteEscapedMarkup, text), EscapeMarkup(text)) << at;
      text[at] = '\xC3';  // no ASCII, wherever it lies
      EXPECT_EQ(Written(refusing, text), std::nullopt) << at;
      EXPECT_EQ(Written(WriteEscapedMarkup, text), EscapeMarkup(text)) << at;
    }
  }
  // Texts of every length up to past two stretches of 16, two specials in
  // any two places: in a short text, in a tail, and across a stretch's end.
  for (std::size_t length = 1; length <= 40; ++length) {
    for (std::size_t first = 0; first < length; ++first) {
      for (std::size_t second = first; second < length; ++second) {
        std::string text;
        for (std::size_t i = 0; i < length; ++i) text += static_cast<char>('a' + i % 26);
        text[first] = '<';
        text[second] = '&';
        ASSERT_EQ(Written(refusing, text), EscapeMarkup(text)) << length << " " << first << " " << second;
        ASSERT_EQ(Written(WriteEscapedMarkup, text), EscapeMarkup(text))
            << length << " " << first << " " << second;
      }
    }
  }
  EXPECT_EQ(Written(refusing, "&&\"\"<>"), "&amp;&amp;&quot;&quot;&lt;&gt;");  // the most room
  EXPECT_EQ(Written(WriteEscapedMarkup, "\xFF<\xFF"), "\xFF&lt;\xFF");
  EXPECT_EQ(Written(refusing, "<\xFF"), std::nullopt);
  EXPECT_EQ(Written(refusing, std::string_view("a\0<", 3)), std::string("a\0&lt;", 6));
  EXPECT_EQ(Written(refusing, ""), "");
}

// Each writes what AppendEscapedMarkup appends; only the ASCII and UTF-8 ones refuse.
TEST(Text, WritesEscapedTextAsItAppends) {
  for (const auto refusing : {WriteEscapedAscii, WriteEscapedUtf8}) WritesAsItAppends(refusing);
}

// Characters of two, three and four bytes in every place of a text longer
// than 16, across the end of a stretch of 16 too, pass whole; ill-formed
// bytes there are refused.
TEST(Text, WritesWellFormedUtf8AsItIs) {
  const std::string plain(37, 'x');
  for (std::size_t at = 0; at < plain.size(); ++at) {
    for (const std::string_view character : {"\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"}) {
      const std::string text = plain.substr(0, at) + std::string(character) + "&" + plain.substr(at);
      EXPECT_EQ(Written(WriteEscapedUtf8, text), EscapeMarkup(text)) << at << " " << character.size();
      EXPECT_EQ(Written(WriteEscapedAscii, text), std::nullopt) << at << " " << character.size();
    }
    for (const std::string_view illFormed : {"\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82"}) {
      EXPECT_EQ(Written(WriteEscapedUtf8, plain.substr(0, at) + std::string(illFormed) + plain.substr(at)),
                std::nullopt)
          << at << " " << illFormed.size();
      EXPECT_EQ(Written(WriteEscapedUtf8, plain.substr(0, at) + std::string(illFormed)), std::nullopt) << at;
    }
  }
}

// Each of the 256 byte values, in a short text and in a long one: only the
// four specials become entities, and a byte from 128 on, alone, is refused
// as no UTF-8. The bytes are told apart in groups, not one by one, and a
// neighbour of a special must not pass for one.
TEST(Text, EscapesEachByteValueAsItIs) {
  for (int value = 0; value < 256; ++value) {
    const char byte = static_cast<char>(value);
    const std::string_view entity = byte == '&'   ? "&amp;"
                                    : byte == '<' ? "&lt;"
                                    : byte == '>' ? "&gt;"
                                    : byte == '"' ? "&quot;"
                                                  : "";
    const std::string escaped = entity.empty() ? std::string(1, byte) : std::string(entity);
    for (const std::size_t aroundLength : {2u, 20u}) {
      const std::string around(aroundLength, 'x');
      const std::string text = around + byte + around;
      const std::string expected = around + escaped + around;
      EXPECT_EQ(EscapeMarkup(text), expected) << value;
      EXPECT_EQ(Written(WriteEscapedMarkup, text), expected) << value;
      for (const auto refusing : {WriteEscapedAscii, WriteEscapedUtf8}) {
        EXPECT_EQ(Written(refusing, text), value < 128 ? std::optional(expected) : std::nullopt) << value;
      }
    }
  }
}

TEST(Text, JoinsPathsWithOneSeparator) {
  EXPECT_EQ(JoinPath(NativePath("/home/ann"), "News"), NativePath("/home/ann/News"));
  EXPECT_EQ(JoinPath(NativePath("/"), "News"), NativePath("/News"));
  EXPECT_EQ(JoinPath("", "News"), NativePath("/News"));
  EXPECT_EQ(LastPathComponent(NativePath("/home/ann/News")), "News");
  EXPECT_EQ(LastPathComponent("News"), "News");
}

// Joined in place, and taken off again by resizing.
TEST(Text, AppendsANameToAPathInPlace) {
  const struct {
    std::string folder;
    std::string_view name;
    std::string joined;
  } cases[] = {
      {NativePath("/home/ann"), "News", NativePath("/home/ann/News")},
      {NativePath("/home/ann/"), "News", NativePath("/home/ann/News")},
      {"", "News", NativePath("/News")},
      {NativePath("/home/ann"), "", NativePath("/home/ann/")},
  };
  for (const auto& c : cases) {
    std::string path = c.folder;
    AppendToPath(path, c.name);
    EXPECT_EQ(path, c.joined);
    path.resize(c.folder.size());
    EXPECT_EQ(path, c.folder);
  }
}

TEST(AppIdentity, NamesTheVersion) {
  EXPECT_EQ(AppTitleWithVersion(),
            std::string(AppTitle) + " " + std::to_string(VersionMajor) + "." + std::to_string(VersionMinor));
}

}  // namespace
}  // namespace linkmere
