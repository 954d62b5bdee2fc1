#pragma once

// <windows.h> for the Windows files, without the macros that would rename the
// platform's own operations of the same names (DeleteFile, MessageBox).
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#undef DeleteFile
#undef MessageBox
