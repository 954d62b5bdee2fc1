#include <variant>

#include "app/CreateCommand.h"
#include "app/CreateRun.h"
#include "cli/CommandLineHost.h"
#include "cli/CommandLineTexts.h"
#include "cli/ExitStatus.h"
#include "cli/FavouritesListing.h"
#include "cli/Interruption.h"
#include "cli/Overrides.h"
#include "cli/RequestPlatform.h"
#include "cli/Requests.h"
#include "settings/Choices.h"

namespace linkmere {

namespace {

int StatusOf(CreateOutcome outcome) {
  switch (outcome) {
    case CreateOutcome::Written:
      return ExitWritten;
    case CreateOutcome::NothingFound:
      return ExitNothingMatched;
    case CreateOutcome::Failed:
    case CreateOutcome::Cancelled:  // only a signal cancels, and it has its own status
      break;
  }
  return ExitFailed;
}

}  // namespace

// The window's steps with the command line's answers: the stored choices
// under the overrides, the Create command's checks, then the run. A signal
// stops the run at its next folder (or, once writing has begun, after the
// page is complete) and decides the status.
int CreatePage(const CommandLineRequest& request, const CommandLineSystem& system, std::ostream& err) {
  const Interruption interruption;
  RequestPlatform platform(system, err, !request.quiet,
                           [&] { return request.openPage && interruption.Signal() == 0; });
  const Platform& services = platform;

  const auto listed = ListFavourites(request, services, err);
  if (const int* status = std::get_if<int>(&listed)) return *status;
  const FavouritesListing& favourites = std::get<FavouritesListing>(listed);
  PageOptions choices = LoadChoices(services);
  choices.folders = favourites.folders;
  const std::string storedFileName = choices.fileName;
  if (const auto error = ApplyOverrides(request, choices)) {
    err << UsageErrorText(*error) << std::flush;
    return ExitRefused;
  }

  UnaskedAnswerer answerer(system.currentFolder);
  const CreateDecision decision = CheckCreateCommand(services.files, choices, answerer, request.format);
  if (decision.outcome != CreateDecision::Outcome::Accepted) {
    err << MessageText(decision.refusal) << std::flush;
    return ExitRefused;
  }
  if (request.save && interruption.Signal() == 0) {
    PageOptions kept = decision.choices;
    if (!RowOf(request.format).fileNameStored) kept.fileName = storedFileName;
    if (const auto failure = SaveChoices(services.store, kept)) {
      err << ChoicesNotStoredText(*failure) << std::flush;
    }
  }

  CommandLineHost host(platform.progress, interruption);
  const CreateOutcome outcome = RunCreate(services, host, favourites.root, decision.choices, request.format);
  platform.progress.Clear();
  if (const int signal = interruption.Signal()) return ExitForSignal(signal);
  return StatusOf(outcome);
}

}  // namespace linkmere
