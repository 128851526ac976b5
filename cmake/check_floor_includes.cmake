# Run at build time, before any target compiles (see check_floor_includes() in
# floors.cmake): reads every `#include "..."` and `#include <...>` of each
# target's files and fails on one that
#   - climbs out of its folder with ".." or names an absolute path, which
#     would pass by the floors' include folders, or
#   - names a header of the project (a path in one of the source root's
#     folders, or one beside the including file) on a floor that is not on the
#     target's include path, unless it lies beside the including file on that
#     file's own floor.
# A target's files are its sources and, for a floor's library, every .cpp and
# .h in its floor folder; the project's headers that they include from their
# own floor are read in turn. Includes of other headers (the standard
# library's, Qt's, even when quoted) are left to the compiler.
#
#   cmake -DCHECK=<build>/floors/includes -P check_floor_includes.cmake
# reads includes.cmake (source_dir, floors_dir, floors, targets and, for each
# target, floor_<target>, files_<target>, include_dirs_<target>), touches
# includes.checked when every include passes and writes includes.d, the files
# and folders it read, for the build tool.
cmake_minimum_required(VERSION 3.25)
include("${CHECK}.cmake")

# The floor folders, each with its target.
set(floor_folders "")
foreach(pair IN LISTS floors)
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 folder)
  list(GET pair 1 floor_target)
  list(APPEND floor_folders "${folder}")
  set("floor_target_${folder}" "${floor_target}")
endforeach()

# The floor folder that holds path (absolute), the deepest one if nested; ""
# for none. The regular expression lists a folder before those that hold it.
set(floor_pattern "${floor_folders}")
list(SORT floor_pattern ORDER DESCENDING)
list(TRANSFORM floor_pattern REPLACE "([][+.*?()^$|\\])" "\\\\\\1")
list(JOIN floor_pattern "|" floor_pattern)
string(LENGTH "${source_dir}/" root_length)
function(floor_of path out)
  string(FIND "${path}" "${source_dir}/" at)
  set(found "")
  if(at EQUAL 0)
    string(SUBSTRING "${path}" ${root_length} -1 path)
    if(path MATCHES "^(${floor_pattern})/")
      set(found "${CMAKE_MATCH_1}")
    endif()
  endif()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

function(describe_floor folder out)
  if(folder)
    set(${out} "floor ${folder} (target ${floor_target_${folder}})" PARENT_SCOPE)
  else()
    set(${out} "no floor" PARENT_SCOPE)
  endif()
endfunction()

