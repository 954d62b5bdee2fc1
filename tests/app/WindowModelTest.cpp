/*
 * Drives a WindowModel through scripted event sequences against a fake window and a fake platform,
 * then checks the state each sequence leaves. Each ModelCase lists steps that Do runs in order. It
 * can also hold steps replayed at the platform's first pump or before the first dialog is
 * answered, so events can land in the middle of a Create run. FakeView keeps what the model writes
 * into it and passes frame-name changes and close requests back to the model, so view.model must
 * be set before any step runs.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/WindowModel.h"
#include "support/FakePlatform.h"
#include "support/TempFolder.h"

namespace linkmere {
namespace {

using testing::FakePlatform;
using testing::TempFolder;
using namespace std::chrono_literals;

// A window as far as the model sees it: controls that hold what was put
// into them, and a close that asks the model as both windows' close does.
class FakeView : public WindowView {
 public:
  // Set by the test before any step, because SetText on the frame box and CloseWindow both call
  // through it.
  WindowModel* model = nullptr;

  std::string appTitle;
  std::vector<FolderEntry> folders;
  // A box that was never set reads as unticked through IsTicked.
  std::map<ChoiceBox, bool> ticks;
  std::map<LinkType, bool> types;
  LinkTarget target = LinkTarget::SamePlace;
  std::map<ChoiceText, std::string> texts;
  WindowControls shown;  // as the model last set the controls
  // Every progress text the model chose to draw, in order; the test compares the whole list with
  // the case's drawn list.
  std::vector<std::string> drawn;
  int closes = 0;  // times the window went

  void ShowAppTitle(const std::string& text) override { appTitle = text; }
  void ListFolders(const std::vector<FolderEntry>& list) override { folders = list; }
  // Gives back the list with any ticks TickAllFolders changed, so the model reads what it set.
  std::vector<FolderEntry> ReadFolders() const override { return folders; }
  void TickAllFolders(bool ticked) override {
    for (FolderEntry& folder : folders) folder.selected = ticked;
  }
  // The contains check keeps this const read from inserting an entry.
  bool IsTicked(ChoiceBox box) const override { return ticks.contains(box) && ticks.at(box); }
  void SetTicked(ChoiceBox box, bool ticked) override { ticks[box] = ticked; }
  bool IsTypeTicked(LinkType type) const override { return types.contains(type) && types.at(type); }
  void SetTypeTicked(LinkType type, bool ticked) override { types[type] = ticked; }
  LinkTarget ChosenTarget() const override { return target; }
  void ChooseTarget(LinkTarget chosen) override { target = chosen; }
  std::string Text(ChoiceText box) const override { return texts.contains(box) ? texts.at(box) : ""; }
  // A text box reports a change of its text, also one the program makes.
  void SetText(ChoiceText box, const std::string& text) override {
    // The comparison runs before the store, so writing the text the box already holds reports
    // nothing; the case that sets "main" again relies on this.
    const bool changed = Text(box) != text;
    texts[box] = text;
    // Only the frame box is forwarded, so typing a page title never reaches the model.
    if (changed && box == ChoiceText::TargetFrame) model->FrameNameChanged(text);
  }
  void ShowEditing(bool editing) override { shown.editing = editing; }
  void EnableFolderButtons(bool enabled) override { shown.folderButtons = enabled; }
  void EnableCancel(bool enabled) override { shown.cancel = enabled; }
  void DrawProgress(const std::string& text) override { drawn.push_back(text); }
  void CloseWindow() override {
    // A close the model refuses leaves the count unchanged.
    if (model->CloseRequested()) ++closes;
  }
};

// One event a window forwards, or one call of a run on the model as its host.
struct Step {
  // StartUp through SessionEnds are events from the window, Busy through Progress are calls a run
  // makes on the model, and Wait only moves the fixture's clock.
  enum Kind {
    StartUp,
    TypeFrameName,  // the user types `text` as the whole frame name
    TypeTitle,
    // Changes only the view's choice; nothing is sent to the model.
    ChooseNamedFrame,
    SelectAll,
    SelectNone,
    Create,
    Cancel,
    // The answer is kept in the fixture's escPressedCancel.
    Esc,
    // Goes through FakeView::CloseWindow, so it is counted only if the model agrees.
    Close,
    SessionEnds,
    Busy,  // a run's SetEditing(false) and SetCancelEnabled(true)
    // Leaves Cancel as Busy set it; the empty-list editing case therefore expects Cancel still
    // enabled.
    Editing,
    Progress,  // a run's ShowCurrentFolder(text)
    Wait,      // `ms` milliseconds pass
  } kind;
  // Read by TypeFrameName, TypeTitle and Progress; ms is read only by Wait, which is why a Wait
  // step is written as {S::Wait, "", 16}.
  std::string text{};
  int ms = 0;
};

// A sequence of events and the state it must leave. The favourites folder
// holds Alpha, Beta and Gamma, each with one shortcut, unless `emptyList`.
struct ModelCase {
  const char* what;
  std::vector<Step> steps;
  // Replayed only at pump number 1, so a later pump changes nothing.
  std::vector<Step> atFirstPump{};              // what the user does while a run walks its first folder
  // Only the first dialog replays these; every dialog still records the current progress label.
  std::vector<Step> atFirstQuestion{};          // what the user does while the first box is open
  // Applied after the test's default "File Name", so a stored "File Name" here overrides it.
  std::map<std::string, std::string> stored{};  // "Defaults" values before start-up
  bool emptyList = false;
  // Queued in order before any step; the test also requires every one to be used.
  std::vector<MessageAnswer> answers{};
  // Makes listing Beta's shortcut files fail with an access-denied error, which brings up the
  // creation error question.
  bool failListingBeta = false;
  // Writes an old page at the output path and checks afterwards that its bytes are unchanged.
  bool pageExists = false;

  // The state it must leave.
  WindowControls controls{true, true, false};
  LinkTarget target = LinkTarget::SamePlace;
  // One letter per listed folder in list order, y for ticked and n for not; an empty list gives
  // "".
  std::string folderTicks = "yyy";
  std::vector<std::string> drawn{};
  // Counted from the number of saves before the first step.
  int saves = 0;
  int closes = 0;
  bool cancelRequested = false;
  // Each shown message is cut to the length of its expected start before comparing.
  std::vector<std::string> messages{};  // the start of each message shown
  std::optional<std::string> title{};
  std::optional<bool> escPressedCancel{};       // what the last Esc answered
  std::optional<std::string> drawnWhenAsked{};  // the progress label when the last box appeared
};

const std::string FrameRefusal = "You haven't specified a frame in which to open links.";

// gtest prints a parameter through PrintTo, so a failing case is named by its description.
void PrintTo(const ModelCase& c, std::ostream* out) { *out << c.what; }

class WindowModelTest : public ::testing::TestWithParam<ModelCase> {
 protected:
  // Each test gets fresh program and favourites folders under its own temporary folder.
  WindowModelTest() {
    platform.programFolder = temp.MakeFolder("program");
    platform.favouritesFolder = temp.MakeFolder("Favorites");
  }

  // Sends each step to the model, the view or the clock; view steps go through FakeView so change
  // notices and close requests reach the model as they would from a window.
  void Do(const Step& step) {
    switch (step.kind) {
      case Step::StartUp:
        return model.StartUp();
      case Step::TypeFrameName:
        // Through the view, so the model hears only a real change of the text.
        return view.SetText(ChoiceText::TargetFrame, step.text);
      case Step::TypeTitle:
        return view.SetText(ChoiceText::PageTitle, step.text);
      case Step::ChooseNamedFrame:
        return view.ChooseTarget(LinkTarget::NamedFrame);
      case Step::SelectAll:
        return model.SelectAllClicked(true);
      case Step::SelectNone:
        return model.SelectAllClicked(false);
      case Step::Create:
        return model.CreateClicked();
      case Step::Cancel:
        return model.CancelClicked();
      case Step::Esc:
        // Kept so the test can check what the last Esc answered.
        escPressedCancel = model.EscapePressed();
        return;
      case Step::Close:
        return view.CloseWindow();
      case Step::SessionEnds:
        return model.SessionEnds();
      case Step::Busy:
        model.SetEditing(false);
        return model.SetCancelEnabled(true);
      case Step::Editing:
        return model.SetEditing(true);
      case Step::Progress:
        return model.ShowCurrentFolder(step.text);
      case Step::Wait:
        // The model sees only this clock, so throttling can be traced: in the progress case, News
        // at 0 ms and News/Sport at 16 ms are drawn, but Arts at 31 ms, only 15 ms after the last
        // drawn text, waits.
        now += std::chrono::milliseconds(step.ms);
        return;
    }
  }

  TempFolder temp;
  FakePlatform platform;
  FakeView view;
  std::chrono::steady_clock::time_point now{};
  // The lambda reads now on every call, so Wait steps move the model's time; platform and view are
  // declared above, so they exist when the model is built.
  WindowModel model{platform, view, [this] { return now; }};
  // Stays empty until an Esc step runs; it is compared only when the case gives escPressedCancel.
  std::optional<bool> escPressedCancel;
};

// One letter per folder, for example "yny" when only Beta is unticked, and "" for no folders.
std::string Ticks(const std::vector<FolderEntry>& folders) {
  std::string ticks;
  for (const FolderEntry& folder : folders) ticks += folder.selected ? 'y' : 'n';
  return ticks;
}

TEST_P(WindowModelTest, EventsLeaveTheWindowInItsState) {
  const ModelCase& c = GetParam();
  // Set before anything else, since typed frame names and closes call back into the model.
  view.model = &model;
  if (!c.emptyList) {
    for (const char* folder : {"Alpha", "Beta", "Gamma"}) {
      // One shortcut per folder, so start-up lists three folders.
      temp.WriteShortcut(std::string("Favorites/") + folder + "/Link.url", "http://example.com/");
    }
  }
  // The default output sits in the temporary folder; a case's stored values are applied next and
  // may replace it.
  platform.store["Defaults"]["File Name"] = temp / "Favourites.htm";
  for (const auto& [key, value] : c.stored) platform.store["Defaults"][key] = value;
  for (const MessageAnswer answer : c.answers) platform.dialogs.Answer(answer);
  if (c.failListingBeta) {
    // Runs before every file operation; only listing Beta fails. With no time passing, drawn
    // becomes "(Root folder)" then "Beta": Alpha falls within the same frame and waits, but the
    // question about Beta makes Beta's label current.
    platform.beforeFileOperation = [](const std::string& operation, const std::string& path) {
      if (operation == "ListShortcutFiles" && path.ends_with("Beta"))
        FakePlatform::Fail("Access is denied.", path);
    };
  }
  if (c.pageExists) temp.WriteFile("Favourites.htm", "the old page");
  std::optional<std::string> drawnWhenAsked;
  bool asked = false;
  // Runs before each dialog is answered and records the label drawn at that moment, or "" when
  // nothing has been drawn.
  platform.dialogs.beforeAnswer = [&](const std::string&) {
    drawnWhenAsked = view.drawn.empty() ? "" : view.drawn.back();
    // std::exchange sets asked and returns its old value, so only the first question goes on to
    // replay atFirstQuestion.
    if (std::exchange(asked, true)) return;
    for (const Step& step : c.atFirstQuestion) Do(step);
  };
  // platform.pumps counts pumps, so the case's atFirstPump steps run once, inside the run, before
  // it moves past its first folder.
  platform.onPump = [&] {
    if (platform.pumps != 1) return;
    for (const Step& step : c.atFirstPump) Do(step);
  };
  // Baseline so that saves count only what the steps caused.
  const int savesBefore = platform.storeSaves;

  for (const Step& step : c.steps) Do(step);

  EXPECT_EQ(model.Controls(), c.controls);
  // Checks that the view was given the same Cancel state the model reports.
  EXPECT_EQ(view.shown.cancel, c.controls.cancel);
  EXPECT_EQ(view.target, c.target);
  EXPECT_EQ(Ticks(view.folders), c.folderTicks);
  EXPECT_EQ(view.drawn, c.drawn);
  EXPECT_EQ(platform.storeSaves - savesBefore, c.saves);
  EXPECT_EQ(view.closes, c.closes);
  EXPECT_EQ(model.IsCancelRequested(), c.cancelRequested);
  std::vector<std::string> messages = platform.dialogs.MessageTexts();
  // Only expected starts are compared; a message shorter than its start is padded with null
  // characters and fails, and a missing or extra message fails on the count.
  for (std::size_t i = 0; i < messages.size() && i < c.messages.size(); ++i)
    messages[i].resize(c.messages[i].size());
  EXPECT_EQ(messages, c.messages);
  // Every queued answer must have been taken, so a case cannot queue answers it never needs.
  EXPECT_TRUE(platform.dialogs.AllAnswered());
  if (c.title) {
    EXPECT_EQ(view.Text(ChoiceText::PageTitle), *c.title);
  }
  if (c.escPressedCancel) {
    EXPECT_EQ(escPressedCancel, c.escPressedCancel);
  }
  if (c.drawnWhenAsked) {
    EXPECT_EQ(drawnWhenAsked, c.drawnWhenAsked);
  }
  if (c.pageExists) {
    // The old page's bytes show that the run never wrote over it.
    EXPECT_EQ(testing::ReadFileBytes(temp / "Favourites.htm"), "the old page");
  }
}

// Builds a gtest name from the description by dropping every character that is not a letter or
// digit and capitalising what follows, so "Esc outside a run does nothing" becomes
// "EscOutsideARunDoesNothing".
std::string CaseName(const ::testing::TestParamInfo<ModelCase>& info) {
  std::string name;
  bool upper = true;
  for (const char* c = info.param.what; *c != '\0'; ++c) {
    // The unsigned char cast keeps isalnum defined for bytes above 127.
    if (std::isalnum(static_cast<unsigned char>(*c)) == 0) {
      upper = true;
      continue;
    }
    name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
    upper = false;
  }
  return name;
}

using S = Step;

// Each case starts from the fixture's three folders unless emptyList; the end of the session
// before start-up leaves {true, false, false} and no folders, since nothing was listed.
INSTANTIATE_TEST_SUITE_P(
    Sequences, WindowModelTest,
    ::testing::Values(
        // Start-up and the frame name.
        ModelCase{.what = "start-up lists the folders with All and None enabled", .steps = {{S::StartUp}}},
        ModelCase{.what = "the stored target wins over the stored frame name",
                  .steps = {{S::StartUp}},
                  .stored = {{"Target Frame", "main"}, {"Target", "1"}},
                  .target = LinkTarget::TopFrame},
        ModelCase{.what = "a stored frame name with the named frame keeps it",
                  .steps = {{S::StartUp}},
                  .stored = {{"Target Frame", "main"}, {"Target", "3"}},
                  .target = LinkTarget::NamedFrame},
        ModelCase{.what = "typing one character into the frame box chooses the named frame",
                  .steps = {{S::StartUp}, {S::TypeFrameName, "x"}},
                  .target = LinkTarget::NamedFrame},
        ModelCase{.what = "emptying the frame box chooses the named frame too",
                  .steps = {{S::StartUp}, {S::TypeFrameName, ""}},
                  .stored = {{"Target Frame", "main"}, {"Target", "2"}},
                  .target = LinkTarget::NamedFrame},
        ModelCase{.what = "setting the same frame name again is no change",
                  .steps = {{S::StartUp}, {S::TypeFrameName, "main"}},
                  .stored = {{"Target Frame", "main"}, {"Target", "1"}},
                  .target = LinkTarget::TopFrame},

        // The folder list and the two states.
        ModelCase{.what = "None unticks every folder and All ticks them again",
                  .steps = {{S::StartUp}, {S::SelectNone}},
                  .folderTicks = "nnn"},
        ModelCase{.what = "All ticks every folder", .steps = {{S::StartUp}, {S::SelectNone}, {S::SelectAll}}},
        ModelCase{.what = "the busy state disables All and None and enables Cancel",
                  .steps = {{S::StartUp}, {S::Busy}},
                  .controls = {false, false, true}},
        ModelCase{.what = "with an empty list All and None stay disabled when editing",
                  .steps = {{S::StartUp}, {S::Busy}, {S::Editing}},
                  .emptyList = true,
                  .controls = {true, false, true},
                  .folderTicks = ""},
        ModelCase{.what = "with an empty list All and None stay disabled when busy",
                  .steps = {{S::StartUp}, {S::Busy}},
                  .emptyList = true,
                  .controls = {false, false, true},
                  .folderTicks = ""},

        // Cancel and Esc.
        ModelCase{.what = "Cancel asks the run to stop and disables itself",
                  .steps = {{S::StartUp}, {S::Busy}, {S::Cancel}},
                  .controls = {false, false, false},
                  .cancelRequested = true},
        ModelCase{.what = "Esc presses Cancel while it is there",
                  .steps = {{S::StartUp}, {S::Busy}, {S::Esc}},
                  .controls = {false, false, false},
                  .cancelRequested = true,
                  .escPressedCancel = true},
        ModelCase{.what = "Esc outside a run does nothing",
                  .steps = {{S::StartUp}, {S::Esc}},
                  .escPressedCancel = false},
        ModelCase{.what = "Esc once Cancel was pressed does nothing more",
                  .steps = {{S::StartUp}, {S::Busy}, {S::Cancel}, {S::Esc}},
                  .controls = {false, false, false},
                  .cancelRequested = true,
                  .escPressedCancel = false},
        ModelCase{.what = "Esc during a run ends it with the first folder",
                  .steps = {{S::StartUp}, {S::Create}},
                  .atFirstPump = {{S::Esc}},
                  .drawn = {"(Root folder)", "Alpha"},
                  .cancelRequested = true,
                  .escPressedCancel = true},

        // The progress text.
        ModelCase{.what = "texts within a frame of the last one drawn wait",
                  .steps = {{S::StartUp}, {S::Busy}, {S::Progress, "News"}, {S::Progress, "News/Sport"}},
                  .controls = {false, false, true},
                  .drawn = {"News"}},
        ModelCase{.what = "a text a frame after the last one drawn is drawn",
                  .steps = {{S::StartUp},
                            {S::Busy},
                            {S::Progress, "News"},
                            {S::Wait, "", 16},
                            {S::Progress, "News/Sport"},
                            {S::Wait, "", 15},
                            {S::Progress, "Arts"}},
                  .controls = {false, false, true},
                  .drawn = {"News", "News/Sport"}},
        ModelCase{.what = "clearing is always drawn and so is the first text after it",
                  .steps = {{S::StartUp},
                            {S::Busy},
                            {S::Progress, "News"},
                            {S::Progress, ""},
                            {S::Progress, "Arts"},
                            {S::Progress, "Arts/Films"}},
                  .controls = {false, false, true},
                  .drawn = {"News", "", "Arts"}},
        ModelCase{.what = "the text is current before a question about its folder",
                  .steps = {{S::StartUp}, {S::Create}},
                  .answers = {MessageAnswer::Cancel},
                  .failListingBeta = true,
                  .controls = {true, true, true},
                  .drawn = {"(Root folder)", "Beta"},
                  .messages = {"The following error occurred while creating the favourites page:"},
                  .drawnWhenAsked = "Beta"},

        // The Create command's write-back.
        ModelCase{.what = "a refused Create keeps the normalised title",
                  .steps = {{S::StartUp}, {S::TypeTitle, " <Links> "}, {S::ChooseNamedFrame}, {S::Create}},
                  .answers = {MessageAnswer::Ok},
                  .target = LinkTarget::NamedFrame,
                  .messages = {FrameRefusal},
                  .title = "Links"},

        // Closing and the end of the session.
        ModelCase{.what = "a close saves every choice and the window goes",
                  .steps = {{S::StartUp}, {S::Close}},
                  .saves = 1,
                  .closes = 1},
        ModelCase{.what = "a close during a run cancels it and the window goes when it returns",
                  .steps = {{S::StartUp}, {S::TypeTitle, "Closed while busy"}, {S::Create}},
                  .atFirstPump = {{S::Close}},
                  .drawn = {"(Root folder)", "Alpha"},
                  .saves = 1,
                  .closes = 1,
                  .cancelRequested = true},
        ModelCase{.what = "a close while Retry or Cancel is asked cancels the run whatever the answer",
                  .steps = {{S::StartUp}, {S::Create}},
                  .atFirstQuestion = {{S::Close}},
                  .answers = {MessageAnswer::Retry},
                  .failListingBeta = true,
                  .controls = {true, true, false},
                  .drawn = {"(Root folder)", "Beta"},
                  .saves = 1,
                  .closes = 1,
                  .cancelRequested = true,
                  .messages = {"The following error occurred while creating the favourites page:"}},
        ModelCase{.what = "a close while the overwrite question is open keeps the old page",
                  .steps = {{S::StartUp}, {S::Create}},
                  .atFirstQuestion = {{S::Close}},
                  .answers = {MessageAnswer::Yes},
                  .pageExists = true,
                  .saves = 1,
                  .closes = 1,
                  .cancelRequested = true,
                  .messages = {"The specified file name is already in use."}},
        ModelCase{.what = "a close while the no-folder question is open writes nothing",
                  .steps = {{S::StartUp}, {S::Create}},
                  .atFirstQuestion = {{S::Close}},
                  .stored = {{"File Name", "links"}},
                  .answers = {MessageAnswer::Yes},
                  .saves = 1,
                  .closes = 1,
                  .cancelRequested = true,
                  .messages = {"The file name you have specified doesn't include a folder."}},
        ModelCase{.what = "the end of the session saves once and the window goes",
                  .steps = {{S::StartUp}, {S::SessionEnds}, {S::SessionEnds}},
                  .saves = 1,
                  .closes = 1},
        ModelCase{.what = "a close after the end of the session saves nothing more",
                  .steps = {{S::StartUp}, {S::SessionEnds}, {S::Close}},
                  .saves = 1,
                  .closes = 2},
        ModelCase{
            .what = "the end of the session during a run saves at once and the window goes when it returns",
            .steps = {{S::StartUp}, {S::Create}},
            .atFirstPump = {{S::SessionEnds}},
            .drawn = {"(Root folder)", "Alpha"},
            .saves = 1,
            .closes = 1,
            .cancelRequested = true},
        ModelCase{.what = "the end of the session before start-up has finished saves nothing",
                  .steps = {{S::SessionEnds}},
                  .controls = {true, false, false},
                  .folderTicks = ""}),
    CaseName);

}  // namespace
}  // namespace linkmere
