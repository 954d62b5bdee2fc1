#include "app/CreateCommand.h"

#include "settings/Choices.h"
#include "shared/AppIdentity.h"
#include "shared/PathForms.h"
#include "shared/Text.h"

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

class CreateChecks {
 public:
  CreateChecks(Files& files, const PageOptions& choices, CreateAnswerer& answerer, std::string_view extension)
      : files_(files), answerer_(answerer), extension_(extension) {
    decision_.choices = choices;
  }

  CreateDecision Run() {
    const bool accepted = CheckLinkTypes() && NormaliseTitle() && CheckTargetFrame() && NormaliseFileName() &&
                          CheckFileNameCharacters() && CheckNamePartPresent() && SettleFolder() &&
                          CheckNamePart() && AddDefaultExtension() && ConfirmReplace();
    if (accepted) decision_.outcome = CreateDecision::Outcome::Accepted;
    return decision_;
  }

 private:
  bool Refuse(const char* message) {
    decision_.outcome = CreateDecision::Outcome::Refused;
    decision_.refusal = message;
    return false;
  }

  bool Stop() {
    decision_.outcome = CreateDecision::Outcome::Stopped;
    return false;
  }

  PageOptions& Choices() { return decision_.choices; }
  std::string& FileName() { return decision_.choices.fileName; }

  bool CheckLinkTypes() {
    for (const bool included : Choices().linkTypes.included) {
      if (included) return true;
    }
    return Refuse("You haven't specified any type of link to include.");
  }

  // Angle brackets become spaces, so that the title can never become markup.
  bool NormaliseTitle() {
    std::string& title = Choices().pageTitle;
    title = TrimSpaces(ReplaceAll(ReplaceAll(title, "<", " "), ">", " "));
    if (title.empty()) return Refuse("You haven't specified a title for the page.");
    return true;
  }

  bool CheckTargetFrame() {
    if (Choices().target == LinkTarget::NamedFrame && TrimSpaces(Choices().targetFrame).empty()) {
      return Refuse("You haven't specified a frame in which to open links.");
    }
    return true;
  }

  bool NormaliseFileName() {
    FileName() = ReplaceAll(TrimSpaces(FileName()), ForeignSeparator(), std::string(1, PathSeparator));
    if (FileName().empty()) return Refuse("You haven't specified a file name for the page.");
    return true;
  }

  // Besides the five characters no name may hold anywhere: past the
  // drive or share, those the system keeps for itself, and no start from a
  // drive's current folder, which the user cannot see.
  bool CheckFileNameCharacters() {
    const std::string_view name = FileName();
    const bool reserved =
        name.substr(PathRootLength(name)).find_first_of(ReservedNameCharacters) != std::string::npos;
    if (name.find_first_of("*<>|\"") != std::string::npos || reserved || IsDriveRelative(name)) {
      return Refuse("The specified file name is not valid.");
    }
    return true;
  }

  // A name that ends in a separator names a folder, not a page.
  bool CheckNamePartPresent() {
    if (LastSeparatorPosition(FileName()) == FileName().size()) {
      return Refuse("You haven't specified a valid file name.");
    }
    return true;
  }

  // A bare name goes where the answerer says; a folder that is given must
  // exist. An empty folder part (the name starts with its only separator) is
  // the root; a folder part the system cannot even look up counts as missing.
  bool SettleFolder() {
    const std::size_t p = LastSeparatorPosition(FileName());
    if (p == 0) {
      const std::optional<std::string> folder = answerer_.FolderForBareName();
      if (!folder) return Stop();
      FileName() = JoinPath(*folder, FileName());
      return true;
    }
    std::string folder = FileName().substr(0, p - 1);
    if (folder.empty()) folder = std::string(1, PathSeparator);
    if (files_.EntryExists(folder)) return true;
    decision_.missingFolder = folder;
    return Refuse(MissingFolderMessage);
  }

  // No page is named with a dot first, nor by a name that the system keeps
  // for a device or would store otherwise.
  bool CheckNamePart() {
    const std::string_view name = std::string_view(FileName()).substr(LastSeparatorPosition(FileName()));
    if (name.front() == '.' || IsReservedName(name)) {
      return Refuse("The specified file name is not valid.");
    }
    return true;
  }

  // Only a name with no dot at all gets the extension; any other extension is kept.
  bool AddDefaultExtension() {
    if (FileName().find('.', LastSeparatorPosition(FileName())) == std::string::npos)
      FileName() += extension_;
    return true;
  }

  bool ConfirmReplace() {
    if (files_.FileExists(FileName()) && !answerer_.MayReplace(FileName())) return Stop();
    return true;
  }

  Files& files_;
  CreateAnswerer& answerer_;
  const std::string_view extension_;
  CreateDecision decision_;
};

}  // namespace

// The folder the default page uses: an installed program's own folder
// cannot take a page, or is a system folder that should not. The question
// names the folder the page will go into when it is not the program's.
std::optional<std::string> AskingAnswerer::FolderForBareName() {
  std::string folder = DefaultPageFolder(platform_);
  const std::string place = folder == platform_.shell.ProgramFolder()
                                ? Concatenated({"the ", AppTitle, " folder"})
                                : "the folder " + folder;
  const MessageAnswer answer =
      platform_.dialogs.MessageBox(Concatenated({"The file name you have specified doesn't include a folder.",
                                                 CrLf, "Do you want to use ", place, "?"}),
                                   MessageIcon::Question, MessageButtons::YesNo);
  if (answer != MessageAnswer::Yes) return std::nullopt;
  return folder;
}

bool AskingAnswerer::MayReplace(const std::string&) {
  return platform_.dialogs.MessageBox("The specified file name is already in use." + std::string(CrLf) +
                                          "Do you want to overwrite it?",
                                      MessageIcon::Question, MessageButtons::YesNo) == MessageAnswer::Yes;
}

CreateDecision CheckCreateCommand(Files& files, const PageOptions& choices, CreateAnswerer& answerer,
                                  OutputFormat format) {
  return CreateChecks(files, choices, answerer, RowOf(format).extension).Run();
}

void ShowRefusal(Dialogs& dialogs, const std::string& refusal) {
  dialogs.MessageBox(refusal, MessageIcon::Exclamation, MessageButtons::Ok);
}

}  // namespace linkmere
