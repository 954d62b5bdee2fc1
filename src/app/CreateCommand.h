#pragma once

#include <optional>
#include <string>
#include <utility>

#include "formats/OutputFormat.h"
#include "platform/Platform.h"
#include "shared/PageOptions.h"

namespace linkmere {

// How a front-end settles the two questions of the Create command.
class CreateAnswerer {
 public:
  virtual ~CreateAnswerer() = default;

  // The file name has no folder part: the folder to put it in, or nothing
  // to end the command without a word.
  virtual std::optional<std::string> FolderForBareName() = 0;
  // A file of the final name exists: whether to replace it.
  virtual bool MayReplace(const std::string& fileName) = 0;
};

// The window's way: both questions put to the user in message boxes; a bare
// name, when the user agrees, goes where the default page goes.
class AskingAnswerer : public CreateAnswerer {
 public:
  explicit AskingAnswerer(const Platform& platform) : platform_(platform) {}

  std::optional<std::string> FolderForBareName() override;
  bool MayReplace(const std::string& fileName) override;

 private:
  const Platform& platform_;
};

// The command line's way: nothing is ever asked. A bare name is in the
// current folder, and an existing file is replaced.
class UnaskedAnswerer : public CreateAnswerer {
 public:
  explicit UnaskedAnswerer(std::string currentFolder) : currentFolder_(std::move(currentFolder)) {}

  std::optional<std::string> FolderForBareName() override { return currentFolder_; }
  bool MayReplace(const std::string&) override { return true; }

 private:
  std::string currentFolder_;
};

// The refusal of a file name whose folder is not there.
inline constexpr const char* MissingFolderMessage = "The specified folder doesn't exist.";

struct CreateDecision {
  enum class Outcome {
    Accepted,  // go on with the run
    Refused,   // show `refusal` and stop
    Stopped,   // the user answered No: stop without a word
  };

  Outcome outcome = Outcome::Accepted;
  std::string refusal;
  // The folder refused as missing, for a front-end that names it; empty for
  // any other refusal.
  std::string missingFolder;
  // The choices with the title and the file name as far as they were
  // normalised; a front-end writes both back whatever the outcome.
  PageOptions choices;
};

// The checks of the Create command, in their order: link types, title,
// frame name, then the file name, its folder, its extension and replacing
// an existing file. The first check that fails decides. A file name with no
// extension gets the format's.
CreateDecision CheckCreateCommand(Files& files, const PageOptions& choices, CreateAnswerer& answerer,
                                  OutputFormat format = OutputFormat::Page);

// A refusal as the window shows it.
void ShowRefusal(Dialogs& dialogs, const std::string& refusal);

}  // namespace linkmere
