#pragma once

#include <string>
#include <string_view>

namespace linkmere {

// Texts cross into Windows in UTF-16 through the wide ("W") functions and
// come back as UTF-8, the core's text. A text that is not UTF-8 is the ANSI
// code page's: the bytes of a shortcut's URL= line, or of a control read
// through the ANSI functions.
std::wstring WideText(std::string_view text);
// Unpaired surrogates (possible in a file name) become U+FFFD.
std::string Utf8Text(std::wstring_view wide);

// A path for the wide file functions: an absolute path too long for the
// classic limit in its "\\?\" form (normalised first, as that form takes the
// rest literally); any other path as it is.
std::wstring SystemPath(std::string_view path);

}  // namespace linkmere
