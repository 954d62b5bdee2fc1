#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/native/NativePlatform.h"

namespace linkmere {

// The platform of the running program: the system's own operations, plus
// Qt's dialogs and event pump, the per-user settings store (QSettings, native
// format, organisation and application "Linkmere") and the user's default
// program for documents and web addresses.
class DesktopPlatform : public NativePlatform {
 public:
  DesktopPlatform() = default;

  // The window that owns message boxes and prompts (none before it exists).
  void SetDialogParent(QWidget* parent) { dialogParent_ = parent; }
  QWidget* DialogParent() const { return dialogParent_; }

  std::string StoreGet(const std::string& app, const std::string& section, const std::string& key,
                       const std::string& fallback) override;
  void StorePut(const std::string& app, const std::string& section, const std::string& key,
                const std::string& value) override;
  void StoreDeleteSection(const std::string& app, const std::string& section) override;

  void OpenWithDefaultProgram(const std::string& target, std::function<void()> onFailure) override;

  MessageAnswer MessageBox(const std::string& text, MessageIcon icon, MessageButtons buttons) override;
  std::string PromptText(const std::string& prompt) override;
  void PumpEvents() override;
  [[noreturn]] void EndProgram() override;

 private:
  QPointer<QWidget> dialogParent_;
};

}  // namespace linkmere
