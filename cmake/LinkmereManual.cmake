# The manual page, linkmere.1: made at build time by help2man from the
# program's --help and --version, which it answers with no display (the
# build runs it with none), and from data/linkmere.h2m, which adds the
# description and the files. Installed gzipped, as Debian keeps manual pages.

find_program(LINKMERE_HELP2MAN help2man)
if(NOT LINKMERE_HELP2MAN)
  message(FATAL_ERROR "help2man was not found: install Debian's help2man (scripts/install-deps.sh does)")
endif()

set(LINKMERE_MAN_DIR "${PROJECT_BINARY_DIR}/man")
set(man_page "${LINKMERE_MAN_DIR}/linkmere.1")
set(man_include "${PROJECT_SOURCE_DIR}/data/linkmere.h2m")
add_custom_command(OUTPUT "${man_page}" "${man_page}.gz"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${LINKMERE_MAN_DIR}"
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
    ${LINKMERE_HELP2MAN} --no-info --section=1 --include=${man_include} --output=${man_page}
    $<TARGET_FILE:linkmere>
  COMMAND gzip --best --no-name --force --keep "${man_page}"
  DEPENDS linkmere "${man_include}"
  COMMENT "Making the manual page from linkmere --help"
  VERBATIM)
add_custom_target(linkmere_man_page ALL DEPENDS "${man_page}.gz")
install(FILES "${man_page}.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
