#include "winwindow/MainForm.h"

#include <initializer_list>

#include "app/Documents.h"
#include "app/WindowCreateCommand.h"
#include "settings/Choices.h"
#include "shared/AppIdentity.h"
#include "winwindow/ControlIds.h"
#include "winwindow/Dpi.h"
#include "winwindow/FolderList.h"
#include "winwindow/Resources.h"
// After <windows.h>:
#include <commctrl.h>

namespace linkmere::win {

namespace {

constexpr const char* WindowClassName = "LinkmereMainForm";
// A fixed single border, no maximise box.
constexpr DWORD WindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr int ClientWidthTwips = 7680;
constexpr int ClientHeightTwips = 5265;

HICON ProgramIcon(int metricX, int metricY) {
  return static_cast<HICON>(::LoadImageA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(LINKMERE_ICON),
                                         IMAGE_ICON, ::GetSystemMetrics(metricX), ::GetSystemMetrics(metricY),
                                         LR_SHARED));
}

void RegisterWindowClass(WNDPROC procedure) {
  static const bool registered = [procedure] {
    INITCOMMONCONTROLSEX controls{sizeof controls,
                                  ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES | ICC_TAB_CLASSES};
    ::InitCommonControlsEx(&controls);
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = ::GetModuleHandleA(nullptr);
    windowClass.hIcon = ProgramIcon(SM_CXICON, SM_CYICON);
    windowClass.hIconSm = ProgramIcon(SM_CXSMICON, SM_CYSMICON);
    windowClass.hCursor = ::LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));  // IDC_ARROW
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = WindowClassName;
    return ::RegisterClassExA(&windowClass) != 0;
  }();
  (void)registered;
}

}  // namespace

MainForm::MainForm(const Platform& platform) : platform_(platform) {
  RegisterWindowClass(&MainForm::WindowProcedure);
  panelBrush_ = ::CreateSolidBrush(RGB(0xFF, 0xFF, 0xC0));
  ::CreateWindowExA(0, WindowClassName, AppTitle, WindowStyle, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, nullptr,
                    nullptr, ::GetModuleHandleA(nullptr), this);  // sets window_
  dpi_ = WindowDpi(window_);
  fonts_.Make(dpi_);
  RECT frame{0, 0, TwipsToPixels(ClientWidthTwips, dpi_), TwipsToPixels(ClientHeightTwips, dpi_)};
  ::AdjustWindowRectEx(&frame, WindowStyle, FALSE, 0);
  ::SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  BuildControls();
  CentreOnScreen();
  focusToRestore_ = Control(control::lstFolders);
}

MainForm::~MainForm() {
  if (window_ != nullptr) ::DestroyWindow(window_);
  ::DeleteObject(panelBrush_);
}

void MainForm::Show(int showCommand) {
  ::ShowWindow(window_, showCommand);
  ::SetForegroundWindow(window_);
  ::SetFocus(Control(control::lstFolders));
  ::UpdateWindow(window_);
}

LRESULT CALLBACK MainForm::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* form = static_cast<MainForm*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    form->window_ = window;
    ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
  }
  auto* form = reinterpret_cast<MainForm*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
  if (form == nullptr) return ::DefWindowProcA(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    ::SetWindowLongPtrA(window, GWLP_USERDATA, 0);
    form->window_ = nullptr;
    return ::DefWindowProcA(window, message, wParam, lParam);
  }
  return form->HandleMessage(message, wParam, lParam);
}

LRESULT MainForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      OnCommand(LOWORD(wParam), HIWORD(wParam));
      return 0;
    case WM_CTLCOLORSTATIC:
      return ColourLabel(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_DRAWITEM:
      if (wParam != control::shpTitle) break;
      DrawTitlePanel(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_SETCURSOR:
      if (SetLinkCursor(reinterpret_cast<HWND>(wParam))) return TRUE;
      break;
    case WM_ACTIVATE:
      OnActivate(LOWORD(wParam) != WA_INACTIVE);
      return 0;
    case WM_CLOSE:
      OnClose();
      return 0;
    case WM_ENDSESSION:
      // Windows is shutting down or the user logs off: the process ends
      // without a close, so the choices are kept now.
      if (wParam != FALSE) SaveChoices(platform_.store, ReadOptions());
      return 0;
    default:
      break;
  }
  return ::DefWindowProcA(window_, message, wParam, lParam);
}

void MainForm::OnCommand(int id, int code) {
  const bool clicked = code == BN_CLICKED;  // also STN_CLICKED for a label
  if (id == control::cmdSelect(0) && clicked) {
    SelectAllFolders(true);
  } else if (id == control::cmdSelect(1) && clicked) {
    SelectAllFolders(false);
  } else if (id == control::txtTargetFrame && code == EN_CHANGE) {
    OnTargetFrameChanged();
  } else if (id == control::cmdCancel && clicked) {
    RequestCancel();
  } else if (id == IDCANCEL) {
    PressCancelIfThere();
  } else if (id == control::cmdExit && clicked) {
    OnClose();
  } else if (id == control::lblWeb && clicked) {
    OpenHomePage();
  } else if (id == control::cmdCreate && clicked) {
    CreatePage();
  }
}

// The focus comes back to the control that had it, the folder list at first.
void MainForm::OnActivate(bool active) {
  const HWND focus = ::GetFocus();
  if (!active) {
    if (focus != nullptr && ::IsChild(window_, focus)) focusToRestore_ = focus;
    return;
  }
  const bool usable = focusToRestore_ != nullptr && ::IsWindow(focusToRestore_) &&
                      ::IsWindowVisible(focusToRestore_) && ::IsWindowEnabled(focusToRestore_);
  ::SetFocus(usable ? focusToRestore_ : window_);
}

