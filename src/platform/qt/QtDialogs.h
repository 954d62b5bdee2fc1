#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/Dialogs.h"
#include "platform/EventPump.h"

namespace linkmere {

// Message boxes and the prompt as Qt's dialogs, owned by the window once it exists.
class QtDialogs : public Dialogs {
 public:
  void SetParent(QWidget* parent) { parent_ = parent; }

  MessageAnswer MessageBox(const std::string& text, MessageIcon icon, MessageButtons buttons) override;
  std::string PromptText(const std::string& prompt) override;

 private:
  QPointer<QWidget> parent_;
};

// Qt's event loop.
class QtEventPump : public EventPump {
 public:
  void PumpEvents() override;
  [[noreturn]] void EndProgram() override;
};

}  // namespace linkmere
