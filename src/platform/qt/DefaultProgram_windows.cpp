#include "platform/native/ShellOpen_windows.h"
#include "platform/qt/DesktopPlatform.h"

namespace linkmere {

// The shell answers at once whether the default program could be started,
// so nothing is left to watch.
struct DesktopPlatform::Openers {};

DesktopPlatform::DesktopPlatform() : openers_(std::make_unique<Openers>()) {}

DesktopPlatform::~DesktopPlatform() = default;

int DesktopPlatform::OpenersRunning() const { return 0; }

int DesktopPlatform::OpenersAwaitingVerdict() const { return 0; }

void DesktopPlatform::OpenWithDefaultProgram(const std::string& target, std::function<void()> onFailure) {
  QWidget* owner = DialogParent();
  const bool opened =
      ShellOpenDocument(target, owner != nullptr ? reinterpret_cast<void*>(owner->winId()) : nullptr);
  if (!opened && onFailure) onFailure();
}

}  // namespace linkmere
