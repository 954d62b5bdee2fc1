#pragma once

#include <string>

#include "platform/Clock.h"

namespace linkmere::testing {

// Sets when the file or folder was last modified: a checkout does not keep
// the times, so a test that needs them sets them itself. Throws when the
// system refuses.
void SetModificationTime(const std::string& path, UnixSeconds modified);

}  // namespace linkmere::testing
