# CLI11, the command line's option parser: header-only, from Debian's
# libcli11-dev. Its headers include one another by their bare names, so the
# include path gets CLI11's own folder (/usr/include/CLI) and nothing above
# it: a cross-build must never see the build machine's other headers. For
# the same reason the folder is looked for on the build machine itself
# (NO_CMAKE_FIND_ROOT_PATH), as the headers are the same for every target.
# Provides linkmere::cli11; sources include <CLI.hpp>.

if(TARGET linkmere::cli11)
  return()
endif()

find_path(LINKMERE_CLI11_DIR NAMES CLI.hpp PATH_SUFFIXES CLI
  DOC "CLI11's own header folder, the one that holds CLI.hpp" NO_CMAKE_FIND_ROOT_PATH)
if(NOT LINKMERE_CLI11_DIR OR NOT EXISTS "${LINKMERE_CLI11_DIR}/Version.hpp")
  message(FATAL_ERROR "CLI11's headers were not found: install Debian's libcli11-dev "
    "(scripts/install-deps.sh does), or set LINKMERE_CLI11_DIR to the folder that holds CLI.hpp")
endif()

# Imported, so its headers count as system headers: our warnings stay ours.
add_library(linkmere::cli11 INTERFACE IMPORTED)
set_target_properties(linkmere::cli11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${LINKMERE_CLI11_DIR}")
