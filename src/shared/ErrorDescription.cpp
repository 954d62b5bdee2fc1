/*
 * Turns a caught exception into message text; an allocation failure reads as "Out of memory".
 */
#include "shared/ErrorDescription.h"

#include <new>

namespace linkmere {

std::string ErrorDescription(const std::exception& failure) {
  if (dynamic_cast<const std::bad_alloc*>(&failure) != nullptr) return "Out of memory";
  return failure.what();
}

}  // namespace linkmere