# Checks one target's files; adds the number of faults to `faults` and the
# files and folders read to `read`.
function(check_target target)
  set(floor "${floor_${target}}")
  set(files "${files_${target}}")

  # What the target may include: the floors that its include path holds, in
  # the floors' include folders.
  set(allowed "")
  foreach(folder IN LISTS floor_folders)
    foreach(dir IN LISTS include_dirs_${target})
      string(FIND "${dir}" "${floors_dir}/" at)
      if(at EQUAL 0 AND EXISTS "${dir}/${folder}")
        list(APPEND allowed "${folder}")
        break()
      endif()
    endforeach()
  endforeach()
  list(SORT allowed)
  list(JOIN allowed ", " allowed_text)
  if(floor)
    set(subject "floor ${floor} (target ${target})")
    set(may "${floor} may include only: ${allowed_text}")
  else()
    set(subject "target ${target}")
    set(may "${target} may include only: ${allowed_text}")
  endif()

  # Every .cpp and .h in the floor folder, but those of a floor inside it. The
  # build tool also watches the folders, so that the check runs again when a
  # file is added to one.
  set(folders "")
  if(floor)
    file(GLOB_RECURSE entries LIST_DIRECTORIES true "${source_dir}/${floor}/*")
    list(APPEND folders "${source_dir}/${floor}")
    foreach(entry IN LISTS entries)
      floor_of("${entry}/" entry_floor)
      if(NOT entry_floor STREQUAL floor)
        continue()
      elseif(IS_DIRECTORY "${entry}")
        list(APPEND folders "${entry}")
      elseif(entry MATCHES "\\.(cpp|h)$")
        list(APPEND files "${entry}")
      endif()
    endforeach()
  endif()

  set(queue ${files})
  set(done "")
  set(target_faults 0)
  while(queue)
    list(POP_FRONT queue file)
    if(NOT EXISTS "${file}" OR file IN_LIST done)
      continue()
    endif()
    list(APPEND done "${file}")
    file(RELATIVE_PATH shown "${source_dir}" "${file}")
    cmake_path(GET file PARENT_PATH file_dir)
    floor_of("${file}" file_floor)

    # Each include directive with the newline before it, so that it starts a
    # line. Its line number counts the newlines up to it, from the directive
    # before it on (the text before that is cut off).
    file(READ "${file}" text)
    string(PREPEND text "\n")
    string(REGEX MATCHALL "\n[ \t]*#[ \t]*include[ \t]*[<\"][^<>\"\n]*[>\"]" directives "${text}")
    set(line 0)
    foreach(directive IN LISTS directives)
      string(FIND "${text}" "${directive}" position)
      string(SUBSTRING "${text}" 0 ${position} before)
      string(REGEX REPLACE "[^\n]" "" newlines "${before}")
      string(LENGTH "${newlines}" newlines)
      math(EXPR line "${line} + ${newlines} + 1")
      string(LENGTH "${directive}" length)
      math(EXPR position "${position} + ${length}")
      string(SUBSTRING "${text}" ${position} -1 text)
      string(REGEX MATCH "([<\"])([^<>\"]*)[>\"]" written "${directive}")
      set(quoted "${CMAKE_MATCH_1}")
      set(path "${CMAKE_MATCH_2}")
      set(where "${shown}:${line}: error: ${subject} includes ${written}")
      if(DEFINED "via_${file}")
        string(APPEND where " (reached through ${via_${file}})")
      endif()

      if(path MATCHES "^/" OR "/${path}/" MATCHES "/\\.\\./")
        set(how "a path through \"..\"")
        if(path MATCHES "^/")
          set(how "an absolute path")
        endif()
        cmake_path(ABSOLUTE_PATH path BASE_DIRECTORY "${file_dir}" NORMALIZE OUTPUT_VARIABLE reached)
        floor_of("${reached}" reached_floor)
        describe_floor("${reached_floor}" reached_text)
        message(NOTICE "${where}, ${how} that passes by the floors' include folders to "
                       "${reached_text}; ${may}, each header by its path from the source root.")
        math(EXPR target_faults "${target_faults} + 1")
        continue()
      endif()

      # The compiler looks for a quoted include beside the including file
      # first, then in the include path, where the project's headers go by
      # their path from the source root.
      cmake_path(ABSOLUTE_PATH path BASE_DIRECTORY "${file_dir}" NORMALIZE OUTPUT_VARIABLE reached)
      set(beside FALSE)
      if(quoted STREQUAL "\"" AND EXISTS "${reached}" AND NOT IS_DIRECTORY "${reached}")
        set(beside TRUE)
      else()
        string(REGEX REPLACE "/.*" "" top "${path}")
        if(top STREQUAL path OR NOT IS_DIRECTORY "${source_dir}/${top}")
          continue()  # not one of the project's headers
        endif()
        cmake_path(ABSOLUTE_PATH path BASE_DIRECTORY "${source_dir}" NORMALIZE OUTPUT_VARIABLE reached)
      endif()
      floor_of("${reached}" reached_floor)
      if(reached_floor STREQUAL file_floor AND (beside OR reached_floor IN_LIST allowed))
        # A header of the file's own floor: read in turn, for this target.
        if(NOT reached IN_LIST done AND NOT reached IN_LIST queue)
          set("via_${reached}" "${shown}:${line}")
          list(APPEND queue "${reached}")
        endif()
      elseif(NOT reached_floor OR NOT reached_floor IN_LIST allowed)
        describe_floor("${reached_floor}" reached_text)
        message(NOTICE "${where}, a header of ${reached_text}; ${may}.")
        math(EXPR target_faults "${target_faults} + 1")
      endif()
    endforeach()
  endwhile()

  math(EXPR faults "${faults} + ${target_faults}")
  set(faults ${faults} PARENT_SCOPE)
  set(read ${read} ${done} ${folders} PARENT_SCOPE)
endfunction()

set(faults 0)
set(read "")
foreach(target IN LISTS targets)
  check_target(${target})
endforeach()

list(REMOVE_DUPLICATES read)
list(TRANSFORM read REPLACE " " "\\\\ ")
list(JOIN read " \\\n  " depends)
file(WRITE "${CHECK}.d" "${CHECK}.checked: \\\n  ${depends}\n")
if(faults GREATER 0)
  file(REMOVE "${CHECK}.checked")
  message(NOTICE "${faults} include(s) above break the floors. A floor includes only its own "
                 "headers and those of the floors below it, and a test, benchmark or program those "
                 "of the floors it links, each by its path from the source root (README, Layout).")
  message(FATAL_ERROR "The floors' include check failed.")
endif()
file(TOUCH "${CHECK}.checked")
