# Run by the test `format` from the source folder: clang-format --dry-run
# -Werror over the C++ sources that git tracks, or, outside a git checkout,
# over those of the project's folders. Any file that clang-format would change
# fails the test and is named in its output.
#   cmake -DCLANG_FORMAT=<program> [-DGIT=<program>] -P check_format.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT CLANG_FORMAT)
  message(FATAL_ERROR "clang-format not found; scripts/setup installs it")
endif()

set(files "")
if(GIT)
  execute_process(COMMAND ${GIT} ls-files -- "*.cpp" "*.h"
                  RESULT_VARIABLE git_result OUTPUT_VARIABLE tracked ERROR_QUIET
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(git_result EQUAL 0)
    string(REPLACE "\n" ";" tracked "${tracked}")
    foreach(file IN LISTS tracked)
      # A file deleted but not yet committed is still tracked.
      if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${file}")
        list(APPEND files "${file}")
      endif()
    endforeach()
  endif()
endif()
if(NOT files)
  file(GLOB_RECURSE files RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}"
       catalogue/*.cpp catalogue/*.h ui/*.cpp ui/*.h tests/*.cpp tests/*.h bench/*.cpp bench/*.h)
endif()
if(NOT files)
  message(FATAL_ERROR "no C++ sources found in ${CMAKE_CURRENT_SOURCE_DIR}")
endif()

list(LENGTH files count)
execute_process(COMMAND ${CLANG_FORMAT} --dry-run -Werror ${files} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${count} files checked; those above do not follow .clang-format (clang-format -i mends them)")
endif()
message(STATUS "${count} files follow .clang-format")
