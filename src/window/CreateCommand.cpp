// The Create button: the inputs are checked in a fixed order, the title and
// the file name are written back in their normalised form, the folder, the
// extension and overwriting are settled with the user, and then the create
// run starts. The first check that fails ends the command with a message
// (or silently, after a question answered No); nothing is built then.
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include "shared/AppIdentity.h"
#include "shared/Text.h"
#include "window/MainForm.h"
#include "window/QtText.h"

namespace linkmere {

namespace {

// A separator of the other system's kind, typed by habit: "\" on Linux, "/" on Windows.
const std::string& ForeignSeparator() {
  static const std::string separator = PathSeparator == '/' ? "\\" : "/";
  return separator;
}

// The 1-based position of the last separator; 0 when there is none.
std::size_t LastSeparatorPosition(const std::string& fileName) {
  const auto found = fileName.rfind(PathSeparator);
  return found == std::string::npos ? 0 : found + 1;
}

void WriteBack(QLineEdit* box, const std::string& text) { box->setText(ToQt(text)); }

}  // namespace

void MainForm::CreatePage() {
  if (!CheckLinkTypes() || !NormaliseTitle() || !CheckTargetFrame()) return;
  std::string fileName;
  if (!NormaliseFileName(fileName) || !CheckFileNameCharacters(fileName) || !CheckNamePartPresent(fileName) ||
      !SettleFolder(fileName) || !CheckNameStart(fileName)) {
    return;
  }
  AddDefaultExtension(fileName);
  if (!ConfirmOverwrite(fileName)) return;
  RunPageCreation();
}

bool MainForm::Refuse(const std::string& message) {
  platform_.MessageBox(message, MessageIcon::Exclamation, MessageButtons::Ok);
  return false;
}

bool MainForm::CheckLinkTypes() {
  for (const QCheckBox* type : chkType_) {
    if (type->isChecked()) return true;
  }
  return Refuse("You haven't specified any type of link to include.");
}

// Angle brackets become spaces, so that the title can never become markup.
bool MainForm::NormaliseTitle() {
  std::string title = ReplaceAll(ToStd(txtTitle_->text()), "<", " ");
  WriteBack(txtTitle_, title);
  title = TrimSpaces(ReplaceAll(title, ">", " "));
  WriteBack(txtTitle_, title);
  if (title.empty()) return Refuse("You haven't specified a title for the page.");
  return true;
}

bool MainForm::CheckTargetFrame() {
  if (optTarget_[static_cast<std::size_t>(LinkTarget::NamedFrame)]->isChecked() &&
      TrimSpaces(ToStd(txtTargetFrame_->text())).empty()) {
    return Refuse("You haven't specified a frame in which to open links.");
  }
  return true;
}

bool MainForm::NormaliseFileName(std::string& fileName) {
  fileName =
      ReplaceAll(TrimSpaces(ToStd(txtFilename_->text())), ForeignSeparator(), std::string(1, PathSeparator));
  WriteBack(txtFilename_, fileName);
  if (fileName.empty()) return Refuse("You haven't specified a file name for the page.");
  return true;
}

bool MainForm::CheckFileNameCharacters(const std::string& fileName) {
  if (fileName.find_first_of("*<>|\"") != std::string::npos) {
    return Refuse("The specified file name is not valid.");
  }
  return true;
}

// A name that ends in a separator names a folder, not a page.
bool MainForm::CheckNamePartPresent(const std::string& fileName) {
  if (LastSeparatorPosition(fileName) == fileName.size())
    return Refuse("You haven't specified a valid file name.");
  return true;
}

// A bare name may go into the program's folder; a folder that is given must
// exist. An empty folder part (the name starts with its only separator) is
// the root; a folder part the system cannot even look up counts as missing.
bool MainForm::SettleFolder(std::string& fileName) {
  const std::size_t p = LastSeparatorPosition(fileName);
  if (p == 0) {
    const MessageAnswer answer =
        platform_.MessageBox("The file name you have specified doesn't include a folder." +
                                 std::string(CrLf) + "Do you want to use the " + AppTitle + " folder?",
                             MessageIcon::Question, MessageButtons::YesNo);
    if (answer != MessageAnswer::Yes) return false;
    fileName = JoinPath(platform_.ProgramFolder(), fileName);
    WriteBack(txtFilename_, fileName);
    return true;
  }
  std::string folder = fileName.substr(0, p - 1);
  if (folder.empty()) folder = std::string(1, PathSeparator);
  if (!platform_.EntryExists(folder)) return Refuse("The specified folder doesn't exist.");
  return true;
}

bool MainForm::CheckNameStart(const std::string& fileName) {
  if (fileName[LastSeparatorPosition(fileName)] == '.')
    return Refuse("The specified file name is not valid.");
  return true;
}

// Only a name with no dot at all gets ".htm"; any other extension is kept.
void MainForm::AddDefaultExtension(std::string& fileName) {
  if (fileName.find('.', LastSeparatorPosition(fileName)) != std::string::npos) return;
  fileName += ".htm";
  WriteBack(txtFilename_, fileName);
}

bool MainForm::ConfirmOverwrite(const std::string& fileName) {
  if (!platform_.FileExists(fileName)) return true;
  return platform_.MessageBox("The specified file name is already in use." + std::string(CrLf) +
                                  "Do you want to overwrite it?",
                              MessageIcon::Question, MessageButtons::YesNo) == MessageAnswer::Yes;
}

}  // namespace linkmere
