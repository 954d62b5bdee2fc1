#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "HeadlessRun.h"
#include "WindowRun.h"
#include "app/CreateRun.h"
#include "platform/qt/QtDialogs.h"
#include "support/unattended/Unattended.h"
#include "window/MainForm.h"

namespace linkmere::bench {

namespace {

// The application, the platform and the shown window, like a program that
// creates one page after another. Offscreen, so that the benchmark needs no
// display.
struct Window {
  Window() : application(argc, argv), form(platform) {
    form.show();
    QApplication::processEvents();
  }

  int argc = 1;
  char programName[16] = "linkmere_bench";
  char* argv[2] = {programName, nullptr};
  QApplication application;
  // Nobody at the screen, with Qt's event pump: no dialog is ever shown and
  // the user's settings store is never touched.
  QtEventPump events;
  testing::UnattendedPlatform platform{events};
  MainForm form;
};

std::unique_ptr<Window> window;  // made at the first run, kept until the runs are over

}  // namespace

bool WindowRunAvailable() { return true; }

// The window's model is the run's host just as when its Create button starts the run.
void RunThroughWindow(const std::string& favouritesRoot, const PageOptions& options) {
  if (!window) {
    qputenv("QT_QPA_PLATFORM", "offscreen");  // read when the application is made
    window = std::make_unique<Window>();
  }
  RunCreate(window->platform, window->form.Model(), favouritesRoot, options);
  if (window->platform.dialogs.failures != 0) {
    std::fprintf(stderr, "The run through the window failed on %s\n", favouritesRoot.c_str());
    std::exit(EXIT_FAILURE);
  }
}

void EndWindowRuns() { window.reset(); }

}  // namespace linkmere::bench
