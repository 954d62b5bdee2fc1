#pragma once

#include <functional>

#include "platform/EventPump.h"

namespace linkmere {

// The thread's message queue. Keyboard messages go through the dialog
// manager of the top-level window they are for, so that Tab, the arrow keys
// and Esc work in the program's window as in a dialog.
class Win32EventPump : public EventPump {
 public:
  // Handles the messages that are waiting, then returns. A quit message is
  // left for the program's loop.
  void PumpEvents() override;
  [[noreturn]] void EndProgram() override;

  // The program's loop: waits for messages and handles them while
  // `running()` holds, or until a quit message comes.
  void RunWhile(const std::function<bool()>& running);
};

}  // namespace linkmere
