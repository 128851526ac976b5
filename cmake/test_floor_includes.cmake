# Run by the test `floor_includes`: builds the small tree in floors_fixture/
# with floors.cmake, then adds one include that breaks its floors at a time,
# each of a kind that the include path alone lets through, and expects the
# build to fail with the check's message for it; once they are taken out, the
# build passes again.
#   cmake -DWORK=<folder> -DGENERATOR=<generator> -DMAKE_PROGRAM=<program>
#         -DCXX_COMPILER=<compiler> -P test_floor_includes.cmake
# A failed run keeps its tree and the build's output in <folder>/failed-<time>
# and names it.
cmake_minimum_required(VERSION 3.25)
set(run "${WORK}/run")
set(source "${run}/source")
set(build "${run}/build")
file(REMOVE_RECURSE "${run}")
file(COPY "${CMAKE_CURRENT_LIST_DIR}/floors_fixture/" DESTINATION "${source}")

function(fail text)
  string(TIMESTAMP now "%Y%m%d-%H%M%S")
  file(RENAME "${run}" "${WORK}/failed-${now}")
  message(FATAL_ERROR "${text}\n(tree and build output kept in ${WORK}/failed-${now})")
endfunction()

function(build expect_success log)
  execute_process(COMMAND ${CMAKE_COMMAND} --build "${build}" RESULT_VARIABLE result
                  OUTPUT_VARIABLE output ERROR_VARIABLE output)
  file(WRITE "${run}/${log}.log" "${output}")
  if(expect_success AND NOT result EQUAL 0)
    fail("the build (${log}) failed:\n${output}")
  elseif(NOT expect_success AND result EQUAL 0)
    fail("the build (${log}) passed:\n${output}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

# Writes text to file until both are newer than every stamp of the last
# check, as the build tool compares them: the file system's clock may not have
# moved on since that check wrote its stamp.
function(write_newer file text)
  set(newest 0)
  file(GLOB stamps "${build}/floors/*.checked")
  foreach(stamp IN LISTS stamps)
    file(TIMESTAMP "${stamp}" time "%s%f")
    if(time GREATER newest)
      set(newest ${time})
    endif()
  endforeach()
  cmake_path(GET file PARENT_PATH folder)
  while(TRUE)
    file(REMOVE "${file}")
    file(WRITE "${file}" "${text}")
    file(TIMESTAMP "${file}" file_time "%s%f")
    file(TIMESTAMP "${folder}" folder_time "%s%f")
    if(file_time GREATER newest AND folder_time GREATER newest)
      break()
    endif()
  endwhile()
endfunction()

# Adds the line to file (made if missing), builds, expects the messages, and
# takes the line out again.
function(expect_refused file line)
  set(path "${source}/${file}")
  set(before "")
  set(existed FALSE)
  if(EXISTS "${path}")
    file(READ "${path}" before)
    set(existed TRUE)
  endif()
  write_newer("${path}" "${before}${line}\n")
  string(MAKE_C_IDENTIFIER "${file}" log)
  build(FALSE "${log}")
  foreach(expected IN LISTS ARGN)
    string(FIND "${output}" "${expected}" at)
    if(at EQUAL -1)
      fail("the build's output for ${line} in ${file} lacks\n  ${expected}\n${output}")
    endif()
  endforeach()
  if(existed)
    write_newer("${path}" "${before}")
  else()
    file(REMOVE "${path}")
  endif()
endfunction()

execute_process(COMMAND ${CMAKE_COMMAND} -S "${source}" -B "${build}" -G "${GENERATOR}"
                        -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
                        -DFLOORS_CMAKE=${CMAKE_CURRENT_LIST_DIR}/floors.cmake
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(WRITE "${run}/configure.log" "${output}")
if(NOT result EQUAL 0)
  fail("the fixture did not configure:\n${output}")
endif()
build(TRUE first)

# A header that no source compiles, added after the first build.
expect_refused(low/colours.h "#include \"high/high.h\""
  "low/colours.h:1: error: floor low (target low) includes \"high/high.h\", a header of floor high (target high); low may include only: low."
  "break the floors. A floor includes only its own headers and those of the floors below it")
# The compiler finds it beside the including file, past the include folders.
expect_refused(low/low.cpp "#include \"../high/high.h\""
  "low/low.cpp:6: error: floor low (target low) includes \"../high/high.h\", a path through \"..\" that passes by the floors' include folders to floor high (target high); low may include only: low, each header by its path from the source root.")
# Floors side by side.
expect_refused(high/high.cpp "#include <beside/beside.h>"
  "high/high.cpp:6: error: floor high (target high) includes <beside/beside.h>, a header of floor beside (target beside); high may include only: high, low.")
# A header of the program's own, which none of its sources names but includes.
expect_refused(app/helper.h "#include \"beside/beside.h\""
  "app/helper.h:3: error: target app includes \"beside/beside.h\" (reached through app/main.cpp:1), a header of floor beside (target beside); app may include only: high, low.")

build(TRUE last)
file(REMOVE_RECURSE "${run}")
