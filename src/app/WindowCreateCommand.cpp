/*
 * Carries out a window's Create command: checks the choices, writes back the normalised ones, and
 * on acceptance creates the page from the favourites root with dialogs that refresh progress
 * first.
 */
#include "app/WindowCreateCommand.h"

#include "app/CreateCommand.h"
#include "app/CreateRun.h"
#include "app/ProgressFirstDialogs.h"

namespace linkmere {

void CarryOutCreateCommand(const Platform& platform, RunHost& window, const std::string& favouritesRoot,
                           const PageOptions& choices,
                           const std::function<void(const PageOptions& normalised)>& writeBack,
                           const std::function<void()>& drawProgress) {
  AskingAnswerer answerer(platform);
  const CreateDecision decision = CheckCreateCommand(platform.files, choices, answerer);
  // This comes before the switch, so refusals and stops also get the normalised choices.
  writeBack(decision.choices);
  switch (decision.outcome) {
    case CreateDecision::Outcome::Refused:
      ShowRefusal(platform.dialogs, decision.refusal);
      return;
    case CreateDecision::Outcome::Stopped:
      return;
    case CreateDecision::Outcome::Accepted:
      break;
  }
  ProgressFirstDialogs dialogs(platform.dialogs, drawProgress);
  // The same platform with only its dialogs swapped, so every box of the run draws progress first.
  const Platform runPlatform{platform.files, platform.output, platform.store, dialogs,
                             platform.shell, platform.clock,  platform.events};
  RunCreate(runPlatform, window, favouritesRoot, decision.choices);
  drawProgress();
}

}  // namespace linkmere
