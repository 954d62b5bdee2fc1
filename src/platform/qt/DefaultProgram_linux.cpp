#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "platform/qt/DesktopPlatform.h"

extern char** environ;

namespace linkmere {

namespace {

// Fast enough that a failure is reported as soon as it is known; afterwards
// the remaining openers are only waited for so that none lingers as a zombie.
constexpr std::chrono::milliseconds VerdictPollInterval{50};
constexpr std::chrono::milliseconds ReapPollInterval{1000};

// Starts the freedesktop opener with `target` as its one argument, no shell
// involved, in a session of its own so that it outlives us and the signals
// of our terminal. The process id, or -1 when it could not be started.
pid_t StartOpener(const std::string& target) {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  ::posix_spawnattr_init(&attributes);
  sigset_t none;
  sigset_t defaults;
  ::sigemptyset(&none);
  ::sigemptyset(&defaults);
  ::sigaddset(&defaults, SIGPIPE);
  ::posix_spawnattr_setsigmask(&attributes, &none);
  ::posix_spawnattr_setsigdefault(&attributes, &defaults);
  ::posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  std::string program = "xdg-open";
  std::string argument = target;
  char* arguments[] = {program.data(), argument.data(), nullptr};
  pid_t child = -1;
  const int error = ::posix_spawnp(&child, program.c_str(), &actions, &attributes, arguments, environ);
  ::posix_spawnattr_destroy(&attributes);
  ::posix_spawn_file_actions_destroy(&actions);
  return error == 0 ? child : -1;
}

}  // namespace

struct DesktopPlatform::Openers {
  struct Opener {
    pid_t process;
    QDeadlineTimer verdictDue;
    std::function<void()> onFailure;  // empty once the verdict is known
  };

  std::vector<Opener> running;
  std::unique_ptr<QTimer> poll;  // made on first use, when Qt's event loop exists

  void Watch(pid_t process, std::chrono::milliseconds gracePeriod, std::function<void()> onFailure) {
    running.push_back({process, QDeadlineTimer(gracePeriod), std::move(onFailure)});
    if (!poll) {
      poll = std::make_unique<QTimer>();
      QObject::connect(poll.get(), &QTimer::timeout, [this] { Poll(); });
    }
    SchedulePoll();
  }

  // Reaps the openers that ended and settles the verdicts that are known.
  // The failure callbacks run last: they may open message boxes whose event
  // loop polls again, or start other openers.
  void Poll() {
    std::vector<std::function<void()>> failures;
    for (Opener& opener : running) {
      int status = 0;
      const pid_t ended = ::waitpid(opener.process, &status, WNOHANG);
      if (ended == 0) {
        if (opener.onFailure && opener.verdictDue.hasExpired()) opener.onFailure = nullptr;
        continue;
      }
      const bool succeeded = ended == opener.process && WIFEXITED(status) && WEXITSTATUS(status) == 0;
      // ended == -1: someone else reaped it and its status is lost; count it a success.
      if (opener.onFailure && ended == opener.process && !succeeded)
        failures.push_back(std::move(opener.onFailure));
      opener.process = 0;
    }
    std::erase_if(running, [](const Opener& opener) { return opener.process == 0; });
    SchedulePoll();
    for (const auto& failure : failures) failure();
  }

  void SchedulePoll() {
    if (running.empty()) {
      poll->stop();
      return;
    }
    const bool awaiting =
        std::any_of(running.begin(), running.end(), [](const Opener& o) { return bool(o.onFailure); });
    const auto interval = awaiting ? VerdictPollInterval : ReapPollInterval;
    if (!poll->isActive() || poll->intervalAsDuration() != interval) poll->start(interval);
  }
};

DesktopPlatform::DesktopPlatform() : openers_(std::make_unique<Openers>()) {}

// Openers still running are left alone: they belong to the user now.
DesktopPlatform::~DesktopPlatform() = default;

int DesktopPlatform::OpenersRunning() const { return static_cast<int>(openers_->running.size()); }

int DesktopPlatform::OpenersAwaitingVerdict() const {
  return static_cast<int>(
      std::count_if(openers_->running.begin(), openers_->running.end(),
                    [](const Openers::Opener& opener) { return bool(opener.onFailure); }));
}

void DesktopPlatform::OpenWithDefaultProgram(const std::string& target, std::function<void()> onFailure) {
  if (!onFailure) onFailure = [] {};
  const pid_t process = StartOpener(target);
  if (process == -1) {
    onFailure();
    return;
  }
  openers_->Watch(process, openerGracePeriod_, std::move(onFailure));
}

}  // namespace linkmere
