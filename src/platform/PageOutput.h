#pragma once

#include <string>
#include <string_view>

#include "platform/PlatformError.h"

namespace linkmere {

// The page file. The page is written to a new temporary file in the target's
// folder; the target itself is touched only by ReplaceWithOutput, which
// renames the complete file over it. One output at a time; each step can
// fail on its own (PlatformError).
class PageOutput {
 public:
  virtual ~PageOutput() = default;

  virtual void OpenOutput(const std::string& path) = 0;
  virtual void WriteOutput(std::string_view text) = 0;
  // Flushes the data to disk and closes the temporary file.
  virtual void CloseOutput() = 0;
  virtual void ReplaceWithOutput() = 0;
  // Closes the temporary file if it is open and removes it if it still exists. Never throws.
  virtual void DiscardOutput() noexcept = 0;
};

}  // namespace linkmere
