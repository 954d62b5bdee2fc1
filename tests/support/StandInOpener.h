#pragma once

#include <string>

#include "support/TempFolder.h"

namespace linkmere::testing {

// A stand-in for the desktop's opener (xdg-open): a shell script, given the
// target as $1, put first on PATH while this object lives. With
// `replacePath`, PATH holds nothing else, so that no other opener is found.
class StandInOpener {
 public:
  StandInOpener(const TempFolder& temp, const std::string& script, bool replacePath = false);
  ~StandInOpener();
  StandInOpener(const StandInOpener&) = delete;
  StandInOpener& operator=(const StandInOpener&) = delete;

  // Replaces the script.
  void Script(const std::string& script) const;

  // A script that writes its target into `file` (whole, once done) and succeeds.
  static std::string NotingTargetIn(const std::string& file);

 private:
  const TempFolder& temp_;
  std::string savedPath_;
};

}  // namespace linkmere::testing
