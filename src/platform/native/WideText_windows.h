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

// A path for the wide file functions, in the form that takes every name as
// it is ("\\?\" and the full path): a folder or a file that a listing gave
// is reached by the name it was listed with, even one that Windows would
// otherwise read as a device ("aux", "CON.url") or shorten ("Dot.", "Space
// "). "." and ".." are resolved; "/" separates as "\" does. A path in that
// form already, or one of a device ("\\.\NUL"), is taken as it is.
std::wstring SystemPath(std::string_view path);

// Whether the path holds a wildcard ("*" or "?") past its prefix, which no
// name of a file holds.
bool HasWildcards(std::string_view path);

}  // namespace linkmere
