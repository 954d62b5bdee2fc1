#pragma once

#include <string>
#include <string_view>

namespace linkmere {

// Text from outside the program as a bookmark file holds it: valid UTF-8,
// as the file declares, on one line, and never markup.

// A name (or the title) as element text: as shared/ForeignText.h has it
// (a byte that is not part of valid UTF-8, or a NUL, becomes U+FFFD); any
// other control character (CR, LF and TAB are legal in
// Linux file names) becomes a space; "&", "<", ">" and the double quote
// become entities, as browsers' own exports write them.
void AppendBookmarkName(std::string& out, std::string_view name);

// An address as an attribute value: as shared/ForeignText.h has it (it ends
// at a NUL, and bytes that are not part of valid UTF-8 are percent-encoded);
// control characters and the double quote are percent-encoded too (a browser's
// own export writes a double quote as %22); "&", "<" and ">" become entities.
// A backslash that would end the value is percent-encoded too, as one line
// by line reader takes a backslash before the closing quote for an escape.
void AppendBookmarkAddress(std::string& out, std::string_view address);

}  // namespace linkmere
