/*
 * Runs the built program's `--create` as a whole child process for timing, and supplies the words
 * and environment setting of that run to the counting code. CommandLineWords and
 * CommandLineSettings are shared by RunCommandLine here and by the benchmark's exact counts, so
 * the timed process and the counted one run the same command with the same settings folder.
 */
#include "CommandLineRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace linkmere::bench {

namespace {

// The program's path; empty when the build has no program.
constexpr const char* Program = LINKMERE_PROGRAM;

}  // namespace

// LINKMERE_PROGRAM is fixed when building, and an empty path means the build has no program, so
// only the first character needs testing.
bool CommandLineRunAvailable() { return *Program != '\0'; }

std::vector<std::string> CommandLineWords(const std::string& favouritesRoot, const std::string& pageFile) {
  return {
      Program,        "--create",      "--quiet", "--favourites",       favouritesRoot, "--root",
      "--subfolders", "--all-folders", "--types", "web,ftp,file,other", "--title",      "My Favourite Links",
      "-o",           pageFile};
}

// The settings folder is `cli-settings` beside the page file, so each tree's runs get their own.
std::string CommandLineSettings(const std::string& pageFile) {
  return "XDG_CONFIG_HOME=" + (std::filesystem::path(pageFile).parent_path() / "cli-settings").string();
}

void RunCommandLine(const std::string& favouritesRoot, const std::string& pageFile) {
  // Static, so it is worked out from the first call's page file and reused by every later call;
  // putenv keeps a pointer to this string rather than a copy, so the string must outlive the call.
  static const std::string settings = CommandLineSettings(pageFile);
  std::vector<std::string> words = CommandLineWords(favouritesRoot, pageFile);
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  // Flushed before fork so that output still buffered here is not written a second time by the
  // child.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    ::putenv(const_cast<char*>(settings.c_str()));
    ::execv(Program, argv.data());
    ::_exit(127);
  }
  int status = 0;
  // Any failure, whether fork, wait, a signal or a non-zero exit (127 when execv itself failed),
  // ends the whole benchmark.
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "linkmere --create failed on %s\n", favouritesRoot.c_str());
    std::exit(EXIT_FAILURE);
  }
}

}  // namespace linkmere::bench
