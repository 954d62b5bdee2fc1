/*
 * Runs a request with the system's own files, output, shell and clock, asking for the terminal's
 * width once per run.
 */
#include "cli/NativeRunner.h"

#include "cli/CommandLineRunner.h"
#include "cli/Terminal.h"

namespace linkmere {

int NativeRunner::Run(const CommandLineRequest& request, std::ostream& out, std::ostream& err) {
  // Without a terminal, the flag is false and 80 columns are passed.
  const std::optional<std::size_t> columns = ErrorTerminalColumns();
  CommandLineRunner runner({files_, output_, store_, shell_, clock_, shell_.CurrentFolder(),
                            columns.has_value(), columns.value_or(80)});
  return runner.Run(request, out, err);
}

}  // namespace linkmere
