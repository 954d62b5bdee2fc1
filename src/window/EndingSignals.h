#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace linkmere {

// SIGTERM and SIGHUP, which a log-out sends to the programs it ends, each
// turned into a call of `onSignal` from the event loop, where the window
// can save its choices and close. The handler itself only writes a byte
// into a pipe, which is all a signal handler may safely do. One at a time;
// the default handling comes back when it goes.
class EndingSignals : public QObject {
 public:
  explicit EndingSignals(std::function<void()> onSignal, QObject* parent = nullptr);
  ~EndingSignals() override;
  EndingSignals(const EndingSignals&) = delete;
  EndingSignals& operator=(const EndingSignals&) = delete;

 private:
  void Drain();

  std::function<void()> onSignal_;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace linkmere
