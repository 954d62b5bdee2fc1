/*
 * Implements the program's message box and text prompt with Qt dialogs, and its event pump with
 * Qt's event loop. The program's icon and button choices are mapped to Qt's, and the button Qt
 * reports is mapped back to an answer. Each dialog runs modally through exec, parented to the
 * widget given to SetParent; QPointer turns that parent to null once the widget is destroyed.
 */
#include "platform/qt/QtDialogs.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

#include "platform/qt/QtText.h"
#include "shared/AppIdentity.h"

namespace linkmere {

namespace {

QMessageBox::Icon QtIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information:
      return QMessageBox::Information;
    case MessageIcon::Exclamation:
      return QMessageBox::Warning;
    case MessageIcon::Critical:
      return QMessageBox::Critical;
    case MessageIcon::Question:
      return QMessageBox::Question;
  }
  // Reached only for a value outside the enumerators; the box then shows no icon.
  return QMessageBox::NoIcon;
}

// The buttons, the first of which is the default.
struct QtButtons {
  QMessageBox::StandardButtons all;
  QMessageBox::StandardButton first;
  MessageAnswer whenClosed;  // the box closed without a button (Esc)
};

QtButtons ButtonsFor(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok:
      return {QMessageBox::Ok, QMessageBox::Ok, MessageAnswer::Ok};
    case MessageButtons::YesNo:
      // Esc answers No on a Yes/No box and Cancel on a Retry/Cancel box, never the default Yes or
      // Retry.
      return {QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, MessageAnswer::No};
    case MessageButtons::RetryCancel:
      return {QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry, MessageAnswer::Cancel};
  }
  return {QMessageBox::Ok, QMessageBox::Ok, MessageAnswer::Ok};
}

// exec returns the pressed standard button as an int; any other code falls to the close answer of
// the button set in use.
MessageAnswer AnswerFor(int pressed, MessageAnswer whenClosed) {
  switch (pressed) {
    case QMessageBox::Ok:
      return MessageAnswer::Ok;
    case QMessageBox::Yes:
      return MessageAnswer::Yes;
    case QMessageBox::No:
      return MessageAnswer::No;
    case QMessageBox::Retry:
      return MessageAnswer::Retry;
    case QMessageBox::Cancel:
      return MessageAnswer::Cancel;
    default:
      return whenClosed;
  }
}

}  // namespace

MessageAnswer QtDialogs::MessageBox(const std::string& text, MessageIcon icon, MessageButtons buttons) {
  const QtButtons qtButtons = ButtonsFor(buttons);
  QMessageBox box(QtIcon(icon), QString::fromUtf8(AppTitle), ToQt(text), qtButtons.all, parent_.data());
  // Messages quote names from outside the program: never read them as markup.
  box.setTextFormat(Qt::PlainText);
  // Enter presses the first button: Ok, Yes or Retry.
  box.setDefaultButton(qtButtons.first);
  return AnswerFor(box.exec(), qtButtons.whenClosed);
}

std::string QtDialogs::PromptText(const std::string& prompt) {
  QInputDialog dialog(parent_.data());
  dialog.setWindowTitle(QString::fromUtf8(AppTitle));
  dialog.setLabelText(ToQt(prompt));
  // A long question wraps instead of stretching the box across the screen,
  // and a path in it is never taken for markup.
  for (QLabel* label : dialog.findChildren<QLabel*>()) {
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
  }
  // A fixed minimum width gives the word-wrapped label room, so a long prompt grows downward.
  dialog.setMinimumWidth(440);
  // Cancelling or closing the dialog gives an empty string, the same result as accepting an empty
  // entry.
  if (dialog.exec() != QDialog::Accepted) return {};
  return ToStd(dialog.textValue());
}

// Handles the events already pending and returns; it does not wait for new ones.
void QtEventPump::PumpEvents() { QCoreApplication::processEvents(); }

void QtEventPump::EndProgram() {
  // _Exit runs no atexit handlers or static destructors, so the stdio buffers are flushed by hand
  // first; a null argument flushes every output stream.
  std::fflush(nullptr);
  std::_Exit(EXIT_SUCCESS);
}

}  // namespace linkmere