// Any change of the frame name chooses "In the frame:", also one made by
// loading the choices; setting the same text again is no change.
void MainForm::OnTargetFrameChanged() {
  std::string text = Text(control::txtTargetFrame);
  if (text == targetFrameText_) return;
  targetFrameText_ = std::move(text);
  ::CheckRadioButton(window_, control::optTarget(0), control::optTarget(LinkTargetCount - 1),
                     control::optTarget(3));
}

void MainForm::SetEditing(bool enabled) {
  const HWND create = Control(control::cmdCreate);
  const HWND exit = Control(control::cmdExit);
  const HWND cancel = Control(control::cmdCancel);
  const bool active = ::GetActiveWindow() == window_;
  // Show what is coming before hiding what goes, and move the keyboard
  // focus to it, so that it is never left on a control that is disabled or hidden.
  if (enabled) {
    ::ShowWindow(create, SW_SHOWNA);
    ::ShowWindow(exit, SW_SHOWNA);
    const HWND focus = ::GetFocus();
    if (active && (focus == nullptr || focus == window_ || focus == cancel)) ::SetFocus(create);
  } else {
    ::ShowWindow(cancel, SW_SHOWNA);
    ::ShowWindow(Control(control::lblCreating), SW_SHOWNA);
    ::ShowWindow(Control(control::lblCurFolder), SW_SHOWNA);
    if (active) ::SetFocus(cancel);
  }
  for (const int input :
       {control::fraSource,      control::lblFolders,   control::lstFolders,   control::chkRoot,
        control::chkSubfolders,  control::fraTypes,     control::chkType(0),   control::chkType(1),
        control::chkType(2),     control::chkType(3),   control::fraTarget,    control::optTarget(0),
        control::optTarget(1),   control::optTarget(2), control::optTarget(3), control::txtTargetFrame,
        control::fraDestination, control::lblFilename,  control::txtFilename,  control::lblTitle,
        control::txtTitle,       control::chkShowURLs}) {
    ::EnableWindow(Control(input), enabled);
  }
  EnableSelectButtons(enabled);
  if (enabled) {
    ::ShowWindow(cancel, SW_HIDE);
    ::ShowWindow(Control(control::lblCreating), SW_HIDE);
    ::ShowWindow(Control(control::lblCurFolder), SW_HIDE);
  } else {
    ::ShowWindow(create, SW_HIDE);
    ::ShowWindow(exit, SW_HIDE);
  }
}

void MainForm::EnableSelectButtons(bool editing) {
  const bool enabled = editing && FolderCount(Control(control::lstFolders)) > 0;
  ::EnableWindow(Control(control::cmdSelect(0)), enabled);
  ::EnableWindow(Control(control::cmdSelect(1)), enabled);
}

// A walk passes many folders in the time a screen shows one frame, and
// drawing text costs more than reading a folder of shortcuts: the latest
// text is kept, and drawn at once unless the last one was drawn less than a
// frame ago. It is drawn in any case before the run shows a box and when the
// run ends; clearing the text is always drawn.
void MainForm::ShowCurrentFolder(const std::string& text) {
  constexpr std::chrono::milliseconds Frame{16};
  progressText_ = text;
  progressStale_ = true;
  if (text.empty() || !progressDrawn_ || std::chrono::steady_clock::now() - *progressDrawn_ >= Frame)
    DrawProgress();
}

void MainForm::DrawProgress() {
  if (!progressStale_) return;
  progressStale_ = false;
  const HWND label = Control(control::lblCurFolder);
  ::SetWindowTextA(label, progressText_.c_str());
  ::UpdateWindow(label);
  if (progressText_.empty()) {
    progressDrawn_.reset();
  } else {
    progressDrawn_ = std::chrono::steady_clock::now();
  }
}

void MainForm::PumpEvents() { platform_.events.PumpEvents(); }

void MainForm::SetCancelEnabled(bool enabled) { ::EnableWindow(Control(control::cmdCancel), enabled); }

void MainForm::SelectAllFolders(bool ticked) {
  const HWND list = Control(control::lstFolders);
  for (int row = 0; row < FolderCount(list); ++row) SetFolderTicked(list, row, ticked);
}

void MainForm::RequestCancel() {
  cancelRequested_ = true;
  ::EnableWindow(Control(control::cmdCancel), FALSE);
}

// Esc presses Cancel whenever it is there to press.
void MainForm::PressCancelIfThere() {
  const HWND cancel = Control(control::cmdCancel);
  if (::IsWindowVisible(cancel) && ::IsWindowEnabled(cancel)) RequestCancel();
}

void MainForm::OpenHomePage() { OpenDocument(platform_, HomePageUrl); }

// The checks and the run are the core's; while they are on the stack a
// close counts as Cancel, and the window closes once they have returned.
void MainForm::CreatePage() {
  const bool closed = closeDuringRun_.Run([this] {
    CarryOutCreateCommand(
        platform_, *this, favouritesRoot_, ReadOptions(),
        [this](const PageOptions& normalised) {
          SetText(control::txtTitle, normalised.pageTitle);
          SetText(control::txtFilename, normalised.fileName);
        },
        [this] { DrawProgress(); });
  });
  if (closed) OnClose();
}

// The close is never refused. While a run is on the stack it counts as
// Cancel, and the window closes as soon as the run has returned.
void MainForm::OnClose() {
  if (!closeDuringRun_.MayCloseNow()) {
    RequestCancel();
    return;
  }
  SaveChoices(platform_.store, ReadOptions());
  ::DestroyWindow(window_);
}

}  // namespace linkmere::win
