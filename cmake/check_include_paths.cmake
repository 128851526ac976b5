# Run by the test `include_paths` from the source folder: fails on an include
# through ".." or an absolute path in the C++ sources that git sees (tracked or
# not yet added), or, outside a git checkout, in those of the project's
# folders. The compiler finds such a header past the floors' include folders,
# so their floor goes unchecked. The directive counts anywhere on a line: a
# comment, a byte-order mark or blanks do not hide it.
#   cmake [-DGIT=<program>] -P check_include_paths.cmake
cmake_minimum_required(VERSION 3.25)
set(pattern "#[[:blank:]]*include[[:blank:]]*[<\"](/|([^\">]*/)?\\.\\.[/\">])")
set(result 2)
if(GIT)
  execute_process(COMMAND ${GIT} grep --untracked -n -I -E -e "${pattern}" -- "*.cpp" "*.h"
                  RESULT_VARIABLE result OUTPUT_VARIABLE found ERROR_QUIET)
endif()
if(NOT result MATCHES "^[01]$")
  execute_process(COMMAND grep -rn -I -E -e "${pattern}" --include=*.cpp --include=*.h
                          catalogue ui tests bench
                  RESULT_VARIABLE result OUTPUT_VARIABLE found)
endif()
if(result EQUAL 0)
  message(NOTICE "${found}")
  message(FATAL_ERROR "An include names its header by the path from the source root "
                      "(\"ui/widgets/design_colours.h\"), never through \"..\" or an absolute "
                      "path, which pass by the floors' include folders (README, Layout).")
elseif(NOT result EQUAL 1)
  message(FATAL_ERROR "grep failed (${result})")
endif()
message(STATUS "No include goes through \"..\" or an absolute path")
