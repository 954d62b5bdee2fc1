/*
 * Linux side of the native files, shell and clock. Page and file text pass through unchanged, and
 * UTF-7 values are decoded with iconv. The user's folders come from the home folder, a Wine
 * prefix, /proc/self/exe and getcwd. Opening with the default program starts an opener process,
 * then polls it until it gives a verdict or the grace period runs out.
 */
#include <iconv.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "platform/native/NativeClock.h"
#include "platform/native/NativeFiles.h"
#include "platform/native/NativeShell.h"
#include "platform/native/Opener_linux.h"
#include "platform/native/UserFolders_linux.h"
#include "shared/Text.h"

namespace linkmere {

namespace {

bool IsFolder(const std::string& path) {
  struct stat info {};
  // An empty path is refused before stat is called; stat follows links, so a link to a folder
  // counts as a folder.
  return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string EnvironmentText(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

std::string LoginName() {
  // The passwd entry of the effective user comes first; USER is used only when that lookup fails.
  if (const passwd* user = ::getpwuid(::geteuid()); user != nullptr) return user->pw_name;
  return EnvironmentText("USER");
}

}  // namespace

// Text on this system is taken to be UTF-8 already, so it passes through unchanged.
std::string NativeFiles::SystemTextAsUtf8(std::string_view text) { return std::string(text); }

std::string NativeFiles::SystemPageText(std::string text) { return text; }

std::optional<std::string> NativeFiles::DecodeUtf7(std::string_view encoded) {
  iconv_t converter = ::iconv_open("UTF-8", "UTF-7");
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string input(encoded);
  // There is room for four output bytes per input byte plus 16; should iconv still run out of
  // room, the call fails and the value counts as undecodable.
  std::string output(input.size() * 4 + 16, '\0');
  char* in = input.data();
  std::size_t inLeft = input.size();
  char* out = output.data();
  std::size_t outLeft = output.size();
  // The second call, with no input, ends any open shift state; a failure in either call gives
  // nullopt.
  const bool converted = ::iconv(converter, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1) &&
                         ::iconv(converter, nullptr, nullptr, &out, &outLeft) != static_cast<std::size_t>(-1);
  ::iconv_close(converter);
  if (!converted) return std::nullopt;
  output.resize(output.size() - outLeft);
  return output;
}

std::string NativeShell::HomeFolder() { return UserHomeFolder(); }

std::string NativeShell::FavouritesFolder() {
  const std::string home = HomeFolder();
  // A plain Favorites folder in the home folder wins; otherwise the user's folder is looked for
  // inside the Wine prefix from WINEPREFIX, or inside ~/.wine.
  if (!home.empty() && IsFolder(JoinPath(home, "Favorites"))) return JoinPath(home, "Favorites");
  std::string prefix = EnvironmentText("WINEPREFIX");
  if (prefix.empty() && !home.empty()) prefix = JoinPath(home, ".wine");
  if (prefix.empty()) return {};
  const std::string wineFavourites = prefix + "/drive_c/users/" + LoginName() + "/Favorites";
  return IsFolder(wineFavourites) ? wineFavourites : std::string();
}

std::string NativeShell::ProgramFolder() {
  std::string path(4096, '\0');
  const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
  // readlink adds no terminating null, so its length sets the size. For example, "/usr/bin/prog"
  // gives "/usr/bin", and "/prog" gives "/".
  if (length <= 0) return ".";
  path.resize(static_cast<std::size_t>(length));
  const auto separator = path.rfind('/');
  if (separator == std::string::npos) return ".";
  return separator == 0 ? "/" : path.substr(0, separator);
}

std::string NativeShell::CurrentFolder() {
  std::string folder(4096, '\0');
  while (::getcwd(folder.data(), folder.size()) == nullptr) {
    if (errno != ERANGE) return ".";
    // ERANGE means the buffer was too small, so it is doubled; any other error gives ".".
    folder.resize(folder.size() * 2);
  }
  folder.resize(std::char_traits<char>::length(folder.c_str()));
  return folder;
}

// Waits for the opener's verdict, at most the grace period: one still
// running then has succeeded, and is left to the user.
void NativeShell::OpenWithDefaultProgram(const std::string& target, std::function<void()> onFailure) {
  constexpr std::chrono::milliseconds PollInterval{20};
  const pid_t opener = StartOpener(target);
  // An opener that could not start counts as a failure at once, without polling.
  bool succeeded = opener != -1;
  const auto deadline = std::chrono::steady_clock::now() + gracePeriod;
  while (succeeded) {
    if (const std::optional<bool> verdict = OpenerVerdict(opener)) {
      succeeded = *verdict;
      break;
    }
    // At the deadline with no verdict, `succeeded` stays true.
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(PollInterval);
  }
  if (!succeeded && onFailure) onFailure();
}

Moment NativeClock::CurrentMoment() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0, so a tm_mon of 0 becomes month 1.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min};
}

}  // namespace linkmere
