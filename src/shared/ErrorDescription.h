#pragma once

#include <exception>
#include <string>

namespace linkmere {

// The text that describes the failure which just stopped a step: the
// system's reason and the path for a platform failure.
std::string ErrorDescription(const std::exception& failure);

}  // namespace linkmere
