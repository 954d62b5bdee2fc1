/*
 * Percent-encodes every byte by passing each one to the single-byte escape.
 */
#include "shared/PercentEncoding.h"

#include "shared/Text.h"

namespace linkmere {

void AppendPercentEncoded(std::string& out, std::string_view bytes) {
  for (const char byte : bytes) AppendPercentEscaped(out, byte);
}

}  // namespace linkmere
