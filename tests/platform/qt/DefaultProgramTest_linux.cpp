/*
 * Exercises the Qt desktop shell's starting of the default program on Linux, with the opener
 * replaced by a shell script that each test chooses. DesktopShell wraps a NativeShell and reports
 * each failure through a callback that increments a counter. Tests wait with QTest::qWaitFor,
 * which runs Qt's event loop while the openers finish. Three tests also scan /proc afterwards to
 * check that no ended child of this process was left unreaped. The last test goes through
 * DesktopPlatform and DocumentOpener to check the warning box shown on failure.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QByteArray>
#include <QMessageBox>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/Documents.h"
#include "platform/native/NativeShell.h"
#include "platform/qt/DesktopPlatform.h"
#include "platform/qt/DesktopShell.h"
#include "platform/qt/ModalDialogs.h"
#include "support/StandInOpener.h"
#include "support/TempFolder.h"

namespace linkmere {
namespace {

using namespace std::chrono_literals;
using testing::ReadFileBytes;
using testing::TempFolder;
using testing::WhenModalShows;

// Children of this process that ended and were never waited for.
int ZombieChildren() {
  int zombies = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    // A process can end between the directory listing and the read, so a stat file that cannot be
    // read is skipped.
    if (!std::getline(stat, line)) continue;
    // pid (name) state ppid ...; the name may hold spaces and parentheses.
    const auto afterName = line.rfind(')');
    if (afterName == std::string::npos) continue;
    char state = 0;
    int parent = 0;
    // Only children in state 'Z' whose parent is this process count.
    if (std::sscanf(line.c_str() + afterName + 1, " %c %d", &state, &parent) == 2 && state == 'Z' &&
        parent == ::getpid()) {
      ++zombies;
    }
  }
  return zombies;
}

// The desktop's opener replaced by a stand-in script put first on PATH.
class DefaultProgram : public ::testing::Test {
 protected:
  void StandInOpener(const std::string& script) {
    if (opener_) {
      opener_->Script(script);
    } else {
      opener_.emplace(temp, script);
    }
  }

  void Open(const std::string& target) {
    platform.OpenWithDefaultProgram(target, [this] { ++failures; });
  }

  // qWaitFor gives up after 30 seconds and returns false, so ASSERT_TRUE fails the test instead of
  // hanging it.
  static bool WaitUntil(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 30000); }

  TempFolder temp;
  NativeShell system;
  DesktopShell platform{system};
  int failures = 0;

 private:
  std::optional<testing::StandInOpener> opener_;
};

TEST_F(DefaultProgram, GetsTheTargetAsItsOneArgumentWithNoShellBetween) {
  // The script records its argument count and first argument, so "1" shows that nothing split the
  // target.
  StandInOpener("printf '%s\\n' \"$#\" \"$1\" > '" + (temp / "arguments") + "'");
  // Spaces, a semicolon, $(...), backticks, quotes and a glob would all be split or expanded by
  // any shell between, and the recorded bytes would then differ.
  const std::string target = temp / "My Pages/links; $(touch pwned) `id` 'it''s' \"q\" *.htm";
  Open(target);
  // Waiting until no opener runs also ensures the script has written its file before the file is
  // read.
  ASSERT_TRUE(WaitUntil([&] { return platform.OpenersRunning() == 0; }));
  EXPECT_EQ(ReadFileBytes(temp / "arguments"), "1\n" + target + "\n");
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(ZombieChildren(), 0);
}

TEST_F(DefaultProgram, AnOpenerThatFailsIsReportedOnce) {
  // The long grace period makes sure the nonzero exit is judged as a failure and never taken for
  // success by timeout.
  platform.SetOpenerGracePeriod(10min);  // however slow the machine, the failure comes within it
  StandInOpener("exit 4");
  Open("https://linkmere.example/");
  ASSERT_TRUE(WaitUntil([&] { return failures > 0; }));
  EXPECT_TRUE(WaitUntil([&] { return platform.OpenersRunning() == 0; }));
  // After the opener has been reaped the count is still one, so its failure was reported only
  // once.
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(ZombieChildren(), 0);
}

TEST_F(DefaultProgram, AnOpenerThatCannotBeStartedIsReportedAtOnce) {
  const testing::StandInOpener nowhere(temp, "exit 0", true);
  std::filesystem::remove(temp / "bin/xdg-open");
  Open("https://linkmere.example/");
  // The count is checked without waiting, so the failure to start must be reported before Open
  // returns.
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(platform.OpenersRunning(), 0);
}

// Without a desktop environment the opener runs the browser itself and
// waits for it: still running when the grace period ends means it worked,
// and its exit is still waited for.
TEST_F(DefaultProgram, AnOpenerStillRunningAfterTheGracePeriodHasSucceeded) {
  const std::string release = temp / "release";
  // Reading from the FIFO blocks the script until the test writes, so the opener outlives the
  // 100ms grace period however fast the machine is.
  ASSERT_EQ(::mkfifo(release.c_str(), 0600), 0);
  StandInOpener("read line < '" + release + "'\nexit 1");
  platform.SetOpenerGracePeriod(100ms);
  Open("https://linkmere.example/");
  EXPECT_EQ(platform.OpenersRunning(), 1);

  // Once the verdict is in, the opener is still running; success has already been decided while
  // its exit is still awaited.
  ASSERT_TRUE(WaitUntil([&] { return platform.OpenersAwaitingVerdict() == 0; }));
  EXPECT_EQ(platform.OpenersRunning(), 1);
  int writer = -1;
  // A non-blocking write-only open of a FIFO fails until a reader has it open, so this retries
  // until the script is reading.
  ASSERT_TRUE(WaitUntil([&] { return (writer = ::open(release.c_str(), O_WRONLY | O_NONBLOCK)) != -1; }));
  EXPECT_EQ(::write(writer, "go\n", 3), 3);
  ::close(writer);

  ASSERT_TRUE(WaitUntil([&] { return platform.OpenersRunning() == 0; }));
  // The exit 1 arrives after the verdict and is not counted.
  EXPECT_EQ(failures, 0);  // its late failure is not the opener's
  EXPECT_EQ(ZombieChildren(), 0);
}

TEST_F(DefaultProgram, OpenDocumentSaysSoWhenTheBrowserCannotBeLoaded) {
  StandInOpener("exit 3");
  QString shownText;
  QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
  WhenModalShows<QMessageBox>([&](QMessageBox* box) {
    shownText = box->text();
    shownIcon = box->icon();
    // Clicking Ok closes the modal box, so that the test can go on after the text and icon are
    // recorded.
    box->button(QMessageBox::Ok)->click();
  });
  DesktopPlatform desktop;
  DocumentOpener opener(desktop.shell, desktop.dialogs);
  opener.Open("https://linkmere.example/");
  ASSERT_TRUE(WaitUntil([&] { return !shownText.isEmpty(); }));
  EXPECT_EQ(shownText, "Sorry, the web browser could not be loaded.");
  EXPECT_EQ(shownIcon, QMessageBox::Warning);
}

}  // namespace
}  // namespace linkmere
