#pragma once

#include <string>
#include <vector>

namespace linkmere::bench {

// Whether this build has the program, to time its command line.
bool CommandLineRunAvailable();

// One `linkmere --create` as a whole process, with the options of
// OptionsForWholeTree, no progress line, and a settings folder of its own
// (empty, so that the user's choices are neither read nor changed). Ends
// the benchmark when the program fails.
void RunCommandLine(const std::string& favouritesRoot, const std::string& pageFile);

// The words of that run, the program first, and the setting of its
// environment ("NAME=value") that gives it its settings folder.
std::vector<std::string> CommandLineWords(const std::string& favouritesRoot, const std::string& pageFile);
std::string CommandLineSettings(const std::string& pageFile);

}  // namespace linkmere::bench
