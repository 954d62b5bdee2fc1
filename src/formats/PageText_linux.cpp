/*
 * Applies the shared UTF-8 rules for names and addresses on Linux, then escapes markup; the title
 * is converted but left unescaped.
 */
#include "formats/PageText.h"
#include "shared/ForeignText.h"
#include "shared/Text.h"

namespace linkmere {

std::string PageText(std::string_view text) { return NameText(text); }

void AppendPageName(std::string& out, std::string_view name) { AppendEscapedMarkup(out, NameText(name)); }

char* WriteHeldAsItIs(char* to, std::string_view text) { return WriteEscapedUtf8(to, text); }

void AppendPageAddress(std::string& out, std::string_view address) {
  AppendEscapedMarkup(out, AddressText(address));
}

}  // namespace linkmere
