/*
 * Starts the program under test in a child process with its own home and settings folders. It can
 * send standard output and error to files in a temporary folder, or run the program on a
 * pseudo-terminal and capture everything it writes. Start forks and redirects the descriptors,
 * Exec builds the environment and arguments and replaces the child, and Wait reaps the child and
 * reads both files back. Both files keep fixed names, so each Start needs its Wait before the next
 * Start truncates them. WaitForSignalHandlers polls /proc until a process has caught the given
 * signals.
 */
#include "program/ProgramRun_linux.h"

#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

// The tester's own environment, passed on to the child minus the dropped settings.
extern char** environ;

namespace linkmere::testing {

namespace {

// The prefixes keep the '=', so HOMEPAGE=x does not match HOME= and is kept; matching settings are
// dropped or replaced, so the program never sees the tester's display, Wine prefix or folders.
bool Dropped(const std::string& setting) {
  for (const char* name :
       {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=", "WINEPREFIX=", "HOME=", "XDG_CONFIG_HOME="}) {
    if (setting.starts_with(name)) return true;
  }
  return false;
}

// SIGTERM (15) gives -15; a status that is neither an exit nor a signal gives -1.
int StatusOf(int waitStatus) {
  if (WIFEXITED(waitStatus)) return WEXITSTATUS(waitStatus);
  return WIFSIGNALED(waitStatus) ? -WTERMSIG(waitStatus) : -1;
}

int WaitFor(pid_t program) {
  int status = 0;
  // A signal interrupting the wait only retries it; any other error throws.
  while (::waitpid(program, &status, 0) < 0) {
    if (errno != EINTR) throw std::runtime_error("cannot wait for the program");
  }
  return StatusOf(status);
}

}  // namespace

ProgramRuns::ProgramRuns(std::string workingFolder)
    : home(folders_.MakeFolder("home")),
      config(folders_ / "config"),
      workingFolder_(std::move(workingFolder)) {}

// Runs in the child: nothing here may return.
void ProgramRuns::Exec(const std::vector<std::string>& arguments) const {
  // QT_QPA_PLATFORM is among the dropped settings, so a test that wants it must pass it through
  // moreEnvironment.
  std::vector<std::string> settings = {"HOME=" + home, "XDG_CONFIG_HOME=" + config};
  settings.insert(settings.end(), moreEnvironment.begin(), moreEnvironment.end());
  for (char** setting = environ; *setting != nullptr; ++setting) {
    if (!Dropped(*setting)) settings.emplace_back(*setting);
  }
  std::vector<char*> environment;
  // These pointers point into settings, which must not grow after this loop or they would dangle.
  for (std::string& setting : settings) environment.push_back(setting.data());
  environment.push_back(nullptr);
  std::string program = LINKMERE_PROGRAM;
  // A copy, because argv needs non-const char* and arguments is const.
  std::vector<std::string> words = arguments;
  std::vector<char*> argv = {program.data()};
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  // If chdir or execve fails, _exit ends the child with 127 and runs none of the parent's
  // destructors or atexit handlers.
  if (::chdir(workingFolder_.c_str()) == 0) ::execve(program.c_str(), argv.data(), environment.data());
  ::_exit(127);
}

pid_t ProgramRuns::Start(const std::vector<std::string>& arguments) const {
  const std::string out = folders_ / "out";
  const std::string err = folders_ / "err";
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("cannot start the program");
  if (child == 0) {
    // Truncated, so output from an earlier run on the same object is not mixed in.
    const int outFile = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int errFile = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int nothing = ::open("/dev/null", O_RDONLY);
    // Standard input reads /dev/null, so a program that reads input sees end of file at once.
    if (outFile < 0 || errFile < 0 || nothing < 0 || ::dup2(nothing, 0) < 0 || ::dup2(outFile, 1) < 0 ||
        ::dup2(errFile, 2) < 0) {
      ::_exit(127);
    }
    Exec(arguments);
  }
  return child;
}

// The files are read only after the child has been reaped, so they hold all of its output.
ProgramAnswer ProgramRuns::Wait(pid_t program) const {
  ProgramAnswer answer;
  answer.status = WaitFor(program);
  answer.out = ReadFileBytes(folders_ / "out");
  answer.err = ReadFileBytes(folders_ / "err");
  return answer;
}

ProgramAnswer ProgramRuns::RunOnTerminal(const std::vector<std::string>& arguments) const {
  int terminal = -1;
  winsize size{};
  size.ws_row = 24;
  size.ws_col = 200;
  // The child gets the terminal's other side as standard input, output and error; terminal is the
  // side read here.
  const pid_t child = ::forkpty(&terminal, nullptr, nullptr, &size);
  if (child < 0) throw std::runtime_error("cannot start the program on a terminal");
  if (child == 0) Exec(arguments);
  ProgramAnswer answer;
  char buffer[4096];
  while (true) {
    // An interrupted read is retried; zero or any other error ends the loop.
    const ssize_t got = ::read(terminal, buffer, sizeof buffer);
    if (got > 0) {
      answer.out.append(buffer, static_cast<std::size_t>(got));
    } else if (got == 0 || errno != EINTR) {
      break;  // EIO: the program has closed its end
    }
  }
  ::close(terminal);
  // Reaped after the loop so nothing written is lost; out holds output and errors mixed, and err
  // stays empty.
  answer.status = WaitFor(child);
  return answer;
}

void WaitForSignalHandlers(pid_t process, const std::vector<int>& handled) {
  // Bit n-1 stands for signal n, as in SigCgt: SIGHUP 1, SIGINT 2 and SIGTERM 15 give 0x4003.
  unsigned long long wanted = 0;
  for (const int signal : handled) wanted |= 1ULL << (signal - 1);
  while (true) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
      // A zombie has ended without catching the signals, so waiting longer would never return.
      if (line.starts_with("State:") && line.find('Z') != std::string::npos) {
        throw std::runtime_error("the program has ended");
      }
      if (!line.starts_with("SigCgt:")) continue;
      // The hex mask follows the 7-character label; every wanted bit must be set.
      if ((std::stoull(line.substr(7), nullptr, 16) & wanted) == wanted) return;
    }
    // An unopenable status file means the process is gone.
    if (!status.is_open()) throw std::runtime_error("the program has ended");
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace linkmere::testing
