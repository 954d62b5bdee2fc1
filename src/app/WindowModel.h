#pragma once

#include <string>

#include "app/Documents.h"
#include "app/ProgressPacing.h"
#include "app/WindowView.h"
#include "platform/Platform.h"
#include "shared/RunHost.h"

namespace linkmere {

// What the window says, before the reason, when it closes without having
// kept the user's choices for the next start.
inline constexpr const char* ChoicesNotSavedMessage = "Your choices could not be saved for the next start.";

// Which of the window's controls can be used, as the model has set them.
struct WindowControls {
  bool editing = true;         // else busy: a run is going on
  bool folderButtons = false;  // All and None
  bool cancel = false;

  bool operator==(const WindowControls&) const = default;
};

// Every rule of the program's window, for either toolkit: the window
// forwards its events here and the model sets the window's controls
// through its view. It is the host of the create runs it starts.
class WindowModel : public RunHost {
 public:
  WindowModel(
      const Platform& platform, WindowView& view,
      SteadyClock now = [] { return std::chrono::steady_clock::now(); });

  // Shows the title, finds the favourites folder (asking the user when the
  // system cannot tell), lists its folders and puts the stored choices into
  // the window. Ends the program through the platform when there is no
  // favourites folder it can list.
  void StartUp();

  // Events
  void CreateClicked();
  void SelectAllClicked(bool ticked) { view_.TickAllFolders(ticked); }
  // Also a change made by putting the choices into the window.
  void FrameNameChanged(const std::string& text);
  void CancelClicked();
  // True when Esc pressed Cancel, which it does whenever Cancel is there to press.
  bool EscapePressed();
  void HomePageClicked();
  // The close box or Exit: true when the window goes now, its choices
  // saved, or the user told why they could not be. The close is never
  // refused; while the Create command is on the stack it counts as Cancel,
  // a question of it that is open then gets the answer that goes no
  // further, and the window closes once the command has returned.
  bool CloseRequested();
  // The user logs out or the system shuts down: a close the user did not
  // ask for. The choices are saved once, without a word when they cannot
  // be, and the window closes, as soon as a run on the stack has returned.
  void SessionEnds();

  // Every choice as the window's controls hold it.
  PageOptions ReadChoices() const;

  const std::string& FavouritesRoot() const { return favouritesRoot_; }
  const WindowControls& Controls() const { return controls_; }

  // RunHost
  void SetEditing(bool enabled) override;
  void ShowCurrentFolder(const std::string& text) override { progress_.Show(text); }
  void PumpEvents() override { platform_.events.PumpEvents(); }
  bool IsCancelRequested() override { return cancelRequested_; }
  void ClearCancelRequest() override { cancelRequested_ = false; }
  void SetCancelEnabled(bool enabled) override;
  void OpenPage(const std::string& path) override { documents_.Open(path); }

 private:
  void PutChoices(const PageOptions& choices);
  void CarryOutCreateCommand();
  // `tellFailure`: a save that fails is told to the user.
  void SaveChoicesOnce(bool tellFailure = true);

  const Platform& platform_;
  WindowView& view_;
  ProgressPacing progress_;
  // With the window's own dialogs, which outlive it: a browser's failure may
  // be known after the Create command and its dialogs are gone.
  DocumentOpener documents_;
  WindowControls controls_;
  std::string favouritesRoot_;
  std::size_t folderCount_ = 0;
  std::string frameName_;  // as last seen, to tell a change
  bool cancelRequested_ = false;
  bool runOnStack_ = false;
  bool closeWhenRunEnds_ = false;
  bool startedUp_ = false;
  bool choicesSaved_ = false;
};

}  // namespace linkmere
