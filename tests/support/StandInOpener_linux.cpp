/*
 * Puts a script named xdg-open in the temp folder's "bin" and that folder first on PATH, restoring
 * the saved PATH when destroyed.
 */
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>

#include "support/StandInOpener.h"

namespace linkmere::testing {

StandInOpener::StandInOpener(const TempFolder& temp, const std::string& script, bool replacePath)
    : temp_(temp) {
  // An unset PATH is saved as "" and comes back as an empty PATH.
  const char* path = std::getenv("PATH");
  savedPath_ = path != nullptr ? path : "";
  temp.MakeFolder("bin");
  Script(script);
  const std::string folder = temp / "bin";
  ::setenv("PATH", (replacePath ? folder : folder + ":" + savedPath_).c_str(), 1);
}

StandInOpener::~StandInOpener() { ::setenv("PATH", savedPath_.c_str(), 1); }

void StandInOpener::Script(const std::string& script) const {
  // Renamed into place, so that a script being replaced is never run half written.
  const std::string part = temp_.WriteFile("bin/xdg-open.part", "#!/bin/sh\n" + script + "\n");
  ::chmod(part.c_str(), 0755);
  // On POSIX, rename replaces an existing script in one step.
  std::rename(part.c_str(), (temp_ / "bin/xdg-open").c_str());
}

std::string StandInOpener::NotingTargetIn(const std::string& file) {
  // printf adds no newline. The target goes to a ".part" file and is moved into place, so a reader
  // never sees it half written.
  return "printf '%s' \"$1\" > \"" + file + ".part\" && mv \"" + file + ".part\" \"" + file + "\"";
}

}  // namespace linkmere::testing
