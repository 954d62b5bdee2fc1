#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <stdexcept>
#include <vector>

#include "hostile/HeadlessBrowser.h"
#include "support/TempFolder.h"

extern char** environ;

namespace linkmere::testing {

namespace {

std::string FileUrl(const std::string& path) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::string url = "file://";
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) != 0 || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      url += c;
    } else {
      url += '%';
      url += Hex[byte >> 4];
      url += Hex[byte & 15];
    }
  }
  return url;
}

// Runs `arguments` with standard output and standard error in files; the exit status.
int Run(const std::vector<std::string>& arguments, const std::string& output, const std::string& errors) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

bool HeadlessBrowser::IsInstalled() { return ::access(Program, X_OK) == 0; }

std::string HeadlessBrowser::LoadedDocument(const std::string& path) {
  const std::string run = workFolder_ + "/run" + std::to_string(++runs_);
  const std::string output = run + ".out";
  const std::string errors = run + ".err";
  // A fresh profile each time, and nothing that reaches out to the network
  // or waits for it. timeout only guards against a browser that never ends.
  const int status = Run({"/usr/bin/timeout", "--kill-after=10", "300", Program, "--headless", "--no-sandbox",
                          "--disable-gpu", "--disable-dev-shm-usage", "--disable-quic", "--no-first-run",
                          "--disable-background-networking", "--disable-component-update", "--disable-sync",
                          "--user-data-dir=" + run + ".profile", "--dump-dom", FileUrl(path)},
                         output, errors);
  const std::string document = ReadFileBytes(output);
  if (status != 0 || document.empty()) {
    throw std::runtime_error("the browser failed (status " + std::to_string(status) +
                             "): " + ReadFileBytes(errors));
  }
  return document;
}

}  // namespace linkmere::testing
