// The window's program as a user starts it, in a process of its own on the
// headless display, with a favourites folder and a settings folder of its own.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <string>

#include "platform/qt/QtSettingsStore.h"
#include "program/ProgramRun_linux.h"
#include "support/TempFolder.h"

namespace linkmere {
namespace {

using testing::ProgramRuns;
using testing::TempFolder;

// A log-out sends these to the programs it ends: the choices are kept, as
// at a close, and the program ends normally.
TEST(WindowProgram, AnEndingSignalSavesEveryChoiceAndEndsTheProgram) {
  for (const int ending : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(ending == SIGTERM ? "SIGTERM" : "SIGHUP");
    const TempFolder work;
    ProgramRuns program(work.Path());
    std::filesystem::create_directories(program.home + "/Favorites/Alpha");
    program.moreEnvironment = {"QT_QPA_PLATFORM=offscreen"};

    const pid_t running = program.Start({});
    testing::WaitForSignalHandlers(running, {SIGTERM, SIGHUP});
    ::kill(running, ending);
    const testing::ProgramAnswer answer = program.Wait(running);

    EXPECT_EQ(answer.status, 0) << answer.err;
    QtSettingsStore store;
    store.SetStoreFolder(program.config);
    EXPECT_EQ(store.StoreGet("Folders", "Alpha", ""), "y");
    EXPECT_EQ(store.StoreGet("Defaults", "Title", ""), "My Favourite Links");
  }
}

}  // namespace
}  // namespace linkmere
