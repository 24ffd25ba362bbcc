# Fails when a source file includes a header of a higher layer.
#   cmake -DROOT=<source tree> [-DSTAMP=<file>] -P cmake/CheckLayers.cmake
# The layers, lowest first; each may include from itself and those below.
# Included from the project, this file only gives their folders.
set(BIMORA_LAYERS engine storage ui/kit ui/board ui/windows ui/main app)
if(NOT CMAKE_SCRIPT_MODE_FILE)
  return()
endif()
set(LAYERS ${BIMORA_LAYERS})
# The separate include folders of the libraries stop most upward includes
# from compiling, but not one written as a path ("../main/MainWindow.h"),
# and the rules must stay free of Qt whatever their include folders are. So
# every #include "X" and #include <X> of the .h and .cpp files is resolved
# to the layer holding X: by its path from the including file when that
# names a file, otherwise by its file name, which is why a header's name is
# held by one layer only. In engine, any <Q...> header is refused.
#
# With STAMP, the file is touched once the tree passes (the build's step).

if(NOT ROOT)
  message(FATAL_ERROR "CheckLayers: give the tree as -DROOT=<folder>")
endif()
get_filename_component(ROOT "${ROOT}" REALPATH)

set(problems "")
set(layer_names "")  # "engine < storage < ..." for the messages
foreach(layer IN LISTS LAYERS)
  if(layer_names)
    string(APPEND layer_names " < ")
  endif()
  string(APPEND layer_names "${layer}")
endforeach()

# Which layer holds each file, by path and, for the headers, by name: in
# parallel lists, as paths may hold characters a variable's name may not.
list(LENGTH LAYERS layer_count)
math(EXPR last_layer "${layer_count} - 1")
set(paths "")
set(path_layers "")
set(names "")
set(name_layers "")
foreach(index RANGE ${last_layer})
  list(GET LAYERS ${index} layer)
  file(GLOB_RECURSE files LIST_DIRECTORIES false "${ROOT}/${layer}/*.h" "${ROOT}/${layer}/*.cpp")
  foreach(file IN LISTS files)
    list(APPEND paths "${file}")
    list(APPEND path_layers ${index})
    get_filename_component(name "${file}" NAME)
    if(name MATCHES "\\.h$")
      list(FIND names "${name}" known)
      if(known EQUAL -1)
        list(APPEND names "${name}")
        list(APPEND name_layers ${index})
      else()
        list(GET name_layers ${known} other)
        if(NOT other EQUAL index)
          list(GET LAYERS ${other} other_layer)
          list(APPEND problems "${name} is in both ${other_layer} and ${layer}: an include of it names no one layer")
        endif()
      endif()
    endif()
  endforeach()
endforeach()

# The line number of the first line of `file` that reads `line`.
function(line_number file line out)
  file(READ "${file}" text)
  string(FIND "${text}" "${line}" at)
  string(SUBSTRING "${text}" 0 ${at} before)
  string(REGEX MATCHALL "\n" breaks "${before}")
  list(LENGTH breaks count)
  math(EXPR count "${count} + 1")
  set(${out} ${count} PARENT_SCOPE)
endfunction()

set(include_line "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
list(LENGTH paths file_count)
if(file_count EQUAL 0)
  # A mistyped tree would otherwise pass with nothing checked.
  message(FATAL_ERROR "CheckLayers: no .h or .cpp file in the layers' folders under ${ROOT}")
endif()
math(EXPR last_file "${file_count} - 1")
foreach(at RANGE ${last_file})
  list(GET paths ${at} file)
  list(GET path_layers ${at} index)
  list(GET LAYERS ${index} layer)
  get_filename_component(folder "${file}" DIRECTORY)
  file(RELATIVE_PATH shown "${ROOT}" "${file}")
  file(STRINGS "${file}" lines REGEX "${include_line}" ENCODING UTF-8)
  foreach(line IN LISTS lines)
    string(REGEX MATCH "${include_line}" matched "${line}")
    set(quote "${CMAKE_MATCH_1}")
    set(target "${CMAKE_MATCH_2}")
    set(problem "")
    if(quote STREQUAL "<")
      set(closing ">")
    else()
      set(closing "\"")
    endif()
    if(layer STREQUAL "engine" AND quote STREQUAL "<" AND target MATCHES "^Q")
      set(problem "includes the Qt header <${target}>: engine is plain C++")
    else()
      # A quoted name is looked for beside the including file first, as the
      # compiler does; a file outside every layer is no concern of this check.
      set(reached -1)
      get_filename_component(beside "${target}" ABSOLUTE BASE_DIR "${folder}")
      if(quote STREQUAL "\"" AND EXISTS "${beside}" AND NOT IS_DIRECTORY "${beside}")
        list(FIND paths "${beside}" found)
        if(NOT found EQUAL -1)
          list(GET path_layers ${found} reached)
        endif()
      else()
        get_filename_component(name "${target}" NAME)
        list(FIND names "${name}" found)
        if(NOT found EQUAL -1)
          list(GET name_layers ${found} reached)
        endif()
      endif()
      if(reached GREATER index)
        list(GET LAYERS ${reached} reached_layer)
        set(problem "includes ${quote}${target}${closing} from ${reached_layer}, above ${layer}")
      endif()
    endif()
    if(problem)
      line_number("${file}" "${line}" number)
      list(APPEND problems "${shown}:${number}: ${problem}")
    endif()
  endforeach()
endforeach()

if(problems)
  list(JOIN problems "\n  " listed)
  message(FATAL_ERROR "A layer includes from above it; each may include only from itself and those below "
                      "(lowest first: ${layer_names}):\n  ${listed}\n")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
