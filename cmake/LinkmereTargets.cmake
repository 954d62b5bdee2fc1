# Helpers shared by every target of the project.

if(WIN32)
  set(LINKMERE_OS windows)
else()
  set(LINKMERE_OS linux)
endif()

# Our own code's warnings, errors with LINKMERE_WERROR (never in Qt's or
# GoogleTest's headers, which are included as system headers). A packager's
# build with another compiler still builds.
function(linkmere_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 $<$<BOOL:${LINKMERE_WERROR}>:/WX>)
  else()
    set(warnings -Wall -Wextra -Wpedantic -Wshadow
      -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual
      -Wconversion -Wsign-conversion -Wnull-dereference -Wformat=2
      $<$<BOOL:${LINKMERE_WERROR}>:-Werror>)
    # C++ only: a Windows target's resource script goes to windres.
    target_compile_options(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:${warnings}>")
  endif()
endfunction()

# The sources of one folder: every *.cpp, where a file named *_linux.cpp or
# *_windows.cpp is taken only on that system.
function(linkmere_sources out dir)
  file(GLOB found CONFIGURE_DEPENDS "${dir}/*.cpp")
  foreach(os linux windows)
    if(NOT os STREQUAL LINKMERE_OS)
      list(FILTER found EXCLUDE REGEX "_${os}\\.cpp$")
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()
