#pragma once

#include <string>
#include <string_view>

namespace linkmere {

// Every byte as "%" and two upper-case hex digits, as addresses keep bytes
// that a document cannot hold as they are.
void AppendPercentEncoded(std::string& out, std::string_view bytes);

}  // namespace linkmere
