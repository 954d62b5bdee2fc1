/*
 * Drives the main window's Create command from end to end. Each test types inputs, queues the
 * dialog answers in order, presses Create, then checks the messages shown, the text written back
 * into the boxes, the files left on disk and what was opened. A written page is compared with a
 * fixed expected page once its time stamp is rewritten to placeholders. A table of rows runs each
 * in its own temporary folders and destroys the form between rows. Other tests cover an opener
 * that fails later, an existing page, and a folder removed between start-up and the run.
 */
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "app/Documents.h"
#include "platform/qt/QtText.h"
#include "shared/AppIdentity.h"
#include "shared/Text.h"
#include "support/RunMessages.h"
#include "support/StandInOpener.h"
#include "window/WindowTest.h"

namespace linkmere::testing {
namespace {

namespace fs = std::filesystem;

using CreateCommandTest = WindowTest;

// The question asked once a page is written, under the shorter name the table uses.
const std::string& CreatedQuestion = CreatedAskToView;

// The page of the fixture's favourites with the first start's choices; the
// time and date are written as {time} and {date}.
const std::string DefaultPage =
    "<HTML>\r\n"
    "\r\n"
    "<!-- Page compiled by Linkmere -->\r\n"
    "<!-- Download Linkmere free at linkmere.example -->\r\n"
    "\r\n"
    "<HEAD>\r\n"
    " <TITLE>My Favourite Links</TITLE>\r\n"
    " <META NAME=\"generator\" CONTENT=\"" +
    AppTitleWithVersion() +
    "\">\r\n"
    " <META NAME=\"description\" CONTENT=\"Links to my favourite web sites.\">\r\n"
    " <META NAME=\"keywords\" CONTENT=\"links,favorite,favourite\">\r\n"
    "</HEAD>\r\n"
    "\r\n"
    "<BODY>\r\n"
    "\r\n"
    "<H2>My Favourite Links</H2>\r\n"
    "\r\n"
    "<P><UL> <LI><A HREF=\"http://root.example/\">Root link</A></LI>\r\n"
    "</UL></P>\r\n"
    "\r\n"
    "<H3>Alpha</H3>\r\n"
    "<P><UL>\r\n"
    " <LI><A HREF=\"https://alpha.example/?a=1&amp;b=2\">Web</A></LI>\r\n"
    " <LI><B>Inner</B>\r\n"
    " <UL>\r\n"
    "  <LI><A HREF=\"ftp://deep.example/pub/\">Deep</A></LI>\r\n"
    " </UL></LI>\r\n"
    "</UL></P>\r\n"
    "\r\n"
    "<H3>beta &amp; co</H3>\r\n"
    "<P><UL>\r\n"
    " <LI><A HREF=\"mailto:me@example.org\">Mail</A></LI>\r\n"
    "</UL></P>\r\n"
    "\r\n"
    "<P><HR><I>Page created by <A HREF=\"https://linkmere.example/\" TARGET=\"_top\">Linkmere</A> at {time} "
    "on "
    "{date}</I><HR></P>\r\n"
    "\r\n"
    "</BODY>\r\n"
    "\r\n"
    "</HTML>";

// The page with its time stamp replaced by {time} and {date}, once it has the expected form.
std::string WithoutTimeStamp(const std::string& page) {
  // Only a 24-hour time and an English month with a four-digit year match; a time of 24:00 or a
  // day of 0 is left as it is, and the comparison with DefaultPage then fails.
  static const std::regex stamp(
      " at ([01][0-9]|2[0-3]):[0-5][0-9] on [1-9][0-9]? "
      "(January|February|March|April|May|June|July|August|September|October|November|December) [0-9]{4}</I>");
  // Every match is replaced, though a page holds a single stamp.
  return std::regex_replace(page, stamp, " at {time} on {date}</I>");
}

// A page is recognised by its first line alone, CR LF included.
bool IsPage(const std::string& path) { return ReadFileBytes(path).starts_with("<HTML>\r\n"); }

// Every file in the folder and below, as paths.
std::set<std::string> FilesIn(const std::string& folder) {
  std::set<std::string> files;
  // Only regular files count, so a folder created by a run never changes the set; the paths are
  // full paths built on `folder`.
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.insert(entry.path().string());
  }
  return files;
}

// What the stand-in opener was given, once it has run.
std::string WaitForOpenedTarget(const std::string& noted) {
  // The opener runs as its own program, so the note may come late; the test waits up to ten
  // seconds, and a missing note gives a text that no path equals.
  if (!QTest::qWaitFor([&] { return fs::exists(noted); }, 10000)) return "(never opened)";
  return ReadFileBytes(noted);
}

TEST_F(CreateCommandTest, AFirstStartWritesTheDefaultPageAndYesOpensItInTheBrowser) {
  const std::string noted = temp / "opened.txt";
  const StandInOpener opener(temp, StandInOpener::NotingTargetIn(noted));
  platform.useRealOpener = true;
  Start();
  // Yes answers the one question asked after writing, so the page is opened.
  platform.dialogs.Answer(MessageAnswer::Yes);
  Click("cmdCreate");

  // A first start puts the page in the program's folder under this name.
  const std::string page = JoinPath(platform.programFolder, "Favourites.htm");
  EXPECT_EQ(WithoutTimeStamp(ReadFileBytes(page)), DefaultPage);
  const auto& shown = platform.dialogs.Messages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, CreatedQuestion);
  EXPECT_EQ(shown[0].icon, MessageIcon::Question);
  EXPECT_EQ(shown[0].buttons, MessageButtons::YesNo);
  // The opener is given the page's own path.
  EXPECT_EQ(WaitForOpenedTarget(noted), page);
  EXPECT_TRUE(Get<QWidget>("cmdCreate").isVisible());
}

