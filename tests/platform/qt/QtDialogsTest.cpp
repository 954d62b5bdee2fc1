/*
 * Checks that the Qt dialogs platform shows its message boxes and text prompts as modal Qt dialogs
 * and returns what the user chose. Each test arms WhenModalShows before the blocking call. The
 * polling callback then runs inside the dialog's own event loop, checks the dialog's title, text,
 * icon, buttons and parent, and closes it by a click, a key or accept/reject. Once the dialog
 * closes, the blocking call returns and its answer is compared.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <optional>

#include "platform/qt/ModalDialogs.h"
#include "platform/qt/QtDialogs.h"

namespace linkmere {
namespace {

using testing::WhenModalShows;

// Each case gives the platform's icon and buttons, the Qt icon, buttons and default button
// expected, and what closes the box. An empty `press` sends Esc, and these cases show what Esc
// yields: Ok for an Ok box, No for YesNo and Cancel for RetryCancel, never the default button.
TEST(DesktopMessageBox, ShowsTheTextAsItIsAndReturnsTheButtonPressed) {
  const struct {
    MessageIcon icon;
    MessageButtons buttons;
    std::optional<QMessageBox::StandardButton> press;  // none: the Esc key
    QMessageBox::Icon shownIcon;
    QMessageBox::StandardButtons shownButtons;
    QMessageBox::StandardButton defaultButton;
    MessageAnswer answer;
  } cases[] = {
      {MessageIcon::Exclamation, MessageButtons::Ok, QMessageBox::Ok, QMessageBox::Warning, QMessageBox::Ok,
       QMessageBox::Ok, MessageAnswer::Ok},
      {MessageIcon::Information, MessageButtons::Ok, std::nullopt, QMessageBox::Information, QMessageBox::Ok,
       QMessageBox::Ok, MessageAnswer::Ok},
      {MessageIcon::Question, MessageButtons::YesNo, QMessageBox::Yes, QMessageBox::Question,
       QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, MessageAnswer::Yes},
      {MessageIcon::Question, MessageButtons::YesNo, QMessageBox::No, QMessageBox::Question,
       QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, MessageAnswer::No},
      {MessageIcon::Question, MessageButtons::YesNo, std::nullopt, QMessageBox::Question,
       QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, MessageAnswer::No},
      {MessageIcon::Exclamation, MessageButtons::RetryCancel, QMessageBox::Retry, QMessageBox::Warning,
       QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry, MessageAnswer::Retry},
      {MessageIcon::Critical, MessageButtons::RetryCancel, std::nullopt, QMessageBox::Critical,
       QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry, MessageAnswer::Cancel},
  };
  // The box must take `window` as its parent, because SetParent was given it.
  QWidget window;
  QtDialogs platform;
  platform.SetParent(&window);
  // The text holds markup and a byte that is not valid UTF-8.
  const std::string text = "Cannot read <b>News</b> & caf\xe9";
  for (const auto& c : cases) {
    bool shown = false;
    // `shown` fails the case if the callback never ran, since the expectations inside it would
    // then be silently skipped.
    WhenModalShows<QMessageBox>([&](QMessageBox* box) {
      shown = true;
      EXPECT_EQ(box->windowTitle(), "Linkmere");
      // The markup is shown literally, because the format is plain text. The invalid byte comes
      // back as U+FFFD.
      EXPECT_EQ(box->text(), QString::fromUtf8("Cannot read <b>News</b> & caf\uFFFD"));
      EXPECT_EQ(box->textFormat(), Qt::PlainText);
      EXPECT_EQ(box->icon(), c.shownIcon);
      EXPECT_EQ(box->standardButtons(), c.shownButtons);
      // defaultButton() returns a QPushButton*, so it is cast to the QAbstractButton* type that
      // button() returns before comparing.
      EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(c.defaultButton));
      EXPECT_EQ(box->parentWidget(), &window);
      if (c.press) {
        box->button(*c.press)->click();
      } else {
        QTest::keyClick(box, Qt::Key_Escape);
      }
    });
    EXPECT_EQ(platform.MessageBox(text, c.icon, c.buttons), c.answer);
    EXPECT_TRUE(shown);
  }
}

TEST(DesktopPrompt, ReturnsTheTypedTextOrNothingWhenCancelled) {
  QtDialogs platform;
  WhenModalShows<QInputDialog>([](QInputDialog* prompt) {
    EXPECT_EQ(prompt->windowTitle(), "Linkmere");
    EXPECT_EQ(prompt->labelText(), "Where are the favourites?");
    // The prompt opens empty. The typed text has spaces at both ends and non-ASCII letters, and it
    // must come back untrimmed as UTF-8.
    EXPECT_EQ(prompt->textValue(), "");
    prompt->setTextValue(QString::fromUtf8(" /home/ann/Favoriten Ü "));
    prompt->accept();
  });
  EXPECT_EQ(platform.PromptText("Where are the favourites?"), " /home/ann/Favoriten Ü ");

  WhenModalShows<QInputDialog>([](QInputDialog* prompt) {
    prompt->setTextValue("typed, then cancelled");
    prompt->reject();
  });
  // A rejected prompt gives an empty string and drops the text that was typed.
  EXPECT_EQ(platform.PromptText("Where are the favourites?"), "");
}

}  // namespace
}  // namespace linkmere
