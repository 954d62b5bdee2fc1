#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <utility>

#include "window/EndingSignals.h"

namespace linkmere {

namespace {

constexpr int Signals[] = {SIGTERM, SIGHUP};

// The pipe's ends: read by the event loop, written by the handler.
int signalPipe[2] = {-1, -1};

extern "C" void WriteSignalByte(int signal) {
  const int savedErrno = errno;
  const char byte = static_cast<char>(signal);
  [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
  errno = savedErrno;
}

void SetHandler(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  ::sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(signal, &action, nullptr);
}

}  // namespace

EndingSignals::EndingSignals(std::function<void()> onSignal, QObject* parent)
    : QObject(parent), onSignal_(std::move(onSignal)) {
  if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
    return;  // the signals keep ending the program at once
  notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &EndingSignals::Drain);
  for (const int signal : Signals) SetHandler(signal, WriteSignalByte);
}

EndingSignals::~EndingSignals() {
  if (notifier_ == nullptr) return;
  for (const int signal : Signals) SetHandler(signal, SIG_DFL);
  ::close(signalPipe[0]);
  ::close(signalPipe[1]);
  signalPipe[0] = signalPipe[1] = -1;
}

// Several signals may have come since the last look; they end the program once.
void EndingSignals::Drain() {
  char bytes[64];
  bool signalled = false;
  while (::read(signalPipe[0], bytes, sizeof bytes) > 0) signalled = true;
  if (signalled) onSignal_();
}

}  // namespace linkmere
