#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/WindowModel.h"
#include "app/WindowView.h"
#include "platform/Platform.h"
#include "platform/native/Win32_windows.h"
#include "shared/PageOptions.h"
#include "winwindow/PanelColours.h"
#include "winwindow/WindowFonts.h"

namespace linkmere::win {

// The Windows program's one window, made of the system's own controls: every
// input of a page, the progress of a run, Create, Exit and Cancel, and the
// link to the project's site. Its rules are the model's; the window
// forwards its messages to it. The controls carry the identifiers of
// ControlIds.h.
class MainForm : public WindowView {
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
  void StartUp() { model_.StartUp(); }
  // Shows the window (`showCommand` as ShowWindow takes it) with the focus on the folder list.
  void Show(int showCommand = SW_SHOWNORMAL);

  HWND Handle() const { return window_; }
  // The window is there: it has not been closed.
  bool IsOpen() const { return window_ != nullptr; }
  WindowModel& Model() { return model_; }
  const std::string& FavouritesRoot() const { return model_.FavouritesRoot(); }
  PageOptions ReadChoices() const { return model_.ReadChoices(); }

  // WindowView
  void ShowAppTitle(const std::string& text) override;
  void ListFolders(const std::vector<FolderEntry>& folders) override;
  std::vector<FolderEntry> ReadFolders() const override;
  void TickAllFolders(bool ticked) override;
  bool IsTicked(ChoiceBox box) const override;
  void SetTicked(ChoiceBox box, bool ticked) override;
  bool IsTypeTicked(LinkType type) const override;
  void SetTypeTicked(LinkType type, bool ticked) override;
  LinkTarget ChosenTarget() const override;
  void ChooseTarget(LinkTarget target) override;
  std::string Text(ChoiceText box) const override;
  void SetText(ChoiceText box, const std::string& text) override;
  void ShowEditing(bool editing) override;
  void EnableFolderButtons(bool enabled) override;
  void EnableCancel(bool enabled) override;
  void DrawProgress(const std::string& text) override;
  void CloseWindow() override { OnClose(); }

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
  void GiveWayToFrameName() const;
  void CentreOnScreen();
  HFONT FontOf(int id) const;
  void LayOutAgain();

  // MainFormPaint.cpp
  void DrawTitlePanel(const DRAWITEMSTRUCT& item) const;
  LRESULT ColourLabel(HDC dc, HWND label) const;
  bool SetLinkCursor(HWND control) const;

  // MainFormChoices.cpp
  std::string ControlText(int id) const;
  void SetControlText(int id, const std::string& text) const;
  bool IsControlTicked(int id) const;
  void SetControlTicked(int id, bool ticked) const;

  // Handlers
  void OnCommand(int id, int code);
  void OnActivate(bool active);
  void OnClose();
  void OnDpiChanged(int dpi, const RECT& suggested);
  void OnColoursChanged();

  HWND Control(int id) const { return ::GetDlgItem(window_, id); }

  HWND window_ = nullptr;
  int dpi_ = 96;
  WindowFonts fonts_;
  HBRUSH panelBrush_ = nullptr;
  PanelColours panelColours_;
  // Each control's place in twips as the table puts it, and the labels that
  // take their text's size (true: right-aligned): for laying the window out
  // again at another DPI.
  struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
  };
  std::map<int, Place> places_;
  std::vector<std::pair<int, bool>> sizedToText_;
  HWND tooltips_ = nullptr;
  HWND focusToRestore_ = nullptr;  // the control that had the focus when the window was last active

  std::vector<std::string> folderNames_;  // the list's entries, as the system's bytes
  WindowModel model_;
};

}  // namespace linkmere::win
