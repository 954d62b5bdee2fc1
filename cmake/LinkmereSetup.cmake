# The Windows setup file, linkmere-<version>-setup.exe, made by NSIS's
# makensis (Debian's nsis) from installer/linkmere.nsi with the programs
# built here. Provides the target linkmere-setup, built with everything when
# makensis is at hand.

if(NOT WIN32 OR NOT TARGET linkmere-cli OR NOT TARGET linkmere-window)
  return()
endif()

find_program(LINKMERE_MAKENSIS makensis)
if(NOT LINKMERE_MAKENSIS)
  message(STATUS "makensis not found (Debian's nsis): no setup file")
  return()
endif()

set(LINKMERE_SETUP "${PROJECT_BINARY_DIR}/linkmere-${PROJECT_VERSION}-setup.exe")
set(setup_script "${PROJECT_SOURCE_DIR}/installer/linkmere.nsi")
set(setup_defines "-DVERSION=${PROJECT_VERSION}" "-DCLI_EXE=$<TARGET_FILE:linkmere-cli>"
  "-DWINDOW_EXE=$<TARGET_FILE:linkmere-window>" "-DOUTFILE=${LINKMERE_SETUP}")
set(setup_programs linkmere-cli linkmere-window)

add_custom_command(OUTPUT "${LINKMERE_SETUP}"
  COMMAND ${LINKMERE_MAKENSIS} -V2 -NOCD ${setup_defines} "${setup_script}"
  DEPENDS ${setup_programs} "${setup_script}"
  COMMENT "Making the setup file with makensis"
  VERBATIM)
add_custom_target(linkmere-setup ALL DEPENDS "${LINKMERE_SETUP}")
