# SANITIZE=ON builds everything with AddressSanitizer (leak checking included)
# and UndefinedBehaviorSanitizer, together with the check of floats converted
# to integers too small for them. Undefined behaviour stops the program, so a
# test that runs into any of it fails.
option(SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(NOT SANITIZE)
  return()
endif()

set(sanitizers address,undefined,float-cast-overflow)
add_compile_options(-fsanitize=${sanitizers} -fno-sanitize-recover=undefined,float-cast-overflow
                    -fno-omit-frame-pointer)
# GCC's flow analysis under the sanitizers warns of "maybe uninitialized"
# members inside the standard library's std::regex; the normal build keeps
# the warning.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-Wno-maybe-uninitialized)
endif()
add_link_options(-fsanitize=${sanitizers})

# CTest sets the sanitizers' options before it lists or runs any test, so a
# plain `ctest` in the build folder checks as scripts/test does. Options given
# in the environment come last and win. Every leak fails a test but those that
# the suppression file names: Qt's and fontconfig's own.
set(sanitizer_environment "${PROJECT_BINARY_DIR}/sanitizer_environment.cmake")
set(suppressions "${PROJECT_SOURCE_DIR}/tests/lsan_suppressions.txt")
file(WRITE "${sanitizer_environment}"
  "set(ENV{ASAN_OPTIONS} \"detect_leaks=1:strict_init_order=1:detect_stack_use_after_return=1:\$ENV{ASAN_OPTIONS}\")\n"
  "set(ENV{UBSAN_OPTIONS} \"print_stacktrace=1:\$ENV{UBSAN_OPTIONS}\")\n"
  "set(ENV{LSAN_OPTIONS} \"suppressions=${suppressions}:print_suppressions=0:\$ENV{LSAN_OPTIONS}\")\n")
set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY TEST_INCLUDE_FILES "${sanitizer_environment}")
