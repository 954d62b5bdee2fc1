# The bash completion, made at build time from the command line's option
# table by a small program of the build's own, so that it offers exactly the
# options and values the program takes. Installed where bash-completion
# loads a command's completion: in the file of its name.

set(LINKMERE_COMPLETION "${PROJECT_BINARY_DIR}/linkmere.bash-completion")
add_custom_command(OUTPUT "${LINKMERE_COMPLETION}"
  COMMAND linkmere_bash_completion > "${LINKMERE_COMPLETION}"
  DEPENDS linkmere_bash_completion
  COMMENT "Making the bash completion from the option table")
add_custom_target(linkmere_completion ALL DEPENDS "${LINKMERE_COMPLETION}")
install(FILES "${LINKMERE_COMPLETION}"
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/bash-completion/completions RENAME linkmere)
