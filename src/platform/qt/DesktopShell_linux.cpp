#include <QDeadlineTimer>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "platform/native/Opener_linux.h"
#include "platform/qt/DesktopShell.h"

namespace linkmere {

namespace {

// Fast enough that a failure is reported as soon as it is known; afterwards
// the remaining openers are only waited for so that none lingers as a zombie.
constexpr std::chrono::milliseconds VerdictPollInterval{50};
constexpr std::chrono::milliseconds ReapPollInterval{1000};

}  // namespace

struct DesktopShell::Openers {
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
      const std::optional<bool> verdict = OpenerVerdict(opener.process);
      if (!verdict) {
        if (opener.onFailure && opener.verdictDue.hasExpired()) opener.onFailure = nullptr;
        continue;
      }
      if (opener.onFailure && !*verdict) failures.push_back(std::move(opener.onFailure));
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

DesktopShell::DesktopShell(Shell& system) : system_(system), openers_(std::make_unique<Openers>()) {}

// Openers still running are left alone: they belong to the user now.
DesktopShell::~DesktopShell() = default;

int DesktopShell::OpenersRunning() const { return static_cast<int>(openers_->running.size()); }

int DesktopShell::OpenersAwaitingVerdict() const {
  return static_cast<int>(
      std::count_if(openers_->running.begin(), openers_->running.end(),
                    [](const Openers::Opener& opener) { return bool(opener.onFailure); }));
}

void DesktopShell::OpenWithDefaultProgram(const std::string& target, std::function<void()> onFailure) {
  if (!onFailure) onFailure = [] {};
  const pid_t process = StartOpener(target);
  if (process == -1) {
    onFailure();
    return;
  }
  openers_->Watch(process, openerGracePeriod_, std::move(onFailure));
}

}  // namespace linkmere
