#pragma once

#include <functional>
#include <string>

namespace linkmere {

// The user's folders as the system knows them, and the user's default
// program for documents and web addresses.
class Shell {
 public:
  virtual ~Shell() = default;

  // The current user's favourites folder, or empty text when the system cannot tell.
  virtual std::string FavouritesFolder() = 0;
  // The user's home folder.
  virtual std::string HomeFolder() = 0;
  // The folder of the running executable, with no trailing separator unless it is a root.
  virtual std::string ProgramFolder() = 0;
  // Hands a file path or a web address to the user's default program. Calls
  // `onFailure` (possibly later, from the event loop) when the program could
  // not be started. Never throws.
  virtual void OpenWithDefaultProgram(const std::string& target, std::function<void()> onFailure) = 0;
};

}  // namespace linkmere
