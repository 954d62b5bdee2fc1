/*
 * Checks the main window: where its controls sit, their accessible names, the Tab order, and which
 * controls the editing and busy states enable or show. It then tests behaviour: the All and None
 * buttons, the frame box, Enter and Esc, the web label, the length limits, and saving every choice
 * on Exit, on the close box, at log-out and on a close during a run. Each test builds the window
 * with Start and finds controls by their object names. The run tests use the onPump hook to act
 * when the pump count reaches 1, in the middle of a run.
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSessionManager>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <cstddef>
#include <filesystem>

#include "shared/AppIdentity.h"
#include "shared/Text.h"
#include "window/WindowTest.h"

namespace linkmere::testing {
namespace {

using MainFormTest = WindowTest;

// Twips as the window's table gives them, 15 to a pixel.
QRect Twips(int left, int top, int width, int height) {
  // Division drops any remainder; every value used here divides by 15 evenly, so 4575 twips give
  // 305 pixels and 3255 give 217.
  return {left / 15, top / 15, width / 15, height / 15};
}

TEST_F(MainFormTest, WindowAndControlsSitWhereTheTableOfTwipsPutsThem) {
  Start();
  EXPECT_EQ(form->objectName(), "MainForm");
  EXPECT_EQ(form->windowTitle(), "Linkmere");
  // Equal minimum and maximum sizes keep the window at 512 by 351 pixels.
  EXPECT_EQ(form->size(), QSize(512, 351));
  EXPECT_EQ(form->minimumSize(), form->maximumSize());
  EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
  // Only checks that some icon is set.
  EXPECT_FALSE(form->windowIcon().pixmap(32, 32).isNull());

  EXPECT_EQ(Get<QGroupBox>("fraSource").geometry(), Twips(3000, 120, 4575, 2655));
  EXPECT_EQ(Get<QListWidget>("lstFolders").geometry(), Twips(240, 600, 3255, 1410));
  EXPECT_EQ(Get<QRadioButton>("optTarget(3)").geometry(), Twips(240, 1020, 1215, 255));
  EXPECT_EQ(Get<QLineEdit>("txtTitle").geometry(), Twips(1080, 720, 3255, 285));
  // Exit and Cancel share a place; only one of them is ever shown.
  EXPECT_EQ(Get<QPushButton>("cmdExit").geometry(), Twips(6720, 4800, 855, 375));
  // Cancel is 120 twips wider and starts 120 twips further left, so both buttons end at 7575
  // twips: 6720 + 855 and 6600 + 975.
  EXPECT_EQ(Get<QPushButton>("cmdCancel").geometry(), Twips(6600, 4800, 975, 375));
  EXPECT_EQ(Get<QPushButton>("cmdCreate").geometry(), Twips(3120, 4800, 3495, 375));
  // A right-aligned label sized to its text keeps its right edge next to its box.
  EXPECT_EQ(Get<QLabel>("lblFilename").geometry().right(), Twips(195, 390, 720, 195).right());
}

// The labels beside them are separate widgets, so screen readers need names.
TEST_F(MainFormTest, ControlsWithoutACaptionOfTheirOwnHaveAccessibleNames) {
  Start();
  const struct {
    const char* control;
    const char* name;
  } cases[] = {
      {"lstFolders", "Favourites folders to include"},
      {"txtFilename", "File name"},
      {"txtTitle", "Page title"},
      {"txtTargetFrame", "Frame name"},
  };
  // A failure prints the name of the control.
  for (const auto& c : cases) EXPECT_EQ(Get<QWidget>(c.control).accessibleName(), c.name) << c.control;
}

TEST_F(MainFormTest, TheFolderListHasTheFocusAndTabFollowsTheListedOrder) {
  Start();
  // Focus starts on the folder list.
  EXPECT_EQ(QApplication::focusWidget(), &Get<QListWidget>("lstFolders"));

  std::vector<QString> order;
  QWidget* widget = &Get<QListWidget>("lstFolders");
  // Twenty steps, one for each expected name; a widget that takes no Tab focus is passed over
  // before its name is taken.
  for (int i = 0; i < 20; ++i, widget = widget->nextInFocusChain()) {
    while (!(widget->focusPolicy() & Qt::TabFocus)) widget = widget->nextInFocusChain();
    order.push_back(widget->objectName());
  }
  EXPECT_EQ(order, (std::vector<QString>{"lstFolders",    "cmdSelect(0)",   "cmdSelect(1)", "chkRoot",
                                         "chkSubfolders", "chkType(0)",     "chkType(1)",   "chkType(2)",
                                         "chkType(3)",    "optTarget(0)",   "optTarget(1)", "optTarget(2)",
                                         "optTarget(3)",  "txtTargetFrame", "txtFilename",  "txtTitle",
                                         "chkShowURLs",   "cmdCreate",      "cmdExit",      "cmdCancel"}));
}

TEST_F(MainFormTest, EditingAndBusyStatesSwitchTheControls) {
  Start();
  const std::vector<const char*> inputs = {
      "fraSource",    "lblFolders",   "lstFolders",   "chkRoot",        "chkSubfolders",  "fraTypes",
      "chkType(0)",   "chkType(1)",   "chkType(2)",   "chkType(3)",     "fraTarget",      "optTarget(0)",
      "optTarget(1)", "optTarget(2)", "optTarget(3)", "txtTargetFrame", "fraDestination", "lblFilename",
      "txtFilename",  "lblTitle",     "txtTitle",     "chkShowURLs",    "cmdSelect(0)",   "cmdSelect(1)"};
  // Busy is tried first and editing second, so the checks also see the switch back.
  for (const bool editing : {false, true}) {
    SCOPED_TRACE(editing ? "editing" : "busy");
    form->Model().SetEditing(editing);
    for (const char* name : inputs) EXPECT_EQ(Get<QWidget>(name).isEnabled(), editing) << name;
    // Create and Exit show only while editing; Cancel and both progress labels only while busy.
    EXPECT_EQ(Get<QWidget>("cmdCreate").isVisible(), editing);
    EXPECT_EQ(Get<QWidget>("cmdExit").isVisible(), editing);
    EXPECT_EQ(Get<QWidget>("cmdCancel").isVisible(), !editing);
    EXPECT_EQ(Get<QWidget>("lblCreating").isVisible(), !editing);
    EXPECT_EQ(Get<QWidget>("lblCurFolder").isVisible(), !editing);
    // The web label stays usable in both states.
    EXPECT_TRUE(Get<QWidget>("lblWeb").isEnabled());
  }
}

TEST_F(MainFormTest, AllAndNoneTickAndUntickEveryFolder) {
  Start();
  auto& list = Get<QListWidget>("lstFolders");
  // One folder is unticked first, so All has something to change.
  list.item(1)->setCheckState(Qt::Unchecked);
  Click("cmdSelect(0)");
  for (int row = 0; row < list.count(); ++row) EXPECT_EQ(list.item(row)->checkState(), Qt::Checked);
  Click("cmdSelect(1)");
  for (int row = 0; row < list.count(); ++row) EXPECT_EQ(list.item(row)->checkState(), Qt::Unchecked);
}

TEST_F(MainFormTest, TypingOneCharacterIntoTheFrameBoxChoosesInTheFrame) {
  Start();
  ASSERT_TRUE(Get<QRadioButton>("optTarget(0)").isChecked());
  // A single character is enough to switch the choice.
  QTest::keyClicks(&Get<QLineEdit>("txtTargetFrame"), "x");
  EXPECT_TRUE(Get<QRadioButton>("optTarget(3)").isChecked());
  EXPECT_FALSE(Get<QRadioButton>("optTarget(0)").isChecked());
}

TEST_F(MainFormTest, EnterNeverPressesCreate) {
  Start();
  QSignalSpy created(&Get<QPushButton>("cmdCreate"), &QPushButton::clicked);
  // Return and Enter go to a text box, the list and a button in turn.
  for (const char* name : {"txtTitle", "lstFolders", "cmdExit"}) {
    Get<QWidget>(name).setFocus();
    QTest::keyClick(&Get<QWidget>(name), Qt::Key_Return);
    QTest::keyClick(&Get<QWidget>(name), Qt::Key_Enter);
  }
  EXPECT_EQ(created.count(), 0);
  EXPECT_TRUE(form->isVisible());
}

TEST_F(MainFormTest, TheWebLabelOpensTheProjectSite) {
  Start();
  auto& label = Get<QLabel>("lblWeb");
  EXPECT_EQ(label.text(), "Visit linkmere.example for other programs, games, screensavers and links");
  EXPECT_EQ(label.toolTip(), "Click here to visit linkmere.example");
  EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
  // A click inside the label opens the home page address and nothing else.
  QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(10, 5));
  EXPECT_EQ(platform.opened, (std::vector<std::string>{HomePageUrl}));
}

// Labels show "&" as itself and never read outside text as markup.
TEST_F(MainFormTest, ProgressTextShowsFolderNamesExactly) {
  Start();
  form->Model().SetEditing(false);
  form->Model().ShowCurrentFolder("R&D/<b>News</b>");
  const auto& label = Get<QLabel>("lblCurFolder");
  EXPECT_EQ(label.text(), "R&D/<b>News</b>");
  EXPECT_EQ(label.textFormat(), Qt::PlainText);
  // Without a buddy, an & in the text is never taken as a shortcut marker.
  EXPECT_EQ(label.buddy(), nullptr);
}

TEST_F(MainFormTest, TheLengthLimitBoundsTypingButNeverCutsTheProgramsOwnText) {
  // A stored title of 300 characters, at least as long as typing allows.
  platform.Put("Defaults", "Title", std::string(300, 't'));
  Start();
  auto& title = Get<QLineEdit>("txtTitle");
  EXPECT_EQ(title.text().size(), 300);  // loaded whole

  title.setFocus();
  // The cursor goes to the end, so the key would append.
  title.end(false);
  QTest::keyClicks(&title, "x");
  EXPECT_EQ(title.text(), QString(300, 't'));  // typing refused
  QTest::keyClick(&title, Qt::Key_Backspace);
  EXPECT_EQ(title.text().size(), 299);  // deleting works

  auto& fileName = Get<QLineEdit>("txtFilename");
  fileName.setText(QString(250, 'f'));
  fileName.setCursorPosition(100);
  // 250 characters leave room for 5 more, so only "01234" of the ten goes in, at position 100, and
  // the cursor ends at 105.
  fileName.insert("0123456789");  // as pasting does
  EXPECT_EQ(fileName.text(), QString(100, 'f') + "01234" + QString(150, 'f'));
  EXPECT_EQ(fileName.cursorPosition(), 105);
}

// Closing by Exit and by the window's close box keeps every choice.
TEST_F(MainFormTest, ClosingByExitOrByTheCloseBoxSavesEveryChoice) {
  for (const bool byCloseBox : {false, true}) {
    SCOPED_TRACE(byCloseBox ? "close box" : "Exit");
    Start();
    Get<QCheckBox>("chkRoot").setChecked(false);
    Get<QCheckBox>("chkType(0)").setChecked(false);
    Get<QCheckBox>("chkType(2)").setChecked(true);
    SetText("txtTargetFrame", "side");
    Get<QRadioButton>("optTarget(2)").setChecked(true);
    SetText("txtFilename", "  /srv/www/links.htm ");
    SetText("txtTitle", byCloseBox ? "Bookmarks" : "Tom & Jerry");
    Get<QCheckBox>("chkShowURLs").setChecked(true);
    Get<QListWidget>("lstFolders").item(2)->setCheckState(Qt::Unchecked);
    // The choices read before closing are what the restarted window must give back.
    PageOptions chosen = form->ReadChoices();
    chosen.fileName = "/srv/www/links.htm";  // stored as typed, read without the spaces at its ends

    if (byCloseBox) {
      // close() returns true when the window accepts the close.
      EXPECT_TRUE(form->windowHandle()->close());
    } else {
      Click("cmdExit");
    }
    EXPECT_FALSE(form->isVisible());

    Restart();
    EXPECT_EQ(form->ReadChoices(), chosen);
    // The store keeps the spaces typed around the file name.
    EXPECT_EQ(platform.store.StoreGet("Defaults", "File Name", ""), "  /srv/www/links.htm ");
  }
}

// A log-out ends the program without a close the user made.
TEST_F(MainFormTest, TheSessionManagersCommitRequestSavesEveryChoiceAndClosesTheWindow) {
  Start();
  SetText("txtTitle", "Saved at log-out");
  Get<QListWidget>("lstFolders").item(0)->setCheckState(Qt::Unchecked);
  // Only the toolkit makes a session manager; the window never looks at it.
  alignas(QSessionManager) std::byte manager[sizeof(QSessionManager)]{};
  // Emitting the signal directly runs the window's handler as a log-out would.
  Q_EMIT qGuiApp->commitDataRequest(*reinterpret_cast<QSessionManager*>(manager));

  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(platform.store.StoreGet("Defaults", "Title", ""), "Saved at log-out");
  // The first folder listed, Alpha, is stored as "n" once it is unticked.
  EXPECT_EQ(platform.store.StoreGet("Folders", "Alpha", ""), "n");
}

TEST_F(MainFormTest, EscDuringARunCancelsIt) {
  Start();
  SetText("txtFilename", pages + "/page.htm");
  // At the first pump Esc is posted rather than sent, so it reaches the window through the event
  // loop that the run pumps.
  platform.onPump = [&] {
    if (platform.pumps != 1) return;
    QWidget* focus = QApplication::focusWidget();
    // The key goes to the focused widget, or to the form when nothing has focus.
    QCoreApplication::postEvent(focus != nullptr ? focus : form.get(),
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
  };
  Click("cmdCreate");

  EXPECT_EQ(platform.pumps, 1);  // the run ended with the first folder
  EXPECT_TRUE(platform.dialogs.Messages().empty());
  // The run was cancelled before the page was written.
  EXPECT_FALSE(std::filesystem::exists(pages + "/page.htm"));
  EXPECT_TRUE(Get<QWidget>("cmdCreate").isVisible());
  EXPECT_FALSE(Get<QWidget>("cmdCancel").isVisible());
}

TEST_F(MainFormTest, EscOutsideARunDoesNothing) {
  Start();
  // Esc only asks a running Create to stop; outside a run it neither closes the window nor sets
  // the request.
  QTest::keyClick(&Get<QWidget>("txtTitle"), Qt::Key_Escape);
  EXPECT_TRUE(form->isVisible());
  EXPECT_FALSE(form->Model().IsCancelRequested());
}

TEST_F(MainFormTest, ClosingDuringARunCancelsItAndThenClosesAndSaves) {
  Start();
  SetText("txtFilename", pages + "/page.htm");
  SetText("txtTitle", "Closed while busy");
  bool closedAtOnce = true;
  platform.onPump = [&] {
    if (platform.pumps != 1) return;
    // The close is refused while the run is on the stack and is carried out once Create has
    // returned.
    closedAtOnce = form->windowHandle()->close();
    EXPECT_TRUE(form->isVisible());  // nothing goes while the run is on the stack
    // Cancel is already disabled at this point.
    EXPECT_FALSE(Get<QPushButton>("cmdCancel").isEnabled());
  };
  Click("cmdCreate");

  // The refused close still took effect after the run: the page was not written, the window is
  // gone and the title was saved.
  EXPECT_FALSE(closedAtOnce);
  EXPECT_EQ(platform.pumps, 1);
  EXPECT_TRUE(platform.dialogs.Messages().empty());
  EXPECT_FALSE(std::filesystem::exists(pages + "/page.htm"));
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(platform.store.StoreGet("Defaults", "Title", ""), "Closed while busy");
}

}  // namespace
}  // namespace linkmere::testing
