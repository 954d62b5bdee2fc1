#include <cstdlib>
#include <filesystem>

#include "app/Documents.h"
#include "app/WindowModel.h"
#include "platform/win32/WindowText.h"
#include "shared/AppIdentity.h"
#include "shared/Text.h"
#include "winwindow/Dpi.h"
#include "winwindow/FolderList.h"
#include "winwindow/Screenshot.h"
#include "winwindow/ThreadWindows.h"
#include "winwindow/WindowTest.h"
// After <windows.h>:
#include <commctrl.h>

namespace linkmere::testing {
namespace {

namespace fs = std::filesystem;

using MainFormTest = WindowTest;

// A place in a window's client area, in pixels.
struct Place {
  long left = 0;
  long top = 0;
  long right = 0;
  long bottom = 0;

  bool operator==(const Place&) const = default;
};

void PrintTo(const Place& p, std::ostream* out) {
  *out << "(" << p.left << ", " << p.top << ") to (" << p.right << ", " << p.bottom << ")";
}

Place PlaceOf(HWND control) {
  RECT place{};
  ::GetWindowRect(control, &place);
  ::MapWindowPoints(nullptr, ::GetParent(control), reinterpret_cast<POINT*>(&place), 2);
  return {place.left, place.top, place.right, place.bottom};
}

// Twips as the window's table gives them, 15 to a pixel at 96 dots per inch.
Place Twips(long left, long top, long width, long height) {
  return {left / 15, top / 15, (left + width) / 15, (top + height) / 15};
}

TEST_F(MainFormTest, WindowAndControlsSitWhereTheTableOfTwipsPutsThem) {
  Start();
  const HWND window = form->Handle();
  ASSERT_EQ(win::WindowDpi(window), 96) << "the table is checked at 96 dots per inch";
  EXPECT_EQ(WindowText(window), "Linkmere");
  RECT client{};
  ::GetClientRect(window, &client);
  EXPECT_EQ(client.right, 512);
  EXPECT_EQ(client.bottom, 351);
  const auto style = static_cast<DWORD>(::GetWindowLongPtrA(window, GWL_STYLE));
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_FALSE(style & WS_THICKFRAME);                    // a fixed border
  EXPECT_NE(::GetClassLongPtrA(window, GCLP_HICON), 0u);  // the program's icon, from its resources

  // Centred on the screen's work area.
  RECT frame{};
  ::GetWindowRect(window, &frame);
  RECT work{};
  ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  EXPECT_LE(std::abs((frame.left + frame.right) - (work.left + work.right)), 1);
  EXPECT_LE(std::abs((frame.top + frame.bottom) - (work.top + work.bottom)), 1);

  const struct {
    int id;
    Place place;
  } places[] = {
      {control::shpTitle, Twips(120, 120, 2655, 1695)},
      {control::lblApp, Twips(270, 240, 2385, 330)},
      {control::lblWeb, Twips(270, 1080, 2295, 720)},
      {control::fraSource, Twips(3000, 120, 4575, 2655)},
      {control::lstFolders, Twips(3000 + 240, 120 + 600, 3255, 1410)},
      {control::cmdSelect(1), Twips(3000 + 3600, 120 + 960, 735, 255)},
      {control::chkSubfolders, Twips(3000 + 2280, 120 + 2160, 1935, 255)},
      {control::chkType(3), Twips(120 + 1440, 2040 + 600, 1095, 255)},
      {control::optTarget(LinkTarget::NamedFrame), Twips(120 + 240, 3120 + 1020, 1215, 255)},
      {control::txtTargetFrame, Twips(120 + 1440, 3120 + 1020, 975, 285)},
      {control::txtTitle, Twips(3000 + 1080, 2880 + 720, 3255, 285)},
      {control::chkShowURLs, Twips(3000 + 240, 2880 + 1200, 4215, 255)},
      {control::cmdCreate, Twips(3120, 4800, 3495, 375)},
      // Exit and Cancel share a place; only one of them is ever shown.
      {control::cmdExit, Twips(6720, 4800, 855, 375)},
      {control::cmdCancel, Twips(6600, 4800, 975, 375)},
      {control::lblCurFolder, Twips(120, 4980, 6420, 195)},
  };
  for (const auto& [id, place] : places) EXPECT_EQ(PlaceOf(Get(id)), place) << "control " << id;
  // The frame name's box lies partly under two option buttons, which give its frame way.
  const Place box = PlaceOf(Get(control::txtTargetFrame));
  for (const int option :
       {control::optTarget(LinkTarget::NewWindow), control::optTarget(LinkTarget::NamedFrame)}) {
    const Place place = PlaceOf(Get(option));
    const HRGN shape = ::CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(::GetWindowRgn(Get(option), shape), ERROR) << "option " << option;
    EXPECT_FALSE(::PtInRegion(shape, box.left - place.left, box.top - place.top)) << "option " << option;
    EXPECT_TRUE(::PtInRegion(shape, 0, 0)) << "option " << option;
    ::DeleteObject(shape);
  }
  // A right-aligned label sized to its text keeps its right edge next to its box.
  EXPECT_EQ(PlaceOf(Get(control::lblFilename)).right, Twips(3000 + 195, 0, 720, 0).right);
  EXPECT_EQ(PlaceOf(Get(control::lblInfo(1))).left, Twips(270, 0, 0, 0).left);
}

// The identifiers the dialog manager sends for Enter and Esc belong to no control.
TEST_F(MainFormTest, NoControlIsOkOrCancelAndNoneIsADefaultButton) {
  Start();
  EXPECT_EQ(::GetDlgItem(form->Handle(), IDOK), nullptr);
  EXPECT_EQ(::GetDlgItem(form->Handle(), IDCANCEL), nullptr);
  for (const int id : {control::cmdCreate, control::cmdExit, control::cmdCancel, control::cmdSelect(0)}) {
    EXPECT_FALSE(::SendMessageA(Get(id), WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) << id;
  }
}

TEST_F(MainFormTest, TheFolderListHasTheFocusAndTabFollowsTheListedOrder) {
  Start();
  EXPECT_EQ(::GetFocus(), Get(control::lstFolders));

  std::vector<int> order;
  HWND control = Get(control::lstFolders);
  for (int i = 0; i < 17; ++i, control = ::GetNextDlgTabItem(form->Handle(), control, FALSE))
    order.push_back(::GetDlgCtrlID(control));
  // The option buttons are one stop; Cancel is hidden while editing.
  EXPECT_EQ(order, (std::vector<int>{control::lstFolders, control::cmdSelect(0), control::cmdSelect(1),
                                     control::chkRoot, control::chkSubfolders, control::chkType(0),
                                     control::chkType(1), control::chkType(2), control::chkType(3),
                                     control::optTarget(LinkTarget::SamePlace), control::txtTargetFrame,
                                     control::txtFilename, control::txtTitle, control::chkShowURLs,
                                     control::cmdCreate, control::cmdExit, control::lstFolders}));

  PressKey(VK_TAB);
  HandleMessages();
  EXPECT_EQ(::GetFocus(), Get(control::cmdSelect(0)));
}

TEST_F(MainFormTest, EditingAndBusyStatesSwitchTheControls) {
  Start();
  const int inputs[] = {control::fraSource,
                        control::lblFolders,
                        control::lstFolders,
                        control::chkRoot,
                        control::chkSubfolders,
                        control::fraTypes,
                        control::chkType(0),
                        control::chkType(1),
                        control::chkType(2),
                        control::chkType(3),
                        control::fraTarget,
                        control::optTarget(LinkTarget::SamePlace),
                        control::optTarget(LinkTarget::TopFrame),
                        control::optTarget(LinkTarget::NewWindow),
                        control::optTarget(LinkTarget::NamedFrame),
                        control::txtTargetFrame,
                        control::fraDestination,
                        control::lblFilename,
                        control::txtFilename,
                        control::lblTitle,
                        control::txtTitle,
                        control::chkShowURLs,
                        control::cmdSelect(0),
                        control::cmdSelect(1)};
  for (const bool editing : {false, true}) {
    SCOPED_TRACE(editing ? "editing" : "busy");
    form->Model().SetEditing(editing);
    for (const int id : inputs) EXPECT_EQ(IsEnabled(id), editing) << "control " << id;
    EXPECT_EQ(IsShown(control::cmdCreate), editing);
    EXPECT_EQ(IsShown(control::cmdExit), editing);
    EXPECT_EQ(IsShown(control::cmdCancel), !editing);
    EXPECT_EQ(IsShown(control::lblCreating), !editing);
    EXPECT_EQ(IsShown(control::lblCurFolder), !editing);
    EXPECT_TRUE(IsEnabled(control::lblWeb));
    // The keyboard focus is never left on a control that went.
    const HWND focus = ::GetFocus();
    EXPECT_TRUE(focus != nullptr && ::IsWindowVisible(focus) && ::IsWindowEnabled(focus));
  }
}

TEST_F(MainFormTest, AllAndNoneTickAndUntickEveryFolder) {
  Start();
  win::SetFolderTicked(Get(control::lstFolders), 1, false);
  Click(control::cmdSelect(0));
  for (int row = 0; row < 3; ++row) EXPECT_TRUE(IsFolderTicked(row));
  Click(control::cmdSelect(1));
  for (int row = 0; row < 3; ++row) EXPECT_FALSE(IsFolderTicked(row));
}

TEST_F(MainFormTest, TypingOneCharacterIntoTheFrameBoxChoosesInTheFrame) {
  Start();
  ASSERT_TRUE(IsTicked(control::optTarget(LinkTarget::SamePlace)));
  Type(control::txtTargetFrame, "x");
  EXPECT_TRUE(IsTicked(control::optTarget(LinkTarget::NamedFrame)));
  EXPECT_FALSE(IsTicked(control::optTarget(LinkTarget::SamePlace)));
}

// No button is the default: Enter in a box or the list presses none. On a
// focused button it presses that one, as everywhere in Windows.
TEST_F(MainFormTest, EnterPressesOnlyTheFocusedButton) {
  Start();
  for (const int id : {control::txtTitle, control::txtFilename, control::lstFolders, control::chkRoot}) {
    ::SetFocus(Get(id));
    PressKey(VK_RETURN);
    HandleMessages();
  }
  EXPECT_TRUE(fake.dialogs.Messages().empty());
  EXPECT_FALSE(fs::exists(JoinPath(fake.programFolder, "Favourites.htm")));
  EXPECT_TRUE(IsTicked(control::chkRoot));
  EXPECT_TRUE(form->IsOpen());

  // Reached by Tab, as a user would.
  ::SetFocus(Get(control::chkShowURLs));
  PressKey(VK_TAB);
  HandleMessages();
  ASSERT_EQ(::GetFocus(), Get(control::cmdCreate));
  PressKey(VK_TAB);
  HandleMessages();
  ASSERT_EQ(::GetFocus(), Get(control::cmdExit));
  PressKey(VK_RETURN);
  HandleMessages();
  EXPECT_FALSE(form->IsOpen());
}

TEST_F(MainFormTest, EnterOnTheFocusedCreateButtonCreatesThePage) {
  Start();
  fake.dialogs.Answer(MessageAnswer::No);  // "Do you want to view it now?"
  ::SetFocus(Get(control::cmdCreate));
  PressKey(VK_RETURN);
  HandleMessages();
  EXPECT_TRUE(fs::exists(JoinPath(fake.programFolder, "Favourites.htm")));
  EXPECT_TRUE(fake.dialogs.AllAnswered());
}

HFONT FontOf(HWND control) { return reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0)); }

int FontHeight(HWND control) {
  LOGFONTW font{};
  ::GetObjectW(FontOf(control), sizeof font, &font);
  return font.lfHeight;
}

SIZE SizeOf(HWND window) {
  RECT place{};
  ::GetWindowRect(window, &place);
  return {place.right - place.left, place.bottom - place.top};
}

// Moved to a screen at 200 %, the window takes the size the system suggests
// and lays itself out again: every control twice its size at 100 %, in
// fonts made for that scale. Saved into the build folder to be looked at,
// with folders named in Greek, Japanese and with an emoji.
TEST_F(MainFormTest, AtTwiceTheDpiEveryControlIsTwiceItsSize) {
  for (const char* name : {"\xCE\x96\xCF\x89\xCE\xAE", "\xE6\x97\xA5\xE6\x9C\xAC", "\xF0\x9F\x98\x80 Fun"})
    temp.MakeFolder(std::string("Favorites/") + name);
  Start();
  const std::vector<int> ids = {control::lstFolders, control::cmdCreate, control::cmdExit,
                                control::txtTitle,   control::fraSource, control::chkShowURLs,
                                control::lblApp,     control::lblWeb};
  std::vector<SIZE> before;
  std::vector<int> heightsBefore;
  for (const int id : ids) {
    before.push_back(SizeOf(Get(id)));
    heightsBefore.push_back(FontHeight(Get(id)));
  }
  RECT frame{};
  ::GetWindowRect(form->Handle(), &frame);
  RECT suggested{0, 0, 2 * (frame.right - frame.left), 2 * (frame.bottom - frame.top)};
  ::SendMessageW(form->Handle(), WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&suggested));
  HandleMessages();

