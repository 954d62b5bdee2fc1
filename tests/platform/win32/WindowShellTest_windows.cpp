#include <gtest/gtest.h>

#include <string>

#include "platform/win32/WindowShell.h"
#include "support/TempFolder.h"

namespace linkmere {
namespace {

// The window learns at once when no program opens the document.
TEST(WindowShell, SaysAtOnceWhenNoProgramOpensTheDocument) {
  testing::TempFolder folder;
  const std::string document = folder.WriteFile("page.lkmnothing", "<HTML></HTML>");
  WindowShell shell;
  int failures = 0;
  shell.OpenWithDefaultProgram(document, [&failures] { ++failures; });
  shell.OpenWithDefaultProgram(folder / "missing.htm", [&failures] { ++failures; });
  EXPECT_EQ(failures, 2);
}

}  // namespace
}  // namespace linkmere
