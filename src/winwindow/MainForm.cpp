/*
 * Builds and runs the native main window. The constructor registers the window class, creates the
 * window with the form as its creation parameter, sizes the client area from twips at the window's
 * DPI, builds the controls and centres the window. WindowProcedure links each window handle to its
 * MainForm through GWLP_USERDATA and hands messages to HandleMessage. HandleMessage sends clicks,
 * Esc, session end and close requests to model_ and handles activation, DPI and colour changes
 * itself. The form passes itself to model_. ShowEditing, EnableFolderButtons, EnableCancel and
 * DrawProgress switch the controls between editing and busy states and show progress.
 */
#include "winwindow/MainForm.h"

#include <initializer_list>

#include "platform/native/WideText_windows.h"
#include "shared/AppIdentity.h"
#include "winwindow/ControlIds.h"
#include "winwindow/Dpi.h"
#include "winwindow/FolderList.h"
#include "winwindow/Resources.h"
#include "winwindow/WindowClass.h"
// After <windows.h>:
#include <commctrl.h>

namespace linkmere::win {

namespace {

// A fixed single border, no maximise box.
constexpr DWORD WindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
// At 96 dpi, (7680 × 96 + 720) / 1440 gives 512 pixels, and 5265 gives 351; at 144 dpi the width
// is 768.
constexpr int ClientWidthTwips = 7680;
constexpr int ClientHeightTwips = 5265;

HICON ProgramIcon(int metricX, int metricY) {
  return static_cast<HICON>(::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(LINKMERE_ICON),
                                         IMAGE_ICON, ::GetSystemMetrics(metricX), ::GetSystemMetrics(metricY),
                                         LR_SHARED));
}

void RegisterWindowClass(WNDPROC procedure) {
  // The static local is set up only once. Controls initialisation and class registration therefore
  // happen on the first call, and later calls change nothing, whatever procedure they pass.
  static const bool registered = [procedure] {
    INITCOMMONCONTROLSEX controls{sizeof controls,
                                  ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES | ICC_TAB_CLASSES};
    ::InitCommonControlsEx(&controls);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.hIcon = ProgramIcon(SM_CXICON, SM_CYICON);
    windowClass.hIconSm = ProgramIcon(SM_CXSMICON, SM_CYSMICON);
    windowClass.hCursor = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    // Adding 1 to a system colour index is how a class background names that system colour instead
    // of a brush.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = WindowClassName;
    return ::RegisterClassExW(&windowClass) != 0;
  }();
  (void)registered;
}

}  // namespace

// model_ is built before the window exists, holding a reference to this form.
MainForm::MainForm(const Platform& platform) : model_(platform, *this) {
  RegisterWindowClass(&MainForm::WindowProcedure);
  panelColours_ = TitlePanelColours(IsHighContrast());
  // The brush lives until OnColoursChanged replaces it or the destructor deletes it.
  panelBrush_ = ::CreateSolidBrush(panelColours_.fill);
  ::CreateWindowExW(0, WindowClassName, WideText(AppTitle).c_str(), WindowStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                    0, 0, nullptr, nullptr, ::GetModuleHandleW(nullptr), this);  // sets window_
  // DPI is read only once the window exists, since it depends on the screen the window is on.
  dpi_ = WindowDpi(window_);
  fonts_.Make(dpi_);
  // AdjustWindowRectEx turns the client size into the outer size for this style, with no menu.
  RECT frame{0, 0, TwipsToPixels(ClientWidthTwips, dpi_), TwipsToPixels(ClientHeightTwips, dpi_)};
  ::AdjustWindowRectEx(&frame, WindowStyle, FALSE, 0);
  ::SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  BuildControls();
  CentreOnScreen();
  // Focus restoring starts at the folder list, which exists only after BuildControls.
  focusToRestore_ = Control(control::lstFolders);
}

MainForm::~MainForm() {
  // window_ is already null when WM_NCDESTROY has run, so a window destroyed by OnClose is not
  // destroyed twice.
  if (window_ != nullptr) ::DestroyWindow(window_);
  ::DeleteObject(panelBrush_);
}

