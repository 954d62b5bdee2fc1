# Cross-builds the Windows side (64-bit) with Debian's mingw-w64 compilers, and
# runs what it builds (tests, test discovery) through Wine.
# Usage: cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw64.cmake

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triplet x86_64-w64-mingw32)
# The -posix variants: GoogleTest needs the C++ threading library.
set(CMAKE_C_COMPILER ${mingw_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triplet}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Self-contained executables: no compiler run-time DLLs to put beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

find_program(LINKMERE_WINE NAMES wine wine64)
if(LINKMERE_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${LINKMERE_WINE})
endif()
