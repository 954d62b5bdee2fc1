#pragma once

#include <memory>

#include "platform/PageOutput.h"

namespace linkmere {

// The page file through the system's own calls, one file per system
// (NativeOutput_<system>.cpp).
class NativeOutput : public PageOutput {
 public:
  NativeOutput();
  ~NativeOutput() override;
  NativeOutput(const NativeOutput&) = delete;
  NativeOutput& operator=(const NativeOutput&) = delete;

  void OpenOutput(const std::string& path) override;
  void WriteOutput(std::string_view text) override;
  void CloseOutput() override;
  void ReplaceWithOutput() override;
  void DiscardOutput() noexcept override;

 private:
  struct Output;  // the temporary page file, per system
  std::unique_ptr<Output> output_;
};

}  // namespace linkmere
