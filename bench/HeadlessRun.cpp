#include "HeadlessRun.h"

#include <cstdlib>

namespace linkmere::bench {

MessageAnswer AnswerUnattended(MessageButtons buttons, int& failures) {
  if (buttons == MessageButtons::RetryCancel) {
    ++failures;
    return MessageAnswer::Cancel;
  }
  return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
}

void HeadlessPlatform::EndProgram() { std::exit(EXIT_FAILURE); }

PageOptions OptionsForWholeTree(const TreeSummary& tree, const std::string& pageFile) {
  PageOptions options;
  options.linkTypes.included = {true, true, true, true};
  options.includeRoot = true;
  options.includeSubfolders = true;
  options.fileName = pageFile;
  options.pageTitle = "My Favourite Links";
  for (const auto& name : tree.topLevel) options.folders.push_back({name, true});
  return options;
}

}  // namespace linkmere::bench
