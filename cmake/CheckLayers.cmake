# Run as a test (cmake -DSOURCE_DIR=... -P CheckLayers.cmake): the core has
# no Qt include, the shared folder includes nothing from the layers above
# it, only the page writers write the pages' list markup, and Windows is
# called through its wide functions.
set(failures "")

# Every include line of the sources in `dirs` (folders of src/) that matches `pattern` is a failure.
function(forbid_includes dirs pattern what)
  foreach(dir ${dirs})
    file(GLOB_RECURSE sources "${SOURCE_DIR}/src/${dir}/*.h" "${SOURCE_DIR}/src/${dir}/*.cpp")
    foreach(source ${sources})
      file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*${pattern}")
      if(includes)
        list(APPEND failures "${source} includes ${what}: ${includes}")
      endif()
    endforeach()
  endforeach()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

forbid_includes("shared;sources;sections;formats;settings;app;cli" "[<\"](Q[A-Za-z]|qt)" "Qt")
# The shared types and helpers stand below every other layer.
forbid_includes("shared" "\"(platform|sources|sections|formats|settings|app|cli|window|winwindow)/" "from a higher layer")

file(GLOB_RECURSE all_sources "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp")
foreach(source ${all_sources})
  # The classic page and the page for today's browsers.
  if(source MATCHES "/formats/(PageWriter|WebPageWriter)\\.cpp$")
    continue()
  endif()
  file(STRINGS "${source}" markup REGEX "<([Ll][Ii]|[Uu][Ll]|[Hh]3|details|summary)[ >]")
  if(markup)
    list(APPEND failures "${source} writes the page's markup: ${markup}")
  endif()
endforeach()

# Windows is called through its wide ("W") functions only, so that no name is
# lost to the ANSI code page: no call of a name ending in a lower-case letter
# or a digit and "A" (CreateFileA, Process32FirstA), and the Windows programs
# take their arguments in UTF-16 (wmain, wWinMain).
foreach(source ${all_sources})
  file(STRINGS "${source}" ansi_calls REGEX "[a-z0-9]A[ \t]*\\(")
  if(ansi_calls)
    list(APPEND failures "${source} calls an ANSI function: ${ansi_calls}")
  endif()
endforeach()

file(GLOB programs "${SOURCE_DIR}/src/*_windows.cpp")
foreach(program ${programs})
  file(STRINGS "${program}" narrow_entries REGEX "(^|[^A-Za-z0-9_])(main|WinMain)[ \t]*\\(")
  if(narrow_entries)
    list(APPEND failures "${program} has a narrow entry point: ${narrow_entries}")
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "${text}")
endif()
message(STATUS "The core has no Qt include; src/shared includes no other layer; only the two page writers write list and folder markup; "
  "no ANSI call; the Windows programs start at wmain and wWinMain.")
