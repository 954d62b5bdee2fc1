#pragma once

namespace linkmere {

// The front-end's event loop, as far as the core needs it.
class EventPump {
 public:
  virtual ~EventPump() = default;

  // Processes the events that are waiting (clicks, repaints), then returns.
  virtual void PumpEvents() = 0;
  // Ends the process at once; nothing is saved.
  [[noreturn]] virtual void EndProgram() = 0;
};

}  // namespace linkmere
