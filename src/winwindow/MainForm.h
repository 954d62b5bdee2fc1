#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "app/CloseDuringRun.h"
#include "platform/Platform.h"
#include "platform/native/Win32_windows.h"
#include "shared/PageOptions.h"
#include "shared/RunHost.h"
#include "winwindow/WindowFonts.h"

namespace linkmere::win {

// The Windows program's one window, made of the system's own controls: every
// input of a page, the progress of a run, Create, Exit and Cancel, and the
// link to the project's site. It is the host of the create runs it starts.
// The controls carry the identifiers of ControlIds.h.
class MainForm : public RunHost {
 public:
  // Makes the window, hidden, with its controls in their places, centred on the screen.
  explicit MainForm(const Platform& platform);
  // Destroys the window if it is still there; nothing is saved.
  ~MainForm() override;
  MainForm(const MainForm&) = delete;
  MainForm& operator=(const MainForm&) = delete;

  // Shows the title, finds the favourites folder (asking the user when the
  // system cannot tell), lists its folders and restores the stored choices.
  // Runs before the window is first shown; ends the program through the
  // platform when there is no favourites folder it can list.
  void StartUp();
  // Shows the window (`showCommand` as ShowWindow takes it) with the focus on the folder list.
  void Show(int showCommand = SW_SHOWNORMAL);

  HWND Handle() const { return window_; }
  // The window is there: it has not been closed.
  bool IsOpen() const { return window_ != nullptr; }
  const std::string& FavouritesRoot() const { return favouritesRoot_; }
  PageOptions ReadOptions() const;

  // RunHost
  void SetEditing(bool enabled) override;
  void ShowCurrentFolder(const std::string& text) override;
  void PumpEvents() override;
  bool IsCancelRequested() override { return cancelRequested_; }
  void ClearCancelRequest() override { cancelRequested_ = false; }
  void SetCancelEnabled(bool enabled) override;

 private:
  static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

  // MainFormControls.cpp
  void BuildControls();
  void BuildTitleArea();
  void BuildSourceFrame();
  void BuildTypesFrame();
  void BuildTargetFrame();
  void BuildDestinationFrame();
  void BuildButtonsAndProgress();
  void BuildFrames();
  void AddTooltips();
  HWND MakeControl(const char* className, int id, const char* text, DWORD style, int left, int top, int width,
                   int height, DWORD extendedStyle = 0);
  void SizeToText(int id, bool rightAligned = false);
  void GiveWayTo(HWND upper, HWND lower) const;
  void CentreOnScreen();

  // MainFormPaint.cpp
  void DrawTitlePanel(const DRAWITEMSTRUCT& item) const;
  LRESULT ColourLabel(HDC dc, HWND label) const;
  bool SetLinkCursor(HWND control) const;

  // MainFormChoices.cpp
  void ApplyChoices(const PageOptions& choices);
  std::string Text(int id) const;
  void SetText(int id, const std::string& text) const;
  bool IsTicked(int id) const;
  void SetTicked(int id, bool ticked) const;

  // Handlers
  void OnCommand(int id, int code);
  void OnActivate(bool active);
  void OnClose();
  void OnTargetFrameChanged();
  void PressCancelIfThere();
  void SelectAllFolders(bool ticked);
  void RequestCancel();
  void OpenHomePage();
  void CreatePage();
  void DrawProgress();
  void EnableSelectButtons(bool editing);

  HWND Control(int id) const { return ::GetDlgItem(window_, id); }

  const Platform& platform_;
  HWND window_ = nullptr;
  int dpi_ = 96;
  WindowFonts fonts_;
  HBRUSH panelBrush_ = nullptr;
  HWND tooltips_ = nullptr;
  HWND focusToRestore_ = nullptr;  // the control that had the focus when the window was last active

  std::string favouritesRoot_;
  std::vector<std::string> folderNames_;  // the list's entries, as the system's bytes
  std::string targetFrameText_;           // the frame name as last seen, to tell a change
  bool cancelRequested_ = false;
  CloseDuringRun closeDuringRun_;
  std::string progressText_;                                            // the run's latest progress text
  bool progressStale_ = false;                                          // it is not what the label shows yet
  std::optional<std::chrono::steady_clock::time_point> progressDrawn_;  // none after it was cleared
};

}  // namespace linkmere::win
