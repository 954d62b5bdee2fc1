/*
 * Pulls the progress texts back out of the recorded calls.
 */
#include "support/RecordingHost.h"

#include <string_view>

namespace linkmere::testing {

namespace {

constexpr std::string_view Shown = "ShowCurrentFolder(";

}  // namespace

std::vector<std::string> RecordingHost::ProgressTexts() const {
  std::vector<std::string> texts;
  for (const auto& call : calls) {
    // Strips the prefix and the closing parenthesis: "ShowCurrentFolder(News/Sport)" gives
    // "News/Sport".
    if (call.starts_with(Shown)) texts.push_back(call.substr(Shown.size(), call.size() - Shown.size() - 1));
  }
  return texts;
}

}  // namespace linkmere::testing
