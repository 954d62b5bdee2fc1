#include <iostream>

#include "cli/CommandLineTexts.h"

// Prints the bash completion of the command line, for the build to install.
int main() {
  std::cout << linkmere::BashCompletion() << std::flush;
  return std::cout ? 0 : 1;
}
