// The Create command's checks on any typed title, file name and frame name,
// with the answers and what exists on disk taken from the input too: always
// a decision, and an accepted one names a page that can be written.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "FuzzInput.h"
#include "app/CreateCommand.h"
#include "platform/native/NativeFiles.h"
#include "shared/Text.h"

namespace {

using linkmere::fuzzing::Require;

bool Bit(unsigned char byte, unsigned bit) { return ((byte >> bit) & 1U) != 0; }

// Whether a folder or a page exists, as the input says.
class AnsweredFiles : public linkmere::NativeFiles {
 public:
  explicit AnsweredFiles(unsigned char bits) : bits_(bits) {}

  bool EntryExists(const std::string&) override { return Bit(bits_, 0); }
  bool FileExists(const std::string&) override { return Bit(bits_, 1); }

 private:
  unsigned char bits_;
};

// The user's answers, as the input says: the folder for a bare name is one
// of two (the root among them) or none; replacing a page is allowed or not.
class AnsweredQuestions : public linkmere::CreateAnswerer {
 public:
  explicit AnsweredQuestions(unsigned char bits) : bits_(bits) {}

  std::optional<std::string> FolderForBareName() override {
    if (!Bit(bits_, 2)) return std::nullopt;
    return Bit(bits_, 3) ? "/" : "/home/ann/pages";
  }
  bool MayReplace(const std::string&) override { return Bit(bits_, 4); }

 private:
  unsigned char bits_;
};

void RequireWritablePage(const linkmere::PageOptions& choices) {
  const std::string& title = choices.pageTitle;
  Require(!title.empty(), "an accepted title is not empty");
  Require(title.find_first_of("<>") == std::string::npos, "an accepted title holds no angle bracket");
  Require(title.front() != ' ' && title.back() != ' ', "an accepted title has no spaces at its ends");

  const std::string& fileName = choices.fileName;
  Require(fileName.find_first_of("*<>|\"") == std::string::npos, "an accepted file name holds no *<>|\"");
  const std::string_view name = linkmere::LastPathComponent(fileName);
  Require(name.size() != fileName.size(), "an accepted file name has a folder");
  Require(!name.empty() && name.front() != '.', "an accepted file name's last part is a name");
  Require(name.find('.') != std::string_view::npos, "an accepted file name has an extension");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  linkmere::fuzzing::FuzzInput input(data, size);
  const unsigned char choiceBits = input.TakeByte();
  const unsigned char answerBits = input.TakeByte();

  linkmere::PageOptions choices;
  for (std::size_t bit = 0; bit < choices.linkTypes.included.size(); ++bit) {
    choices.linkTypes.included[bit] = Bit(choiceBits, static_cast<unsigned>(bit));
  }
  choices.target = static_cast<linkmere::LinkTarget>((choiceBits >> 4U) % linkmere::LinkTargetCount);
  choices.pageTitle = input.TakeText();
  choices.fileName = input.TakeText();
  choices.targetFrame = input.TakeText();

  AnsweredFiles files(answerBits);
  AnsweredQuestions answerer(answerBits);
  const linkmere::CreateDecision decision = linkmere::CheckCreateCommand(files, choices, answerer);
  switch (decision.outcome) {
    case linkmere::CreateDecision::Outcome::Accepted:
      RequireWritablePage(decision.choices);
      if (decision.choices.target == linkmere::LinkTarget::NamedFrame) {
        Require(!linkmere::TrimSpaces(decision.choices.targetFrame).empty(), "an accepted frame has a name");
      }
      break;
    case linkmere::CreateDecision::Outcome::Refused:
      Require(!decision.refusal.empty(), "a refusal says why");
      break;
    case linkmere::CreateDecision::Outcome::Stopped:
      break;
  }
  return 0;
}