// The opener fails only after the Create command has returned, from the
// event loop: the window tells it, stays, and still keeps the choices.
TEST_F(CreateCommandTest, YesWithABrowserThatCannotStartSaysSoAndTheWindowGoesOn) {
  const StandInOpener opener(temp, "exit 3");
  platform.useRealOpener = true;
  Start();
  SetText("txtTitle", "Kept title");
  platform.dialogs.Answer(MessageAnswer::Yes);
  // Ok is queued for the failure box that comes after Create has returned.
  platform.dialogs.Answer(MessageAnswer::Ok);
  Click("cmdCreate");

  // The first message is the question answered Yes; the wait lets the event loop bring the second,
  // and the texts shown are printed if it never comes.
  ASSERT_TRUE(QTest::qWaitFor([&] { return platform.dialogs.Messages().size() == 2; }, 10000))
      << ::testing::PrintToString(platform.dialogs.MessageTexts());
  const auto& failure = platform.dialogs.Messages()[1];
  EXPECT_EQ(failure.text, BrowserFailureMessage);
  EXPECT_EQ(failure.icon, MessageIcon::Exclamation);
  EXPECT_EQ(failure.buttons, MessageButtons::Ok);
  EXPECT_TRUE(form->isVisible());
  EXPECT_TRUE(Get<QWidget>("cmdCreate").isVisible());

  // Exit saves the choices, so the title typed before the failure is found in the store.
  Click("cmdExit");
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(platform.store.StoreGet("Defaults", "Title", ""), "Kept title");
}

// One press of Create with the inputs of a row. In the texts, {P} stands for
// the program's folder and {D} for an existing folder for pages. An expected
// message ending in "..." matches any text that starts with what precedes it.
struct CreateCase {
  // Names the row in the SCOPED_TRACE output.
  const char* what;
  std::string fileName;
  // One answer per message box, in order; AllAnswered then checks that none was left over.
  std::vector<MessageAnswer> answers;
  // Must match the boxes shown in number and in order.
  std::vector<std::string> messages;
  // What txtFilename holds after the press, with {D} and {P} expanded as in fileName.
  std::string fileNameAfter;
  std::string written{};  // the page file finally used; empty: nothing written
  // Both default to the title the first start gives, so rows about other inputs leave it alone.
  std::string title = "My Favourite Links";
  std::string titleAfter = "My Favourite Links";
  // When true, all four type boxes are unticked before the press.
  bool noTypes = false;
  std::string namedFrame{};  // chooses "In the frame:" with this name when not empty
};

