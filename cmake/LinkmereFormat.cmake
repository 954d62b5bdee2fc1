# Our own sources in the project's clang-format style: the target "format"
# rewrites them, the test "format" fails when one is not.
find_program(LINKMERE_CLANG_FORMAT NAMES clang-format clang-format-14)
if(NOT LINKMERE_CLANG_FORMAT)
  message(STATUS "clang-format not found: no format target or test")
  return()
endif()

file(GLOB_RECURSE linkmere_formatted_sources CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h
  ${PROJECT_SOURCE_DIR}/tests/*.cpp ${PROJECT_SOURCE_DIR}/tests/*.h
  ${PROJECT_SOURCE_DIR}/bench/*.cpp ${PROJECT_SOURCE_DIR}/bench/*.h
  ${PROJECT_SOURCE_DIR}/fuzz/*.cpp ${PROJECT_SOURCE_DIR}/fuzz/*.h)

add_custom_target(format
  COMMAND ${LINKMERE_CLANG_FORMAT} -i --style=file ${linkmere_formatted_sources}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Formatting the sources with clang-format")

if(LINKMERE_TESTS AND NOT CMAKE_CROSSCOMPILING)
  add_test(NAME format
    COMMAND ${LINKMERE_CLANG_FORMAT} --dry-run --Werror --style=file ${linkmere_formatted_sources}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endif()
