#pragma once

#include <string>
#include <string_view>

namespace linkmere {

// Text from outside the program (names, addresses, the title) as the page's
// bytes hold it, by the rule of the system the page is made on
// (PageText_<system>.cpp). On Linux the page is always valid UTF-8, so that
// no browser guesses another character set for all of it from one odd name;
// text that is valid UTF-8 passes byte for byte.

// The text by the page's rule, not escaped: for the title, which never holds
// markup.
std::string PageText(std::string_view text);

// A name (a link's, a folder's, a frame's): by the page's rule, with "&",
// "<", ">" and the double quote as entities, so that it never becomes markup.
void AppendPageName(std::string& out, std::string_view name);

// `text` escaped as a name at `to`, when by the page's rule the page holds
// it byte for byte: its end, or nullptr for any other text. `to` has the
// room WriteEscapedMarkup needs. For text that is not all ASCII: ASCII,
// which every page holds, is written by WriteEscapedAscii.
char* WriteHeldAsItIs(char* to, std::string_view text);

// An address, as an attribute value or shown as text: escaped as a name, but
// bytes the page cannot hold are percent-encoded, which keeps them.
void AppendPageAddress(std::string& out, std::string_view address);

}  // namespace linkmere
