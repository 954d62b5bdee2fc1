#include "app/WindowModel.h"

#include <utility>

#include "app/CreateCommand.h"
#include "app/CreateRun.h"
#include "app/StartUp.h"
#include "settings/Choices.h"
#include "shared/AppIdentity.h"
#include "shared/Text.h"

namespace linkmere {

namespace {

// The dialogs of the Create command, its checks and its run. Each is shown
// only after the progress text has been brought up to date: a question about
// a folder appears under that folder's name, however recently the text was
// last drawn. A close of the window while one is open cancels, as it does
// during the rest of a run: the question then gets the answer that goes no
// further, whatever the user chose.
class CreateCommandDialogs : public Dialogs {
 public:
  CreateCommandDialogs(Dialogs& dialogs, ProgressPacing& progress, const bool& closing)
      : dialogs_(dialogs), progress_(progress), closing_(closing) {}

  MessageAnswer MessageBox(const std::string& text, MessageIcon icon, MessageButtons buttons) override {
    progress_.DrawIfBehind();
    const MessageAnswer answer = dialogs_.MessageBox(text, icon, buttons);
    return closing_ ? WithdrawingAnswer(buttons) : answer;
  }
  std::string PromptText(const std::string& prompt) override {
    progress_.DrawIfBehind();
    std::string answer = dialogs_.PromptText(prompt);
    return closing_ ? std::string() : answer;
  }

