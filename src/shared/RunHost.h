#pragma once

#include <string>

namespace linkmere {

// What a create run needs from the front-end that started it.
class RunHost {
 public:
  virtual ~RunHost() = default;

  // true: the editing state; false: the busy state of a run.
  virtual void SetEditing(bool enabled) = 0;
  // Shows the progress text and repaints it at once.
  virtual void ShowCurrentFolder(const std::string& text) = 0;
  // Lets waiting clicks and repaints through; the only place the user can act during a run.
  virtual void PumpEvents() = 0;
  virtual bool IsCancelRequested() = 0;
  virtual void ClearCancelRequest() = 0;
  virtual void SetCancelEnabled(bool enabled) = 0;
  // Opens the written page for viewing. A failure to open it is the host's
  // to tell, possibly after the run has ended.
  virtual void OpenPage(const std::string& path) = 0;
};

}  // namespace linkmere
