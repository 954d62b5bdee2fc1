#include "formats/PageText.h"
#include "shared/Text.h"

namespace linkmere {

// The page holds the system's own bytes, in its ANSI code page.
std::string PageText(std::string_view text) { return std::string(text); }

void AppendPageName(std::string& out, std::string_view name) { AppendEscapedMarkup(out, name); }

char* WriteHeldAsItIs(char* to, std::string_view text) { return WriteEscapedMarkup(to, text); }

void AppendPageAddress(std::string& out, std::string_view address) { AppendEscapedMarkup(out, address); }

}  // namespace linkmere
