#pragma once

namespace linkmere {

// Whether a hot step takes its tuned form, where one pays, or its plain
// form, the reference the tuned one is tested against. The build chooses
// (the CMake option LINKMERE_TUNED, on by default); the test command also
// runs the core's tests with it off.
inline constexpr bool UseTunedForms = LINKMERE_TUNED != 0;

}  // namespace linkmere
