/*
 * Drives CheckCreateCommand, which takes a platform, the page options and an answerer and returns
 * a decision: an outcome (accepted, refused or stopped), a refusal text, and the options as the
 * checks leave them. Each case gets a fresh FakePlatform with its dialog answers queued in order.
 * It runs the check once and compares the outcome, refusal, rewritten title, file name and frame,
 * and every question shown. AskingAnswerer puts its questions through the platform's dialogs,
 * while ScriptedAnswerer settles the same questions in code with no dialog.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CreateCommand.h"
#include "shared/Text.h"
#include "support/FakePlatform.h"
#include "support/TempFolder.h"

namespace linkmere {
namespace {

using testing::FakePlatform;
using testing::NativePath;
using testing::TempFolder;

using Outcome = CreateDecision::Outcome;

// The question expected when the file name has no folder and the program's own folder is offered;
// texts are compared byte for byte, so the \r\n between the two sentences is part of it.
const std::string AskProgramFolder =
    "The file name you have specified doesn't include a folder.\r\nDo you want to use the Linkmere folder?";
// Asked once the completed name names an existing file: a No stops the command and a Yes accepts
// it.
const std::string AskOverwrite = "The specified file name is already in use.\r\nDo you want to overwrite it?";

// The inputs of one press of Create and what the checks make of them. In the
// texts, {P} stands for the program's folder (in the user's home) and {D}
// for an existing folder for pages; "/" is written with the system's
// separator.
struct CreateCase {
  const char* what;
  std::string fileName;
  Outcome outcome;
  std::string refusal{};
  // Expanded in every row, so it holds the full native path the check leaves after trimming,
  // turning separators and adding ".htm" where the name has none, e.g. "{D}/old" becomes
  // "{D}/old.htm".
  std::string fileNameAfter{};
  // Queued into the fake dialogs before the check; every one must be used, so a row that queues an
  // answer for a question never asked fails.
  std::vector<MessageAnswer> answers{};
  std::vector<std::string> questions{};
  std::string title = "My Favourite Links";
  // Angle brackets become spaces and the ends are trimmed, so " My <b>bold</b> links " gives "My
  // b bold /b  links", and " <> < > " gives an empty title, which is refused.
  std::string titleAfter = "My Favourite Links";
  // When set, all four link-type flags are cleared; otherwise the first, second and fourth are
  // set.
  bool noTypes = false;
  std::string namedFrame{};  // chooses "In the frame:" with this name when not empty
};

std::vector<CreateCase> CreateCases() {
  // 300 characters, longer than a single name may be on common file systems, so the folder in that
  // row cannot exist and is refused like one that does not.
  const std::string longName(300, 'x');
  // The type check comes before the title is touched, since the no-type row keeps "<b>Kept</b>" as
  // given. The extension is added before the existing-file check, so "{D}/old" is asked about as
  // "{D}/old.htm". A dot in a folder name is no extension, while a file name starting with a dot
  // is refused.
  return {
      {.what = "no type of link",
       .fileName = "{D}/page.htm",
       .outcome = Outcome::Refused,
       .refusal = "You haven't specified any type of link to include.",
       .fileNameAfter = "{D}/page.htm",
       .title = "<b>Kept</b>",
       .titleAfter = "<b>Kept</b>",
       .noTypes = true},
      {.what = "a title of brackets and spaces",
       .fileName = "{D}/page.htm",
       .outcome = Outcome::Refused,
       .refusal = "You haven't specified a title for the page.",
       .fileNameAfter = "{D}/page.htm",
       .title = " <> < > ",
       .titleAfter = ""},
      {.what = "a tag in the title",
       .fileName = "{D}/page.htm",
       .outcome = Outcome::Accepted,
       .fileNameAfter = "{D}/page.htm",
       .title = " My <b>bold</b> links ",
       .titleAfter = "My  b bold /b  links"},
      {.what = "a frame name of spaces",
       .fileName = "{D}/page.htm",
       .outcome = Outcome::Refused,
       .refusal = "You haven't specified a frame in which to open links.",
       .fileNameAfter = "{D}/page.htm",
       .namedFrame = "   "},
      {.what = "a frame name",
       .fileName = "{D}/page.htm",
       .outcome = Outcome::Accepted,
       .fileNameAfter = "{D}/page.htm",
       .namedFrame = " main "},
      {.what = "a file name of spaces",
       .fileName = "   ",
       .outcome = Outcome::Refused,
       .refusal = "You haven't specified a file name for the page.",
       .fileNameAfter = ""},
      {.what = "separators of the other system's kind",
       .fileName = "  {D}" + std::string(1, PathSeparator == '/' ? '\\' : '/') + "links ",
       .outcome = Outcome::Accepted,
       .fileNameAfter = "{D}/links.htm"},
      {.what = "a star",
       .fileName = "{D}/a*b.htm",
       .outcome = Outcome::Refused,
       .refusal = "The specified file name is not valid.",
       .fileNameAfter = "{D}/a*b.htm"},
      {.what = "a bar",
       .fileName = "{D}/a|b",
       .outcome = Outcome::Refused,
       .refusal = "The specified file name is not valid.",
       .fileNameAfter = "{D}/a|b"},
      {.what = "a quote",
       .fileName = "{D}/a\"b",
       .outcome = Outcome::Refused,
       .refusal = "The specified file name is not valid.",
       .fileNameAfter = "{D}/a\"b"},
      {.what = "a name ending in the separator",
       .fileName = "{D}/",
       .outcome = Outcome::Refused,
       .refusal = "You haven't specified a valid file name.",
       .fileNameAfter = "{D}/"},
      {.what = "a bare name, program's folder refused",
       .fileName = "links",
       .outcome = Outcome::Stopped,
       .fileNameAfter = "links",
       .answers = {MessageAnswer::No},
       .questions = {AskProgramFolder}},
      {.what = "a bare name, program's folder accepted",
       .fileName = "links",
       .outcome = Outcome::Accepted,
       .fileNameAfter = "{P}/links.htm",
       .answers = {MessageAnswer::Yes},
       .questions = {AskProgramFolder}},
      {.what = "a folder that does not exist",
       .fileName = "{D}/missing/links.htm",
       .outcome = Outcome::Refused,
       .refusal = "The specified folder doesn't exist.",
       .fileNameAfter = "{D}/missing/links.htm"},
      {.what = "a folder name too long for the system",
       .fileName = "{D}/" + longName + "/links.htm",
       .outcome = Outcome::Refused,
       .refusal = "The specified folder doesn't exist.",
       .fileNameAfter = "{D}/" + longName + "/links.htm"},
      {.what = "a name starting with a dot",
       .fileName = "{D}/.htm",
       .outcome = Outcome::Refused,
       .refusal = "The specified file name is not valid.",
       .fileNameAfter = "{D}/.htm"},
      // The run reports what the system says of it.
      {.what = "an ordinary file as the folder",
       .fileName = "{D}/notes.txt/links.htm",
       .outcome = Outcome::Accepted,
       .fileNameAfter = "{D}/notes.txt/links.htm"},
      {.what = "another extension is kept",
       .fileName = "{D}/page.html",
       .outcome = Outcome::Accepted,
       .fileNameAfter = "{D}/page.html"},
      {.what = "a dot in the folder is no extension",
       .fileName = "{D}/my.pages/links",
       .outcome = Outcome::Accepted,
       .fileNameAfter = "{D}/my.pages/links.htm"},
      {.what = "an existing page kept",
       .fileName = "{D}/old",
       .outcome = Outcome::Stopped,
       .fileNameAfter = "{D}/old.htm",
       .answers = {MessageAnswer::No},
       .questions = {AskOverwrite}},
      {.what = "an existing page replaced",
       .fileName = "{D}/old.htm",
       .outcome = Outcome::Accepted,
       .fileNameAfter = "{D}/old.htm",
       .answers = {MessageAnswer::Yes},
       .questions = {AskOverwrite}},
  };
}

TEST(CreateCommand, EachCheckRefusesNormalisesOrSettlesTheInputs) {
  TempFolder folders;
  const std::string pagesFolder = folders.MakeFolder("pages");
  folders.WriteFile("pages/notes.txt", "not a folder");
  folders.WriteFile("pages/old.htm", "an old page");
  folders.MakeFolder("pages/my.pages");
  // Made inside the home folder, so the program's folder counts as the user's own copy and a bare
  // name accepted there goes to {P}.
  const std::string programFolder = folders.MakeFolder("program");
  const auto expand = [&](const std::string& text) {
    // Separators are turned before the placeholders are replaced, so only the template's own '/'
    // characters are rewritten and the real folder paths go in as they are.
    return ReplaceAll(ReplaceAll(NativePath(text), "{D}", pagesFolder), "{P}", programFolder);
  };

  for (const CreateCase& row : CreateCases()) {
    SCOPED_TRACE(row.what);
    // A new fake platform per row, so answers and messages from one row never reach the next.
    FakePlatform platform;
    platform.programFolder = programFolder;
    platform.homeFolder = folders.Path();
    for (const MessageAnswer answer : row.answers) platform.dialogs.Answer(answer);
    PageOptions choices;
    choices.linkTypes.included = {!row.noTypes, !row.noTypes, false, !row.noTypes};
    choices.pageTitle = row.title;
    // Rows without a placeholder, such as "   " and "links", reach the check exactly as written.
    choices.fileName = row.fileName.find('{') == std::string::npos ? row.fileName : expand(row.fileName);
    if (!row.namedFrame.empty()) {
      choices.target = LinkTarget::NamedFrame;
      choices.targetFrame = row.namedFrame;
    }
    AskingAnswerer answerer(platform);

    const CreateDecision decision = CheckCreateCommand(platform, choices, answerer);

    EXPECT_EQ(decision.outcome, row.outcome);
    EXPECT_EQ(decision.refusal, row.refusal);
    EXPECT_EQ(decision.choices.pageTitle, row.titleAfter);
    EXPECT_EQ(decision.choices.fileName, expand(row.fileNameAfter));
    // The frame name comes back untrimmed: " main " stays " main ", and rows with no frame expect
    // it empty.
    EXPECT_EQ(decision.choices.targetFrame, row.namedFrame);
    EXPECT_EQ(platform.dialogs.MessageTexts(), row.questions);
    EXPECT_TRUE(platform.dialogs.AllAnswered());
  }
}

// A bare name goes into the folder the default page goes into: an installed
// program's folder takes no page, nor one the user may not create files in,
// so the page goes into the home folder, and the question names it.
TEST(CreateCommand, ABareNameGoesWhereTheDefaultPageGoes) {
  TempFolder home;
  const std::string ownCopy = home.MakeFolder("linkmere");
  // Named but never created, so the program's folder does not exist and the page goes into the
  // home folder.
  const std::string missing = home / "gone";
  // A separate temporary folder outside the home folder; as with the folder that does not exist, a
  // bare name then goes into the home folder.
  const TempFolder installed;
  const std::string askHome =
      "The file name you have specified doesn't include a folder.\r\nDo you want to use the "
      "folder " +
      home.Path() + "?";
  const struct {
    std::string programFolder;
    std::string folder;
    std::string question;
  } cases[] = {{ownCopy, ownCopy, AskProgramFolder},
               {installed.Path(), home.Path(), askHome},
               {missing, home.Path(), askHome}};
  for (const auto& c : cases) {
    FakePlatform platform;
    platform.homeFolder = home.Path();
    platform.programFolder = c.programFolder;
    // Yes is queued for each case, so each is accepted and the name becomes the expected folder
    // joined with "links.htm".
    platform.dialogs.Answer(MessageAnswer::Yes);
    AskingAnswerer answerer(platform);
    PageOptions choices;
    choices.linkTypes.included = {true, false, false, false};
    choices.pageTitle = "Links";
    choices.fileName = "links";
    const CreateDecision decision = CheckCreateCommand(platform, choices, answerer);
    EXPECT_EQ(decision.outcome, Outcome::Accepted) << c.programFolder;
    EXPECT_EQ(decision.choices.fileName, JoinPath(c.folder, "links.htm")) << c.programFolder;
    EXPECT_EQ(platform.dialogs.MessageTexts(), std::vector<std::string>{c.question});
  }
}

// The root passes the folder check, so the next check is the one that refuses.
TEST(CreateCommand, TheRootAsTheFolderPassesTheFolderCheck) {
  FakePlatform platform;
  AskingAnswerer answerer(platform);
  PageOptions choices;
  choices.linkTypes.included = {true, false, false, false};
  choices.pageTitle = "Links";
  // The file part ".htm" starts with a dot, which is what the name check refuses.
  choices.fileName = NativePath("/.htm");
  const CreateDecision decision = CheckCreateCommand(platform, choices, answerer);
  EXPECT_EQ(decision.refusal, "The specified file name is not valid.");
}

// Another front-end settles the questions its own way.
class ScriptedAnswerer : public CreateAnswerer {
 public:
  std::optional<std::string> FolderForBareName() override { return folder; }
  bool MayReplace(const std::string& fileName) override {
    asked.push_back(fileName);
    return true;
  }

  std::string folder;
  std::vector<std::string> asked;
};

TEST(CreateCommand, AnotherAnswererSettlesTheQuestionsWithoutABox) {
  TempFolder folders;
  folders.WriteFile("links.htm", "old");
  FakePlatform platform;
  ScriptedAnswerer answerer;
  answerer.folder = folders.Path();
  PageOptions choices;
  choices.linkTypes.included = {true, false, false, false};
  choices.pageTitle = "Links";
  choices.fileName = "links";
  const CreateDecision decision = CheckCreateCommand(platform, choices, answerer);
  EXPECT_EQ(decision.outcome, Outcome::Accepted);
  EXPECT_EQ(decision.choices.fileName, folders / "links.htm");
  // MayReplace gets the completed path, with the folder and ".htm" added to the bare "links", and
  // is asked exactly once.
  EXPECT_EQ(answerer.asked, std::vector<std::string>{folders / "links.htm"});
  EXPECT_TRUE(platform.dialogs.Messages().empty());
}

}  // namespace
}  // namespace linkmere
