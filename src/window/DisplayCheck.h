#pragma once

#include <QApplication>
#include <memory>

namespace linkmere {

// Said on standard error, as the only line, when no display can be reached.
inline constexpr const char* NoDisplayMessage =
    "Linkmere needs a graphical desktop: no display could be opened.";

// Makes the application object. Where no display can be reached it says
// NoDisplayMessage and ends the program with status 1, in place of the
// toolkit's abort and its page of advice about platform plugins.
std::unique_ptr<QApplication> OpenApplication(int& argc, char** argv);

}  // namespace linkmere