// The window has one size: a shortcut set to "Maximized" opens it normal.
// The system may put the start's own command in place of the first one
// given, so a window that came up maximised anyway is made normal after.
void MainForm::Show(int showCommand) {
  ::ShowWindow(window_, showCommand == SW_SHOWMAXIMIZED ? SW_SHOWNORMAL : showCommand);
  if (::IsZoomed(window_)) ::ShowWindow(window_, SW_SHOWNORMAL);
  ::SetForegroundWindow(window_);
  ::SetFocus(Control(control::lstFolders));
  ::UpdateWindow(window_);
}

LRESULT CALLBACK MainForm::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // WM_NCCREATE carries the `this` passed to CreateWindowExW. Storing it lets every later message
  // find the form, and messages before it go to DefWindowProcW through the null check.
  if (message == WM_NCCREATE) {
    auto* form = static_cast<MainForm*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    form->window_ = window;
    ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
  }
  auto* form = reinterpret_cast<MainForm*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
  if (form == nullptr) return ::DefWindowProcW(window, message, wParam, lParam);
  // Clearing the link on the last message stops later calls from reaching the form, and the null
  // window_ tells the destructor the window is gone.
  if (message == WM_NCDESTROY) {
    ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    form->window_ = nullptr;
    return ::DefWindowProcW(window, message, wParam, lParam);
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
      // Only the title panel is owner-drawn; any other WM_DRAWITEM goes to the default.
      if (wParam != control::shpTitle) break;
      DrawTitlePanel(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_SETCURSOR:
      // Returning TRUE keeps the cursor that SetLinkCursor set; otherwise the default cursor is
      // used.
      if (SetLinkCursor(reinterpret_cast<HWND>(wParam))) return TRUE;
      break;
    case WM_ACTIVATE:
      OnActivate(LOWORD(wParam) != WA_INACTIVE);
      return 0;
    case WM_CLOSE:
      OnClose();
      return 0;
    case WM_DPICHANGED:
      OnDpiChanged(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
      OnColoursChanged();
      // These messages fall through, so DefWindowProcW still sees them after the colours are
      // checked.
      break;
    case WM_ENDSESSION:
      // A FALSE wParam means the session is not ending after all, and nothing is done.
      if (wParam != FALSE) model_.SessionEnds();
      return 0;
    default:
      break;
  }
  return ::DefWindowProcW(window_, message, wParam, lParam);
}

void MainForm::OnCommand(int id, int code) {
  const bool clicked = code == BN_CLICKED;  // also STN_CLICKED for a label
  if (id == control::cmdSelect(0) && clicked) {
    model_.SelectAllClicked(true);
  } else if (id == control::cmdSelect(1) && clicked) {
    model_.SelectAllClicked(false);
  } else if (id == control::txtTargetFrame && code == EN_CHANGE) {
    model_.FrameNameChanged(ControlText(control::txtTargetFrame));
  } else if (id == control::cmdCancel && clicked) {
    model_.CancelClicked();
  } else if (id == IDCANCEL) {
    model_.EscapePressed();
  } else if (id == control::cmdExit && clicked) {
    OnClose();
  } else if (id == control::lblWeb && clicked) {
    model_.HomePageClicked();
  } else if (id == control::cmdCreate && clicked) {
    model_.CreateClicked();
  }
}

// The focus comes back to the control that had it, the folder list at first.
void MainForm::OnActivate(bool active) {
  const HWND focus = ::GetFocus();
  if (!active) {
    // On deactivation, the focus is remembered only if one of this window's controls has it.
    if (focus != nullptr && ::IsChild(window_, focus)) focusToRestore_ = focus;
    return;
  }
  // The remembered control may since have been destroyed, hidden or disabled, as Cancel is after a
  // run. In that case the window itself takes the focus.
  const bool usable = focusToRestore_ != nullptr && ::IsWindow(focusToRestore_) &&
                      ::IsWindowVisible(focusToRestore_) && ::IsWindowEnabled(focusToRestore_);
  ::SetFocus(usable ? focusToRestore_ : window_);
}

// Moved to a screen of another scale: the size the system suggests, the
// controls placed and their fonts made again for it.
void MainForm::OnDpiChanged(int dpi, const RECT& suggested) {
  dpi_ = dpi;
  fonts_.Make(dpi_);
  ::SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  LayOutAgain();
}

// High contrast turned on or off.
void MainForm::OnColoursChanged() {
  const PanelColours colours = TitlePanelColours(IsHighContrast());
  // WM_SETTINGCHANGE arrives for many settings, so the brush is rebuilt and the window repainted
  // only when the panel colours really differ.
  if (colours == panelColours_) return;
  panelColours_ = colours;
  ::DeleteObject(panelBrush_);
  panelBrush_ = ::CreateSolidBrush(panelColours_.fill);
  ::InvalidateRect(window_, nullptr, TRUE);
}

void MainForm::OnClose() {
  // The window closes only when model_ agrees.
  if (model_.CloseRequested()) ::DestroyWindow(window_);
}

void MainForm::ShowEditing(bool editing) {
  const HWND create = Control(control::cmdCreate);
  const HWND exit = Control(control::cmdExit);
  const HWND cancel = Control(control::cmdCancel);
  // The focus is moved only when this window is active, so a window in the background does not
  // take it.
  const bool active = ::GetActiveWindow() == window_;
  // Show what is coming before hiding what goes, and move the keyboard
  // focus to it, so that it is never left on a control that is disabled or hidden.
  if (editing) {
    ::ShowWindow(create, SW_SHOWNA);
    ::ShowWindow(exit, SW_SHOWNA);
    const HWND focus = ::GetFocus();
    // Create takes the focus only from nothing, the window itself or Cancel. Any other control the
    // user is on keeps it.
    if (active && (focus == nullptr || focus == window_ || focus == cancel)) ::SetFocus(create);
  } else {
    ::ShowWindow(cancel, SW_SHOWNA);
    ::ShowWindow(Control(control::lblCreating), SW_SHOWNA);
    ::ShowWindow(Control(control::lblCurFolder), SW_SHOWNA);
    if (active) ::SetFocus(cancel);
  }
  for (const int input : {control::fraSource, control::lblFolders, control::lstFolders, control::chkRoot,
                          control::chkSubfolders, control::fraTypes, control::chkType(0), control::chkType(1),
                          control::chkType(2), control::chkType(3), control::fraTarget,
                          control::txtTargetFrame, control::fraDestination, control::lblFilename,
                          control::txtFilename, control::lblTitle, control::txtTitle, control::chkShowURLs}) {
    ::EnableWindow(Control(input), editing);
  }
  // Target buttons are enabled through LinkTarget, since optTarget takes the enum and not an
  // index.
  for (int i = 0; i < LinkTargetCount; ++i)
    ::EnableWindow(Control(control::optTarget(static_cast<LinkTarget>(i))), editing);
  // Hiding comes last, after the focus has moved to the shown controls and the inputs have been
  // enabled or disabled.
  if (editing) {
    ::ShowWindow(cancel, SW_HIDE);
    ::ShowWindow(Control(control::lblCreating), SW_HIDE);
    ::ShowWindow(Control(control::lblCurFolder), SW_HIDE);
  } else {
    ::ShowWindow(create, SW_HIDE);
    ::ShowWindow(exit, SW_HIDE);
  }
}

void MainForm::EnableFolderButtons(bool enabled) {
  ::EnableWindow(Control(control::cmdSelect(0)), enabled);
  ::EnableWindow(Control(control::cmdSelect(1)), enabled);
}

// Cancel, enabled while busy, takes the focus: showing it at the run's start
// could not give it, as it is disabled then at every run after the first.
void MainForm::EnableCancel(bool enabled) {
  const HWND cancel = Control(control::cmdCancel);
  ::EnableWindow(cancel, enabled);
  // The focus goes to Cancel only when it is visible and this window is active.
  if (enabled && ::IsWindowVisible(cancel) && ::GetActiveWindow() == window_) ::SetFocus(cancel);
}

// UpdateWindow paints the new text at once instead of waiting for a WM_PAINT from the message
// loop.
void MainForm::DrawProgress(const std::string& text) {
  const HWND label = Control(control::lblCurFolder);
  ::SetWindowTextW(label, WideText(text).c_str());
  ::UpdateWindow(label);
}

}  // namespace linkmere::win
