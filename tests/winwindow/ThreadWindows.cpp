/*
 * Lists the current thread's top-level windows of one class. EnumThreadWindows calls Visit for
 * each of them, and Visit appends matches to the Search passed through the LPARAM.
 */
#include "winwindow/ThreadWindows.h"

#include <string>

namespace linkmere::testing {

namespace {

struct Search {
  std::string className;
  std::vector<HWND> found;
};

BOOL CALLBACK Visit(HWND window, LPARAM searchAddress) {
  auto* search = reinterpret_cast<Search*>(searchAddress);
  // Class names longer than 63 characters are cut short here, so they can only match a name cut
  // the same way.
  char name[64] = {};
  ::GetClassNameA(window, name, sizeof name);
  if (search->className == name) search->found.push_back(window);
  // Returning TRUE keeps the enumeration going, so every match is collected.
  return TRUE;
}

}  // namespace

std::vector<HWND> ThreadWindows(const char* className) {
  Search search{className, {}};
  ::EnumThreadWindows(::GetCurrentThreadId(), Visit, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

}  // namespace linkmere::testing