// Every check has its own table in the core's tests; through the window, a
// refusal, an acceptance and a question, each with what is written back.
std::vector<CreateCase> CreateCases() {
  // A traced row: "  {D}\links " loses its outer spaces, its backslash becomes a separator and
  // ".htm" is added, giving {D}/links.htm; in its title the angle brackets become spaces and the
  // outer spaces go, giving "My  b bold /b  links". A title of only brackets and spaces ends up
  // empty and is refused.
  return {
      {.what = "a title of brackets and spaces",
       .fileName = "{D}/page.htm",
       .answers = {MessageAnswer::Ok},
       .messages = {"You haven't specified a title for the page."},
       .fileNameAfter = "{D}/page.htm",
       .title = " <> < > ",
       .titleAfter = ""},
      {.what = "backslashes typed as separators and a tag in the title",
       .fileName = "  {D}\\links ",
       .answers = {MessageAnswer::No},
       .messages = {CreatedQuestion},
       .fileNameAfter = "{D}/links.htm",
       .written = "{D}/links.htm",
       .title = " My <b>bold</b> links ",
       .titleAfter = "My  b bold /b  links"},
      {.what = "a frame name of spaces",
       .fileName = "{D}/page.htm",
       .answers = {MessageAnswer::Ok},
       .messages = {"You haven't specified a frame in which to open links."},
       .fileNameAfter = "{D}/page.htm",
       .namedFrame = "   "},
      {.what = "a bare name, program's folder refused",
       .fileName = "links",
       .answers = {MessageAnswer::No},
       .messages = {"The file name you have specified doesn't include a folder.\r\nDo you want to use the "
                    "Linkmere folder?"},
       .fileNameAfter = "links"},
      {.what = "a bare name, program's folder accepted",
       .fileName = "links",
       .answers = {MessageAnswer::Yes, MessageAnswer::No},
       .messages = {"The file name you have specified doesn't include a folder.\r\nDo you want to use the "
                    "Linkmere folder?",
                    CreatedQuestion},
       .fileNameAfter = "{P}/links.htm",
       .written = "{P}/links.htm"},
      {.what = "an ordinary file as the folder",
       .fileName = "{D}/notes.txt/links.htm",
       .answers = {MessageAnswer::Cancel},
       .messages = {FailureIntro + "..."},
       .fileNameAfter = "{D}/notes.txt/links.htm"},
  };
}

TEST_F(CreateCommandTest, WritesBackWhatTheChecksNormalisedAndAsksItsQuestions) {
  for (const CreateCase& row : CreateCases()) {
    SCOPED_TRACE(row.what);
    // Fresh folders for each row, so one row's page can never make another row's file name already
    // in use.
    const TempFolder folders;
    const std::string pagesFolder = folders.MakeFolder("pages");
    // notes.txt is a file where one row names a folder; my.pages is a folder whose name looks like
    // a file's.
    folders.WriteFile("pages/notes.txt", "not a folder");
    folders.MakeFolder("pages/my.pages");
    platform.programFolder = folders.MakeFolder("program");
    platform.homeFolder = folders.Path();  // a copy of the program at home takes pages beside it
    // Turns a row's placeholders into this row's folders, for both the typed and the expected
    // text.
    const auto expand = [&](std::string text) {
      text = ReplaceAll(text, "{D}", pagesFolder);
      return ReplaceAll(text, "{P}", platform.programFolder);
    };
    // Taken before Start, so whatever differs afterwards was written by the press.
    const std::set<std::string> before = FilesIn(folders.Path());

    Start();
    SetText("txtTitle", row.title);
    SetText("txtFilename", expand(row.fileName));
    if (row.noTypes) {
      for (const char* type : {"chkType(0)", "chkType(1)", "chkType(2)", "chkType(3)"})
        Get<QCheckBox>(type).setChecked(false);
    }
    if (!row.namedFrame.empty()) SetText("txtTargetFrame", row.namedFrame);
    // A fresh script before the press, so only the messages of this press are counted and
    // answered.
    platform.dialogs = DialogScript();
    for (const MessageAnswer answer : row.answers) platform.dialogs.Answer(answer);

    Click("cmdCreate");

    const std::vector<std::string> shown = platform.dialogs.MessageTexts();
    ASSERT_EQ(shown.size(), row.messages.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
      const std::string& expected = row.messages[i];
      // An expected text ending in "..." only has to start the shown one, as with a failure whose
      // details depend on the system.
      if (expected.ends_with("...")) {
        EXPECT_TRUE(shown[i].starts_with(expected.substr(0, expected.size() - 3))) << shown[i];
      } else {
        EXPECT_EQ(shown[i], expected);
      }
    }
    EXPECT_TRUE(platform.dialogs.AllAnswered());
    EXPECT_EQ(ToStd(Get<QLineEdit>("txtTitle").text()), row.titleAfter);
    EXPECT_EQ(ToStd(Get<QLineEdit>("txtFilename").text()), expand(row.fileNameAfter));
    if (!row.namedFrame.empty()) {
      EXPECT_EQ(ToStd(Get<QLineEdit>("txtTargetFrame").text()), row.namedFrame);
    }

    // A row that writes nothing must leave the files exactly as before, in the pages folder and
    // the program's folder alike.
    std::set<std::string> expectedFiles = before;
    if (!row.written.empty()) {
      expectedFiles.insert(expand(row.written));
      EXPECT_TRUE(IsPage(expand(row.written)));
    }
    EXPECT_EQ(FilesIn(folders.Path()), expectedFiles);
    EXPECT_TRUE(Get<QWidget>("cmdCreate").isVisible());  // back to editing in every case
    // The form is destroyed so the next row's Start builds a new one.
    form.reset();
  }
}