 private:
  Dialogs& dialogs_;
  ProgressPacing& progress_;
  const bool& closing_;
};

}  // namespace

WindowModel::WindowModel(const Platform& platform, WindowView& view, SteadyClock now)
    : platform_(platform),
      view_(view),
      progress_([&view](const std::string& text) { view.DrawProgress(text); }, std::move(now)),
      documents_(platform.shell, platform.dialogs) {}

void WindowModel::StartUp() {
  view_.ShowAppTitle(AppTitleWithVersion());
  const StartUpState state = linkmere::StartUp(platform_);
  favouritesRoot_ = state.favouritesRoot;
  folderCount_ = state.choices.folders.size();
  view_.ListFolders(state.choices.folders);
  controls_.folderButtons = folderCount_ > 0;
  view_.EnableFolderButtons(controls_.folderButtons);
  // Putting a stored frame name into its box would choose "In the frame:";
  // the stored target, put after it, wins, so the change is not seen as one.
  frameName_ = state.choices.targetFrame;
  PutChoices(state.choices);
  startedUp_ = true;
}

// In the order the choices are read from the store.
void WindowModel::PutChoices(const PageOptions& choices) {
  view_.SetTicked(ChoiceBox::IncludeRoot, choices.includeRoot);
  view_.SetTicked(ChoiceBox::IncludeSubfolders, choices.includeSubfolders);
  for (int i = 0; i < LinkTypeCount; ++i) {
    const auto type = static_cast<LinkType>(i);
    view_.SetTypeTicked(type, choices.linkTypes.Includes(type));
  }
  view_.SetText(ChoiceText::TargetFrame, choices.targetFrame);
  view_.ChooseTarget(choices.target);
  view_.SetText(ChoiceText::FileName, choices.fileName);
  view_.SetText(ChoiceText::PageTitle, choices.pageTitle);
  view_.SetTicked(ChoiceBox::ShowUrls, choices.showUrls);
}

PageOptions WindowModel::ReadChoices() const {
  PageOptions choices;
  for (int i = 0; i < LinkTypeCount; ++i) {
    const auto type = static_cast<LinkType>(i);
    choices.linkTypes[type] = view_.IsTypeTicked(type);
  }
  choices.target = view_.ChosenTarget();
  choices.targetFrame = view_.Text(ChoiceText::TargetFrame);
  choices.includeRoot = view_.IsTicked(ChoiceBox::IncludeRoot);
  choices.includeSubfolders = view_.IsTicked(ChoiceBox::IncludeSubfolders);
  choices.showUrls = view_.IsTicked(ChoiceBox::ShowUrls);
  choices.fileName = view_.Text(ChoiceText::FileName);
  choices.pageTitle = view_.Text(ChoiceText::PageTitle);
  choices.folders = view_.ReadFolders();
  return choices;
}

// The checks and the run are the core's; while they are on the stack a
// close counts as Cancel, and the window closes once they have returned.
void WindowModel::CreateClicked() {
  {
    runOnStack_ = true;
    struct RunEnds {
      bool& onStack;
      ~RunEnds() { onStack = false; }
    } runEnds{runOnStack_};
    CarryOutCreateCommand();
  }
  if (std::exchange(closeWhenRunEnds_, false)) view_.CloseWindow();
}

// The title and the file name are written back as far as they were
// normalised, whatever the outcome.
void WindowModel::CarryOutCreateCommand() {
  CreateCommandDialogs dialogs(platform_.dialogs, progress_, closeWhenRunEnds_);
  const Platform commandPlatform{platform_.files, platform_.output, platform_.store, dialogs,
                                 platform_.shell, platform_.clock,  platform_.events};
  AskingAnswerer answerer(commandPlatform);
  const CreateDecision decision = CheckCreateCommand(platform_.files, ReadChoices(), answerer);
  view_.SetText(ChoiceText::PageTitle, decision.choices.pageTitle);
  view_.SetText(ChoiceText::FileName, decision.choices.fileName);
  switch (decision.outcome) {
    case CreateDecision::Outcome::Refused:
      ShowRefusal(dialogs, decision.refusal);
      return;
    case CreateDecision::Outcome::Stopped:
      return;
    case CreateDecision::Outcome::Accepted:
      break;
  }
  RunCreate(commandPlatform, *this, favouritesRoot_, decision.choices);
  progress_.DrawIfBehind();
}

// Any change of the frame name chooses "In the frame:"; setting the same
// text again is no change.
void WindowModel::FrameNameChanged(const std::string& text) {
  if (text == frameName_) return;
  frameName_ = text;
  view_.ChooseTarget(LinkTarget::NamedFrame);
}

void WindowModel::CancelClicked() {
  cancelRequested_ = true;
  SetCancelEnabled(false);
}

bool WindowModel::EscapePressed() {
  if (controls_.editing || !controls_.cancel) return false;
  CancelClicked();
  return true;
}

void WindowModel::HomePageClicked() { documents_.Open(HomePageUrl); }

bool WindowModel::CloseRequested() {
  if (runOnStack_) {
    closeWhenRunEnds_ = true;
    CancelClicked();
    return false;
  }
  SaveChoicesOnce();
  return true;
}

// Before start-up has put the choices into the window, its controls hold
// none of them: nothing is saved, as when start-up ends the program.
void WindowModel::SessionEnds() {
  if (!startedUp_ || choicesSaved_) return;
  SaveChoicesOnce(false);
  if (!CloseRequested()) return;
  view_.CloseWindow();
}

// Choices that could not be kept are lost; the user hears of it once,
// before the window goes. At the end of the session no one is there to
// answer a message, which would only hold the system up.
void WindowModel::SaveChoicesOnce(bool tellFailure) {
  if (std::exchange(choicesSaved_, true)) return;
  const std::optional<std::string> failure = SaveChoices(platform_.store, ReadChoices());
  if (!failure || !tellFailure) return;
  platform_.dialogs.MessageBox(Concatenated({ChoicesNotSavedMessage, CrLf, CrLf, *failure}),
                               MessageIcon::Exclamation, MessageButtons::Ok);
}

void WindowModel::SetEditing(bool enabled) {
  controls_.editing = enabled;
  controls_.folderButtons = enabled && folderCount_ > 0;
  view_.ShowEditing(enabled);
  view_.EnableFolderButtons(controls_.folderButtons);
}

void WindowModel::SetCancelEnabled(bool enabled) {
  controls_.cancel = enabled;
  view_.EnableCancel(enabled);
}

}  // namespace linkmere
