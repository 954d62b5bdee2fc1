#pragma once

#include <QPointer>
#include <QWidget>
#include <chrono>
#include <memory>

#include "platform/native/NativePlatform.h"

class QSettings;

namespace linkmere {

// The platform of the running program: the system's own operations, plus
// Qt's dialogs and event pump, the per-user settings store (QSettings, native
// format, organisation "Linkmere" with no application part: on Linux the file
// Linkmere.conf in the user's configuration folder, on Windows the registry
// key HKEY_CURRENT_USER\Software\Linkmere) and the user's default program for
// documents and web addresses.
class DesktopPlatform : public NativePlatform {
 public:
  DesktopPlatform();
  ~DesktopPlatform() override;

  // The window that owns message boxes and prompts (none before it exists).
  void SetDialogParent(QWidget* parent) { dialogParent_ = parent; }
  QWidget* DialogParent() const { return dialogParent_; }

  // Keeps the settings in "<app>.conf" in this folder instead of the user's
  // own store (for tests).
  void SetStoreFolder(std::string folder) { storeFolder_ = std::move(folder); }

  // How long a started default program may still fail; one still running
  // after that has succeeded. Five seconds unless set.
  void SetOpenerGracePeriod(std::chrono::milliseconds period) { openerGracePeriod_ = period; }
  // Default programs started and not yet ended, and those of them whose
  // grace period is not over yet.
  int OpenersRunning() const;
  int OpenersAwaitingVerdict() const;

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
  // The default programs started. Each system's DefaultProgram_<system>.cpp
  // defines it, with the constructor, the destructor, OpenersRunning,
  // OpenersAwaitingVerdict and OpenWithDefaultProgram.
  struct Openers;

  // The store of `app`, read; throws when it cannot be read, so that a
  // store we could not read is never written over.
  std::unique_ptr<QSettings> OpenReadableStore(const std::string& app) const;

  QPointer<QWidget> dialogParent_;
  std::string storeFolder_;
  std::chrono::milliseconds openerGracePeriod_{5000};
  std::unique_ptr<Openers> openers_;
};

}  // namespace linkmere
