/*
 * Parses the arguments and answers the ones that need no favourites: a usage error goes to err
 * with the refused status, help and version go to out, the window returns no status, and create or
 * list-folders goes to the runner.
 */
#include "cli/CommandLineMain.h"

#include "cli/CommandLine.h"
#include "cli/CommandLineTexts.h"
#include "cli/ExitStatus.h"

namespace linkmere {

std::optional<int> RunCommandLine(const std::vector<std::string>& arguments, RequestRunner& runner,
                                  std::ostream& out, std::ostream& err) {
  const ParsedCommandLine parsed = ParseCommandLine(arguments);
  if (const auto* error = std::get_if<UsageError>(&parsed)) {
    err << UsageErrorText(*error) << std::flush;
    return ExitRefused;
  }
  // With no usage error the variant holds a request, so std::get cannot throw here.
  const auto& request = std::get<CommandLineRequest>(parsed);
  switch (request.mode) {
    case CommandLineMode::Window:
      return std::nullopt;
    case CommandLineMode::Help:
      out << HelpText() << std::flush;
      return ExitWritten;
    case CommandLineMode::Version:
      out << VersionText() << std::flush;
      return ExitWritten;
    case CommandLineMode::Create:
    case CommandLineMode::ListFolders:
      // These break out so the runner's own status becomes the result.
      break;
  }
  return runner.Run(request, out, err);
}

}  // namespace linkmere
