#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace linkmere::testing {

// Runs `act` on the next modal dialog as soon as it is shown; `act` must
// close it. Call before the code that opens the dialog.
template <typename Dialog>
void WhenModalShows(std::function<void(Dialog*)> act) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, act = std::move(act)] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    poll->stop();
    poll->deleteLater();
    act(dialog);
  });
  poll->start(10);
}

}  // namespace linkmere::testing
