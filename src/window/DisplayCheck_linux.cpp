#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "window/DisplayCheck.h"

namespace linkmere {

namespace {

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

// Nothing chooses a platform and no display is named, so the toolkit's
// default, the X display, cannot be opened.
bool NoDisplayNamed() { return !IsSet("QT_QPA_PLATFORM") && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY"); }

[[noreturn]] void EndForNoDisplay() {
  std::fprintf(stderr, "%s\n", NoDisplayMessage);
  std::fflush(stderr);
  std::_Exit(1);
}

// A message of the toolkit's, kept with its own copies of the context's
// texts, which may be null.
struct HeldMessage {
  QtMsgType type;
  std::optional<std::string> file;
  int line;
  std::optional<std::string> function;
  std::optional<std::string> category;
  QString text;
};

std::optional<std::string> Copy(const char* text) {
  if (text == nullptr) return std::nullopt;
  return std::string(text);
}

const char* Pointer(const std::optional<std::string>& text) { return text ? text->c_str() : nullptr; }

std::mutex heldGuard;
std::vector<HeldMessage> held;

// While the application object is made, a fatal message means the platform
// (the display) could not be opened. Other messages are held back: if it
// fails they are only the steps that led there; if not, they are passed on.
void HoldOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) EndForNoDisplay();
  const std::lock_guard lock(heldGuard);
  held.push_back(
      {type, Copy(context.file), context.line, Copy(context.function), Copy(context.category), text});
}

void PassOnHeldMessages() {
  const std::lock_guard lock(heldGuard);
  for (const HeldMessage& message : held) {
    const QMessageLogContext context(Pointer(message.file), message.line, Pointer(message.function),
                                     Pointer(message.category));
    qt_message_output(message.type, context, message.text);
  }
  held.clear();
}

}  // namespace

std::unique_ptr<QApplication> OpenApplication(int& argc, char** argv) {
  if (NoDisplayNamed()) EndForNoDisplay();
  const QtMessageHandler previous = qInstallMessageHandler(HoldOrEnd);
  auto application = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(previous);
  PassOnHeldMessages();
  return application;
}

}  // namespace linkmere