  EXPECT_EQ(SizeOf(form->Handle()).cx, suggested.right - suggested.left);
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const SIZE after = SizeOf(Get(ids[i]));
    EXPECT_NEAR(after.cx, 2 * before[i].cx, 1) << ids[i];
    EXPECT_NEAR(after.cy, 2 * before[i].cy, 1) << ids[i];
    EXPECT_EQ(FontHeight(Get(ids[i])), 2 * heightsBefore[i]) << ids[i];
  }
  EXPECT_NE(FontOf(Get(control::lblApp)), FontOf(Get(control::cmdExit)));  // the title keeps its own
  EXPECT_EQ(Text(control::txtTitle), "My Favourite Links");
  ::RedrawWindow(form->Handle(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  EXPECT_TRUE(SaveScreenshot(form->Handle(), ReplaceAll(LINKMERE_SCREENSHOT, ".bmp", "-200.bmp")));
}

// Wine shows no high-contrast mode: what is tested is the choice of colours.
TEST(TitlePanelColours, AreTheSystemsInHighContrastAndThePanelsOwnOtherwise) {
  EXPECT_EQ(win::TitlePanelColours(false),
            (win::PanelColours{RGB(0xFF, 0xFF, 0xC0), RGB(0, 0, 0), ::GetSysColor(COLOR_WINDOWTEXT),
                               RGB(0, 0, 0xFF)}));
  EXPECT_EQ(win::TitlePanelColours(true),
            (win::PanelColours{::GetSysColor(COLOR_WINDOW), ::GetSysColor(COLOR_WINDOWTEXT),
                               ::GetSysColor(COLOR_WINDOWTEXT), ::GetSysColor(COLOR_HOTLIGHT)}));
}

// The window has one size: a shortcut set to "Maximized" opens it normal.
TEST_F(MainFormTest, AStartMaximisedOpensNormal) {
  form = std::make_unique<win::MainForm>(platform);
  form->StartUp();
  form->Show(SW_SHOWMAXIMIZED);
  HandleMessages();
  EXPECT_FALSE(::IsZoomed(form->Handle()));
  EXPECT_TRUE(::IsWindowVisible(form->Handle()));
}

TEST_F(MainFormTest, EscOutsideARunDoesNothing) {
  Start();
  ::SetFocus(Get(control::txtTitle));
  PressKey(VK_ESCAPE);
  HandleMessages();
  EXPECT_TRUE(form->IsOpen());
  EXPECT_FALSE(form->Model().IsCancelRequested());
}

// A click on the label, as the mouse gives it.
void ClickLabel(HWND label) {
  ::SendMessageA(label, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  ::SendMessageA(label, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
}

TEST_F(MainFormTest, TheWebLabelOpensTheProjectSiteAndSaysWhenTheBrowserFails) {
  Start();
  EXPECT_EQ(Text(control::lblWeb),
            "Visit linkmere.example for other programs, games, screensavers and links");
  ClickLabel(Get(control::lblWeb));
  EXPECT_EQ(fake.opened, (std::vector<std::string>{HomePageUrl}));
  EXPECT_TRUE(fake.dialogs.Messages().empty());

  fake.openFails = true;
  fake.dialogs.Answer(MessageAnswer::Ok);
  ClickLabel(Get(control::lblWeb));
  ASSERT_EQ(fake.dialogs.Messages().size(), 1u);
  EXPECT_EQ(fake.dialogs.Messages()[0].text, BrowserFailureMessage);
  EXPECT_EQ(fake.dialogs.Messages()[0].icon, MessageIcon::Exclamation);
  EXPECT_EQ(fake.dialogs.Messages()[0].buttons, MessageButtons::Ok);
}

// The text that the form's tooltips hold for a control.
std::string TooltipOf(HWND form, HWND control) {
  HWND tooltips = nullptr;
  for (const HWND window : ThreadWindows(TOOLTIPS_CLASSA)) {
    if (::GetWindow(window, GW_OWNER) == form) tooltips = window;
  }
  if (tooltips == nullptr) return "(no tooltips)";
  char text[256] = {};
  TOOLINFOA tool{};
  tool.cbSize = sizeof tool;
  tool.hwnd = form;
  tool.uId = reinterpret_cast<UINT_PTR>(control);
  tool.lpszText = text;
  ::SendMessageA(tooltips, TTM_GETTEXTA, sizeof text, reinterpret_cast<LPARAM>(&tool));
  return text;
}

TEST_F(MainFormTest, ControlsCarryTheirTooltips) {
  Start();
  const struct {
    int id;
    const char* tip;
  } tips[] = {
      {control::lblWeb, "Click here to visit linkmere.example"},
      {control::txtTargetFrame, "Name of frame in which to open links"},
      {control::lstFolders, "Favourites folders to include"},
      {control::cmdSelect(0), "Include all the above favourites folders"},
      {control::cmdSelect(1), "Include none of the above favourites folders"},
      {control::txtFilename, "File name of web page to be created"},
      {control::txtTitle, "Title of web page to be created"},
  };
  for (const auto& [id, tip] : tips) EXPECT_EQ(TooltipOf(form->Handle(), Get(id)), tip) << "control " << id;
}

// "News & Weather" must not show an underlined W: the list shows its entries
// as they are, and no label makes "&" an access key.
TEST_F(MainFormTest, NamesWithAmpersandsAreShownAsTheyAre) {
  temp.MakeFolder("Favorites/News & Weather");
  Start();
  EXPECT_EQ(ListedFolders(), (std::vector<std::string>{"Alpha", "beta & co", "Gamma", "News & Weather"}));
  form->Model().SetEditing(false);
  form->Model().ShowCurrentFolder("News & Weather\\R&D");
  EXPECT_EQ(Text(control::lblCurFolder), "News & Weather\\R&D");
  for (const int label :
       {control::lblApp, control::lblInfo(0), control::lblInfo(1), control::lblWeb, control::lblFolders,
        control::lblFilename, control::lblTitle, control::lblCreating, control::lblCurFolder}) {
    EXPECT_TRUE(::GetWindowLongPtrA(Get(label), GWL_STYLE) & SS_NOPREFIX) << "label " << label;
  }
}

TEST_F(MainFormTest, TheLengthLimitBoundsTypingButNeverCutsTheProgramsOwnText) {
  store.StoreSave({{}, {{"Defaults", "Title", std::string(300, 't')}}});
  Start();
  EXPECT_EQ(Text(control::txtTitle), std::string(300, 't'));  // loaded whole

  ::SendMessageA(Get(control::txtTitle), EM_SETSEL, 300, 300);
  Type(control::txtTitle, "x");
  EXPECT_EQ(Text(control::txtTitle), std::string(300, 't'));  // typing refused
  Type(control::txtTitle, "\b");
  EXPECT_EQ(Text(control::txtTitle).size(), 299u);  // deleting works

  // Pasting keeps as much as fits.
  SetText(control::txtFilename, std::string(250, 'f'));
  ::SendMessageA(Get(control::txtFilename), EM_SETSEL, 100, 100);
  ::SendMessageA(Get(control::txtFilename), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("0123456789"));
  EXPECT_EQ(Text(control::txtFilename), std::string(100, 'f') + "01234" + std::string(150, 'f'));
}

// Closing by Exit and by the window's close box keeps every choice, in the registry.
TEST_F(MainFormTest, ClosingByExitOrByTheCloseBoxSavesEveryChoice) {
  for (const bool byCloseBox : {false, true}) {
    SCOPED_TRACE(byCloseBox ? "close box" : "Exit");
    Start();
    Click(control::chkRoot);
    Click(control::chkType(0));
    Click(control::chkType(2));
    Type(control::txtTargetFrame, "side");
    Click(control::optTarget(LinkTarget::NewWindow));
    SetText(control::txtFilename, "  C:\\srv\\www\\links.htm ");
    SetText(control::txtTitle, byCloseBox ? "Bookmarks" : "Tom & Jerry");
    Click(control::chkShowURLs);
    win::SetFolderTicked(Get(control::lstFolders), 2, false);
    PageOptions chosen = form->ReadChoices();
    EXPECT_EQ(chosen.target, LinkTarget::NewWindow);
    EXPECT_EQ(chosen.folders[2], (FolderEntry{"Gamma", false}));
    chosen.fileName = "C:\\srv\\www\\links.htm";  // stored as typed, read without the spaces at its ends

    if (byCloseBox) {
      ::SendMessageA(form->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
    } else {
      Click(control::cmdExit);
    }
    EXPECT_FALSE(form->IsOpen());
    EXPECT_EQ(store.StoreGet("Defaults", "File Name", ""), "  C:\\srv\\www\\links.htm ");
    EXPECT_EQ(store.StoreGet("Folders", "Gamma", ""), "n");

    Restart();
    EXPECT_EQ(form->ReadChoices(), chosen);
    form.reset();
    ::RegDeleteTreeA(HKEY_CURRENT_USER, store.KeyPath().c_str());
  }
}

// Choices that cannot be saved (a key that cannot be made stands for one
// the user may not write) are not lost silently: Exit says so, once, with
// the system's reason, and the window closes. At the end of the session,
// with no one to answer, it closes without a word.
TEST_F(MainFormTest, ChoicesThatCannotBeSavedAreToldOnceAsTheWindowCloses) {
  const RegistryStore kept = store;
  store = RegistryStore(kept.KeyPath() + "\\" + std::string(300, 'k'));
  Start();
  fake.dialogs.Answer(MessageAnswer::Ok);
  Click(control::cmdExit);
  EXPECT_FALSE(form->IsOpen());
  ASSERT_EQ(fake.dialogs.Messages().size(), 1u);
  const auto& told = fake.dialogs.Messages()[0];
  EXPECT_TRUE(told.text.starts_with(std::string(ChoicesNotSavedMessage) + "\r\n\r\n")) << told.text;
  EXPECT_NE(told.text.find(": HKEY_CURRENT_USER\\Software\\"), std::string::npos) << told.text;
  EXPECT_EQ(told.icon, MessageIcon::Exclamation);

  Restart();
  ::SendMessageW(form->Handle(), WM_ENDSESSION, TRUE, 0);
  EXPECT_FALSE(form->IsOpen());
  EXPECT_EQ(fake.dialogs.Messages().size(), 1u);
  store = kept;
}

// Log-off ends the process without a close the user made.
TEST_F(MainFormTest, TheEndOfTheSessionSavesEveryChoiceAndClosesTheWindow) {
  Start();
  SetText(control::txtTitle, "Saved at log-off");
  ::SendMessageW(form->Handle(), WM_ENDSESSION, TRUE, 0);
  EXPECT_EQ(store.StoreGet("Defaults", "Title", ""), "Saved at log-off");
  EXPECT_EQ(store.StoreGet("Folders", "Alpha", ""), "y");
  EXPECT_FALSE(form->IsOpen());
}

// Cancel takes the focus at every run's start, the second's as the first's:
// Esc cancels, and so does Space on the focused button.
TEST_F(MainFormTest, CancelHasTheFocusDuringEveryRun) {
  Start();
  SetText(control::txtFilename, pages + "\\page.htm");
  for (const WPARAM key : {WPARAM{VK_ESCAPE}, WPARAM{VK_SPACE}}) {
    SCOPED_TRACE(key == VK_ESCAPE ? "first run, Esc" : "second run, Space");
    events.pumps = 0;
    events.onPump = [&] {
      if (events.pumps != 1) return;
      EXPECT_EQ(::GetFocus(), Get(control::cmdCancel));
      PressKey(key);
    };
    Click(control::cmdCreate);

    EXPECT_EQ(events.pumps, 1);  // the run ended with the first folder
    EXPECT_TRUE(fake.dialogs.Messages().empty());
    EXPECT_FALSE(fs::exists(pages + "\\page.htm"));
    EXPECT_TRUE(IsShown(control::cmdCreate));
    EXPECT_FALSE(IsShown(control::cmdCancel));
    EXPECT_EQ(::GetFocus(), Get(control::cmdCreate));
  }
}

TEST_F(MainFormTest, ClosingDuringARunCancelsItAndThenClosesAndSaves) {
  Start();
  SetText(control::txtFilename, pages + "\\page.htm");
  SetText(control::txtTitle, "Closed while busy");
  events.onPump = [&] {
    if (events.pumps == 1) ::PostMessageA(form->Handle(), WM_CLOSE, 0, 0);
  };
  Click(control::cmdCreate);

  EXPECT_EQ(events.pumps, 1);
  EXPECT_TRUE(fake.dialogs.Messages().empty());
  EXPECT_FALSE(fs::exists(pages + "\\page.htm"));
  EXPECT_FALSE(form->IsOpen());
  EXPECT_EQ(store.StoreGet("Defaults", "Title", ""), "Closed while busy");
}

// Seen as a user sees it: the window on the virtual screen with a folder
// named with "&" in the list, and again while a run walks that folder,
// saved into the build folder to be looked at.
TEST_F(MainFormTest, ScreenshotsOfTheWindowEditingAndBusy) {
  temp.WriteShortcut("Favorites/News & Weather/Forecast.url", "http://weather.example/");
  const std::string editing = LINKMERE_SCREENSHOT;
  const std::string busy = ReplaceAll(editing, ".bmp", "-busy.bmp");
  Start();
  ASSERT_TRUE(SaveScreenshot(form->Handle(), editing));
  EXPECT_GT(fs::file_size(editing), 512u * 351u);

  bool busyShot = false;
  events.onPump = [&] {
    // Each folder's name is drawn when it comes, as the last one was drawn long enough before.
    ::Sleep(20);
    if (Text(control::lblCurFolder) == "News & Weather") busyShot = SaveScreenshot(form->Handle(), busy);
  };
  fake.dialogs.Answer(MessageAnswer::No);
  Click(control::cmdCreate);
  EXPECT_TRUE(busyShot);
}

}  // namespace
}  // namespace linkmere::testing