TEST_F(CreateCommandTest, AnExistingPageIsKeptOnNoAndReplacedOnYes) {
  const std::string page = temp.WriteFile("pages/links.htm", "the old page");
  Start();
  // A leading space, a backslash and a missing ".htm" are all normalised to the existing page's
  // path before the overwrite question is asked.
  SetText("txtFilename", " " + pages + "\\links");
  platform.dialogs.Answer(MessageAnswer::No);
  Click("cmdCreate");
  EXPECT_EQ(platform.dialogs.MessageTexts(),
            (std::vector<std::string>{
                "The specified file name is already in use.\r\nDo you want to overwrite it?"}));
  // No keeps the old bytes, while the box still shows the normalised path.
  EXPECT_EQ(ReadFileBytes(page), "the old page");
  EXPECT_EQ(ToStd(Get<QLineEdit>("txtFilename").text()), page);

  // Yes to overwrite, then No to viewing the page.
  platform.dialogs.Answer(MessageAnswer::Yes);
  platform.dialogs.Answer(MessageAnswer::No);
  Click("cmdCreate");
  EXPECT_EQ(platform.dialogs.MessageTexts().back(), CreatedQuestion);
  EXPECT_EQ(WithoutTimeStamp(ReadFileBytes(page)), DefaultPage);
}

TEST_F(CreateCommandTest, AFolderRemovedAfterStartUpFailsAgainOnRetryAndCancelWritesNothing) {
  Start();
  SetText("txtFilename", pages + "/links.htm");
  // Removed after Start, so the list still offers Alpha and the run fails when it reaches it.
  fs::remove_all(favourites + "/Alpha");
  // Retry makes the run try Alpha again and fail again; Cancel then ends it.
  platform.dialogs.Answer(MessageAnswer::Retry);
  platform.dialogs.Answer(MessageAnswer::Cancel);
  Click("cmdCreate");

  const auto& shown = platform.dialogs.Messages();
  ASSERT_EQ(shown.size(), 2u);
  for (const auto& message : shown) {
    EXPECT_TRUE(message.text.starts_with(FailureIntro)) << message.text;
    EXPECT_NE(message.text.find("Alpha"), std::string::npos) << message.text;
    EXPECT_EQ(message.buttons, MessageButtons::RetryCancel);
  }
  // Cancel leaves no page, not even a partial one.
  EXPECT_TRUE(FilesIn(pages).empty());
  EXPECT_TRUE(Get<QWidget>("cmdCreate").isVisible());
  // The folder list is usable again after the cancelled run.
  EXPECT_TRUE(Get<QWidget>("lstFolders").isEnabled());
}

// The folders before it are walked in far less than a frame, so the
// progress text may not have been drawn for it: it is, before the box.
TEST_F(CreateCommandTest, ARetryQuestionAppearsUnderTheNameOfTheFolderItIsAbout) {
  Start();
  SetText("txtFilename", pages + "/links.htm");
  // Gamma is empty in the favourites, so its removal is only found when the run reaches it.
  fs::remove_all(favourites + "/Gamma");
  std::vector<std::string> shownUnder;
  // Records the progress label each time a message box is about to be answered.
  platform.dialogs.beforeAnswer = [&](const std::string&) {
    shownUnder.push_back(ToStd(Get<QLabel>("lblCurFolder").text()));
  };
  platform.dialogs.Answer(MessageAnswer::Retry);
  platform.dialogs.Answer(MessageAnswer::Cancel);
  Click("cmdCreate");
  // Both the failure and the retried failure appear under Gamma's name.
  EXPECT_EQ(shownUnder, (std::vector<std::string>{"Gamma", "Gamma"}));
}

}  // namespace
}  // namespace linkmere::testing
