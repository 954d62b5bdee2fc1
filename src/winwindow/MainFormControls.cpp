// The controls of the main window: classes and styles, captions, places,
// fonts and tooltips. The order in which they are made is the keyboard
// focus order; the frames and the title panel come last, underneath the
// controls they hold.
#include <algorithm>
#include <string>

#include "platform/native/WideText_windows.h"
#include "shared/AppIdentity.h"
#include "shared/LinkTypes.h"
#include "winwindow/ControlIds.h"
#include "winwindow/Dpi.h"
#include "winwindow/FolderList.h"
#include "winwindow/MainForm.h"
// After <windows.h>:
#include <commctrl.h>

namespace linkmere::win {

namespace {

constexpr int MaxTypedLength = 255;

std::string TypeCaption(LinkType type) { return std::string(RowOf(type).caption); }

// Places in twips, as left and top of a frame that controls inside it are placed in.
struct Origin {
  int left = 0;
  int top = 0;
};

constexpr Origin TypesFrame{120, 2040};
constexpr Origin TargetFrame{120, 3120};
constexpr Origin SourceFrame{3000, 120};
constexpr Origin DestinationFrame{3000, 2880};

// Every caption is shown as it is: no "&" is ever an access key.
constexpr DWORD Label = SS_LEFT | SS_NOPREFIX;
constexpr DWORD RightLabel = SS_RIGHT | SS_NOPREFIX;
constexpr DWORD PushButton = BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP;
constexpr DWORD CheckBox = BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP;
constexpr DWORD TextBox = ES_AUTOHSCROLL | WS_TABSTOP | WS_GROUP;

}  // namespace

void MainForm::BuildControls() {
  BuildTitleArea();
  BuildSourceFrame();
  BuildTypesFrame();
  BuildTargetFrame();
  BuildDestinationFrame();
  BuildButtonsAndProgress();
  BuildFrames();
  AddTooltips();
}

HWND MainForm::MakeControl(const char* className, int id, const char* text, DWORD style, int left, int top,
                           int width, int height, DWORD extendedStyle) {
  const HWND control = ::CreateWindowExW(
      extendedStyle, WideText(className).c_str(), WideText(text).c_str(),
      WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, TwipsToPixels(left, dpi_), TwipsToPixels(top, dpi_),
      TwipsToPixels(width, dpi_), TwipsToPixels(height, dpi_), window_,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), ::GetModuleHandleW(nullptr), nullptr);
  places_[id] = {left, top, width, height};
  ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(id)), FALSE);
  return control;
}

HFONT MainForm::FontOf(int id) const {
  if (id == control::lblApp) return fonts_.Title();
  if (id == control::lblWeb) return fonts_.Link();
  return fonts_.Normal();
}

// Every control where the table puts it at the window's DPI, in its font
// made for that DPI; the labels sized to their text again.
void MainForm::LayOutAgain() {
  for (const auto& [id, place] : places_) {
    // The new size before the new font: a text box fits its text to the size it has.
    const HWND control = Control(id);
    ::SetWindowPos(control, nullptr, TwipsToPixels(place.left, dpi_), TwipsToPixels(place.top, dpi_),
                   TwipsToPixels(place.width, dpi_), TwipsToPixels(place.height, dpi_),
                   SWP_NOZORDER | SWP_NOACTIVATE);
    ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(id)), FALSE);
  }
  for (const auto& [id, rightAligned] : sizedToText_) SizeToText(id, rightAligned);
  GiveWayToFrameName();
  FitFolderColumn(Control(control::lstFolders));
  ::InvalidateRect(window_, nullptr, TRUE);
}

