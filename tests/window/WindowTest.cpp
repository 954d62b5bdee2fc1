#include "window/WindowTest.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/qt/QtText.h"
#include "support/WindowFavourites.h"

namespace linkmere::testing {

WindowTest::WindowTest() {
  favourites = MakeWindowFavourites(temp);
  pages = temp.MakeFolder("pages");

  platform.favouritesFolder = favourites;
  // A program built in the home folder: the default page goes beside it.
  platform.homeFolder = temp.Path();
  platform.programFolder = temp.MakeFolder("program");
  platform.store.SetStoreFolder(temp.MakeFolder("store"));
  // Closing the window in a test must not end the test program's event loop.
  QApplication::setQuitOnLastWindowClosed(false);
}

WindowTest::~WindowTest() {
  platform.onPump = nullptr;
  form.reset();
  EXPECT_TRUE(platform.dialogs.AllAnswered()) << "a scripted answer was never asked for";
}

MainForm& WindowTest::Start() {
  form = std::make_unique<MainForm>(platform);
  form->StartUp();
  form->show();
  form->activateWindow();
  if (!QTest::qWaitForWindowActive(form.get())) throw std::runtime_error("the window never became active");
  return *form;
}

MainForm& WindowTest::Restart() {
  form.reset();
  return Start();
}

void WindowTest::Click(const char* buttonName) const { Get<QPushButton>(buttonName).click(); }

void WindowTest::SetText(const char* boxName, const std::string& text) const {
  Get<QLineEdit>(boxName).setText(ToQt(text));
}

}  // namespace linkmere::testing
