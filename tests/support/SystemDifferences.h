#pragma once

#include <string>
#include <string_view>

namespace linkmere::testing {

// Where the system we run on gives other text than Linux, for tests that run
// on both.

// Linux file names may hold "<", ">" and the double quote; Windows' may not.
bool FileNamesMayHoldMarkupCharacters();

// Linux can make folder links here; the Windows build under Wine cannot.
bool CanLinkFolders();

// A decoded non-ASCII address as the system's own text: UTF-8 on Linux, and
// on Windows ASCII with every other byte percent-encoded.
std::string SystemAddress(std::string_view utf8);

// The path part of "reason: path", the form every file failure takes.
std::string PathOfFailure(const std::string& description);

}  // namespace linkmere::testing