// A label takes the size of its text, its top left corner (or, when it is
// right-aligned, its top right corner) staying where it was placed.
void MainForm::SizeToText(int id, bool rightAligned) {
  if (std::find(sizedToText_.begin(), sizedToText_.end(), std::pair{id, rightAligned}) == sizedToText_.end())
    sizedToText_.emplace_back(id, rightAligned);
  const HWND label = Control(id);
  const std::wstring text = WideText(ControlText(id));
  const HDC dc = ::GetDC(label);
  const auto font = reinterpret_cast<HFONT>(::SendMessageW(label, WM_GETFONT, 0, 0));
  const HGDIOBJ previous = ::SelectObject(dc, font);
  SIZE size{};
  ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  ::SelectObject(dc, previous);
  ::ReleaseDC(label, dc);

  RECT placed{};
  ::GetWindowRect(label, &placed);
  ::MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&placed), 2);
  const int left = rightAligned ? placed.right - size.cx : placed.left;
  ::SetWindowPos(label, nullptr, left, placed.top, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainForm::BuildTitleArea() {
  MakeControl("STATIC", control::lblApp, "Title", Label, 270, 240, 2385, 330);
  MakeControl("STATIC", control::lblInfo(0), Byline, Label, 270, 600, 1290, 210);
  MakeControl("STATIC", control::lblInfo(1), "This program is freeware.", Label, 270, 810, 1890, 210);
  SizeToText(control::lblInfo(0));
  SizeToText(control::lblInfo(1));
  const std::string web =
      std::string("Visit ") + HomePageHost + " for other programs, games, screensavers and links";
  MakeControl("STATIC", control::lblWeb, web.c_str(), Label | SS_NOTIFY, 270, 1080, 2295, 720);
}

void MainForm::BuildSourceFrame() {
  const auto [x, y] = SourceFrame;
  MakeControl("STATIC", control::lblFolders, "Favourites folders to include:", Label, x + 240, y + 360, 2025,
              195);
  SizeToText(control::lblFolders);
  MakeControl("SysListView32", control::lstFolders, "",
              LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_TABSTOP | WS_GROUP,
              x + 240, y + 600, 3255, 1410, WS_EX_CLIENTEDGE);
  SetUpFolderList(Control(control::lstFolders));
  MakeControl("BUTTON", control::cmdSelect(0), "All", PushButton, x + 3600, y + 600, 735, 255);
  MakeControl("BUTTON", control::cmdSelect(1), "None", PushButton, x + 3600, y + 960, 735, 255);
  MakeControl("BUTTON", control::chkRoot, "Include root folder", CheckBox, x + 240, y + 2160, 1815, 255);
  MakeControl("BUTTON", control::chkSubfolders, "Include all subfolders", CheckBox, x + 2280, y + 2160, 1935,
              255);
}

void MainForm::BuildTypesFrame() {
  const auto [x, y] = TypesFrame;
  MakeControl("BUTTON", control::chkType(0), TypeCaption(LinkType::WebSites).c_str(), CheckBox, x + 240,
              y + 300, 1215, 255);
  MakeControl("BUTTON", control::chkType(1), TypeCaption(LinkType::FtpSites).c_str(), CheckBox, x + 240,
              y + 600, 1215, 255);
  MakeControl("BUTTON", control::chkType(2), TypeCaption(LinkType::LocalFiles).c_str(), CheckBox, x + 1440,
              y + 300, 1095, 255);
  MakeControl("BUTTON", control::chkType(3), TypeCaption(LinkType::Others).c_str(), CheckBox, x + 1440,
              y + 600, 1095, 255);
}

// The option buttons form one group: the first starts it, the frame name's box ends it.
void MainForm::BuildTargetFrame() {
  const auto [x, y] = TargetFrame;
  MakeControl("BUTTON", control::optTarget(LinkTarget::SamePlace), "In the same place",
              BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP, x + 240, y + 300, 1695, 255);
  MakeControl("BUTTON", control::optTarget(LinkTarget::TopFrame), "In the top frame", BS_AUTORADIOBUTTON,
              x + 240, y + 540, 1815, 255);
  MakeControl("BUTTON", control::optTarget(LinkTarget::NewWindow), "In a new window", BS_AUTORADIOBUTTON,
              x + 240, y + 780, 1695, 255);
  MakeControl("BUTTON", control::optTarget(LinkTarget::NamedFrame), "In the frame:", BS_AUTORADIOBUTTON,
              x + 240, y + 1020, 1215, 255);
  MakeControl("EDIT", control::txtTargetFrame, "", TextBox, x + 1440, y + 1020, 975, 285, WS_EX_CLIENTEDGE);
  GiveWayToFrameName();
}

void MainForm::GiveWayToFrameName() const {
  for (int i = 0; i < LinkTargetCount; ++i)
    GiveWayTo(Control(control::optTarget(static_cast<LinkTarget>(i))), Control(control::txtTargetFrame));
}

// The table's places overlap by a pixel here and there. The control made
// first lies on top (its order is the focus order too): where it covers
// the frame of a text box, it gives that part up, so that the box is whole.
void MainForm::GiveWayTo(HWND upper, HWND lower) const {
  RECT upperPlace{};
  RECT lowerPlace{};
  RECT overlap{};
  ::GetWindowRect(upper, &upperPlace);
  ::GetWindowRect(lower, &lowerPlace);
  if (!::IntersectRect(&overlap, &upperPlace, &lowerPlace)) return;
  ::OffsetRect(&overlap, -upperPlace.left, -upperPlace.top);
  const HRGN visible =
      ::CreateRectRgn(0, 0, upperPlace.right - upperPlace.left, upperPlace.bottom - upperPlace.top);
  const HRGN covered = ::CreateRectRgn(overlap.left, overlap.top, overlap.right, overlap.bottom);
  ::CombineRgn(visible, visible, covered, RGN_DIFF);
  ::DeleteObject(covered);
  ::SetWindowRgn(upper, visible, FALSE);  // the window owns the region from now on
}

// Typing is limited; text the program puts in the boxes is never cut.
void MainForm::BuildDestinationFrame() {
  const auto [x, y] = DestinationFrame;
  MakeControl("STATIC", control::lblFilename, "File name:", RightLabel, x + 195, y + 390, 720, 195);
  SizeToText(control::lblFilename, true);
  MakeControl("EDIT", control::txtFilename, "", TextBox, x + 1080, y + 360, 3255, 285, WS_EX_CLIENTEDGE);
  MakeControl("STATIC", control::lblTitle, "Page title:", RightLabel, x + 240, y + 750, 705, 195);
  SizeToText(control::lblTitle, true);
  MakeControl("EDIT", control::txtTitle, "My Favourite Links", TextBox, x + 1080, y + 720, 3255, 285,
              WS_EX_CLIENTEDGE);
  for (const int box : {control::txtFilename, control::txtTitle})
    ::SendMessageW(Control(box), EM_LIMITTEXT, MaxTypedLength, 0);
  MakeControl("BUTTON", control::chkShowURLs, "Display the web addresses of the links in the page", CheckBox,
              x + 240, y + 1200, 4215, 255);
}

// No button is the window's default, and none is IDOK: Enter never presses Create.
void MainForm::BuildButtonsAndProgress() {
  MakeControl("BUTTON", control::cmdCreate, "Create web page containing my favourites", PushButton, 3120,
              4800, 3495, 375);
  MakeControl("BUTTON", control::cmdExit, "Exit", PushButton, 6720, 4800, 855, 375);
  MakeControl("BUTTON", control::cmdCancel, "Cancel", PushButton, 6600, 4800, 975, 375);
  MakeControl("STATIC", control::lblCreating, "Creating favourites page...", Label, 120, 4740, 1860, 195);
  SizeToText(control::lblCreating);
  MakeControl("STATIC", control::lblCurFolder, "", SS_LEFTNOWORDWRAP | SS_NOPREFIX, 120, 4980, 6420, 195);
  for (const int busyOnly : {control::cmdCancel, control::lblCreating, control::lblCurFolder})
    ::ShowWindow(Control(busyOnly), SW_HIDE);
}

void MainForm::BuildFrames() {
  MakeControl("BUTTON", control::fraSource, "Favourites list", BS_GROUPBOX, SourceFrame.left, SourceFrame.top,
              4575, 2655);
  MakeControl("BUTTON", control::fraTypes, "Types of link to include", BS_GROUPBOX, TypesFrame.left,
              TypesFrame.top, 2655, 975);
  MakeControl("BUTTON", control::fraTarget, "Where to open links", BS_GROUPBOX, TargetFrame.left,
              TargetFrame.top, 2655, 1455);
  MakeControl("BUTTON", control::fraDestination, "Web page to be created", BS_GROUPBOX, DestinationFrame.left,
              DestinationFrame.top, 4575, 1695);
  MakeControl("STATIC", control::shpTitle, "", SS_OWNERDRAW, 120, 120, 2655, 1695);
}

void MainForm::AddTooltips() {
  tooltips_ = ::CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr,
                                ::GetModuleHandleW(nullptr), nullptr);
  const std::string visit = std::string("Click here to visit ") + HomePageHost;
  const struct {
    int id;
    const char* text;
  } tips[] = {
      {control::lblWeb, visit.c_str()},
      {control::txtTargetFrame, "Name of frame in which to open links"},
      {control::lstFolders, "Favourites folders to include"},
      {control::cmdSelect(0), "Include all the above favourites folders"},
      {control::cmdSelect(1), "Include none of the above favourites folders"},
      {control::txtFilename, "File name of web page to be created"},
      {control::txtTitle, "Title of web page to be created"},
  };
  for (const auto& tip : tips) {
    std::wstring text = WideText(tip.text);
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = window_;
    tool.uId = reinterpret_cast<UINT_PTR>(Control(tip.id));
    tool.lpszText = text.data();
    ::SendMessageW(tooltips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

// The whole window, frame included, in the middle of the work area of its screen.
void MainForm::CentreOnScreen() {
  RECT frame{};
  ::GetWindowRect(window_, &frame);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  ::GetMonitorInfoW(::MonitorFromWindow(window_, MONITOR_DEFAULTTOPRIMARY), &monitor);
  const RECT& area = monitor.rcWork;
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  ::SetWindowPos(window_, nullptr, area.left + (area.right - area.left - width) / 2,
                 area.top + (area.bottom - area.top - height) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace linkmere::win
