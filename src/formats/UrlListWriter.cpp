/*
 * Writes each address as one line, copying its UTF-8 sequences and percent-escaping control
 * characters and spaces; folders leave nothing in the list.
 */
#include "formats/UrlListWriter.h"

#include "shared/Text.h"
#include "shared/Utf8.h"

namespace linkmere {

void UrlListWriter::AddLink(std::string_view, std::string_view address, std::optional<UnixSeconds>) {
  const std::string utf8 = Address(address);
  std::string_view rest = utf8;
  while (!rest.empty()) {
    const Utf8Step step = NextUtf8Step(rest);
    const std::string_view bytes = rest.substr(0, step.length);
    rest.remove_prefix(step.length);
    // Whole sequences are tested, so a multi-byte character is escaped or copied as one unit.
    if (IsControlCharacter(*step.character) || bytes == " ") {
      AppendPercentEscaped(body_, bytes);
    } else {
      body_ += bytes;
    }
  }
  body_ += '\n';
}

// The list is the body as written, with an empty head and foot.
TextPieces UrlListWriter::Finish(std::string_view, const Moment&) { return TakeDocument({}, {}); }

}  // namespace linkmere
