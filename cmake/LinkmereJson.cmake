# nlohmann's JSON library: header-only, from Debian's nlohmann-json3-dev. Its
# headers include one another as <nlohmann/...>, so they need the folder
# above theirs on the include path; that folder is the build machine's
# /usr/include, which a cross-build must never see. The include path is
# instead a folder of the build's own that holds nothing but a link to the
# library's folder. The headers are the same for every target, so they are
# looked for on the build machine itself (NO_CMAKE_FIND_ROOT_PATH).
# Provides linkmere::json; sources include <nlohmann/json.hpp>.

if(TARGET linkmere::json)
  return()
endif()

find_path(LINKMERE_JSON_DIR NAMES json.hpp PATH_SUFFIXES nlohmann
  DOC "nlohmann's JSON header folder, the one that holds json.hpp" NO_CMAKE_FIND_ROOT_PATH)
if(NOT LINKMERE_JSON_DIR OR NOT EXISTS "${LINKMERE_JSON_DIR}/json_fwd.hpp")
  message(FATAL_ERROR "nlohmann's JSON headers were not found: install Debian's nlohmann-json3-dev "
    "(scripts/install-deps.sh does), or set LINKMERE_JSON_DIR to the folder that holds json.hpp")
endif()

set(json_include ${CMAKE_BINARY_DIR}/json-include)
file(MAKE_DIRECTORY ${json_include})
file(CREATE_LINK ${LINKMERE_JSON_DIR} ${json_include}/nlohmann SYMBOLIC)

# Imported, so its headers count as system headers: our warnings stay ours.
add_library(linkmere::json INTERFACE IMPORTED)
set_target_properties(linkmere::json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${json_include}")
