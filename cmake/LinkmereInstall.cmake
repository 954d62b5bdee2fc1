# What `cmake --install` puts where: the programs in bin/ and, on Linux, what
# a desktop needs to show it in its menu (the desktop entry and the icon in
# the freedesktop icon theme), what software centres read (the AppStream
# data), the manual page and the bash completion, with the README and the
# licence beside them.

if(NOT TARGET linkmere)
  return()
endif()

include(GNUInstallDirs)

install(TARGETS linkmere RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The window's program, which `linkmere` starts from beside itself.
if(TARGET linkmere-window AND NOT WIN32)
  install(TARGETS linkmere-window RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

if(NOT LINKMERE_OS STREQUAL linux)
  return()
endif()

set(LINKMERE_DATA "${PROJECT_SOURCE_DIR}/data")
set(LINKMERE_ICONS "${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor")

install(FILES "${LINKMERE_DATA}/${LINKMERE_APP_ID}.desktop"
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES "${LINKMERE_DATA}/${LINKMERE_APP_ID}.metainfo.xml"
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
install(FILES "${LINKMERE_DATA}/linkmere.svg" DESTINATION ${LINKMERE_ICONS}/scalable/apps)

# Menus that cannot draw SVG icons take the 48-pixel one. It is drawn from the
# SVG when librsvg's converter is at hand; the build does without it.
find_program(LINKMERE_RSVG_CONVERT rsvg-convert)
if(LINKMERE_RSVG_CONVERT)
  set(png_icon "${PROJECT_BINARY_DIR}/data/48x48/linkmere.png")
  add_custom_command(OUTPUT "${png_icon}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${PROJECT_BINARY_DIR}/data/48x48"
    COMMAND ${LINKMERE_RSVG_CONVERT} --width=48 --height=48 --format=png
      --output=${png_icon} "${LINKMERE_DATA}/linkmere.svg"
    DEPENDS "${LINKMERE_DATA}/linkmere.svg"
    COMMENT "Drawing the 48-pixel program icon"
    VERBATIM)
  add_custom_target(linkmere_png_icon ALL DEPENDS "${png_icon}")
  install(FILES "${png_icon}" DESTINATION ${LINKMERE_ICONS}/48x48/apps)
else()
  message(STATUS "rsvg-convert not found: only the scalable icon is installed")
endif()

include(LinkmereManual)
include(LinkmereCompletion)

# Debian looks for the licence under the name copyright.
set(LINKMERE_DOCS "${CMAKE_INSTALL_DATAROOTDIR}/doc/linkmere")
install(FILES "${PROJECT_SOURCE_DIR}/README.md" DESTINATION ${LINKMERE_DOCS})
install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" DESTINATION ${LINKMERE_DOCS} RENAME copyright)

include(LinkmerePackage)
