/*
 * NativePlatform with its non-system operations stubbed out, for testing the native file and
 * output code. Setting reads return the given fallback, and writes and deletes do nothing. A
 * message box answers Cancel, a prompt returns empty text, and opening a program or pumping events
 * does nothing. Ending the program aborts at once, which keeps the [[noreturn]] promise.
 */
#pragma once

#include <cstdlib>

#include "platform/native/NativePlatform.h"

namespace linkmere::testing {

// The system's own operations and nothing else: what NativePlatform leaves
// to Qt does nothing here.
class NativeOnlyPlatform : public NativePlatform {
 public:
  std::string StoreGet(const std::string&, const std::string&, const std::string&,
                       const std::string& fallback) override {
    return fallback;
  }
  void StorePut(const std::string&, const std::string&, const std::string&, const std::string&) override {}
  void StoreDeleteSection(const std::string&, const std::string&) override {}
  void OpenWithDefaultProgram(const std::string&, std::function<void()>) override {}
  MessageAnswer MessageBox(const std::string&, MessageIcon, MessageButtons) override {
    return MessageAnswer::Cancel;
  }
  std::string PromptText(const std::string&) override { return {}; }
  void PumpEvents() override {}
  [[noreturn]] void EndProgram() override { std::abort(); }
};

}  // namespace linkmere::testing
