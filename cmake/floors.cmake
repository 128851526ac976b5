# Each floor's headers are reached through an include folder of its own in
# the build tree, which holds that floor's source folder alone (as a symbolic
# link). A target sees its own folder and, through the targets it links, those
# of the floors below it: an include of a floor above fails to compile rather
# than waiting for the link.
#
#   floor_include_folder(ui_widgets ui/widgets)         # "ui/widgets/..." for it
#                                                       # and whatever links it
#   floor_include_folder(test_headers tests INTERFACE)  # for whatever links it
#
# A library's headers (every .h in its folder and the folders below, those
# added later too) are its header set, named through that include folder: the
# set's base folder goes on the include path, so it must be this one and not
# the source root. A build with the tests (BUILD_TESTING) compiles each header
# alone against the floor's include path, so that a header that includes a
# floor above it, even one that no source includes, or that leans on an
# include it lacks, fails the build. The tests' shared headers (INTERFACE) have
# no set: each needs GoogleTest, Qt or the floor of the tests that include it,
# and compiles with those tests.
function(floor_include_folder target folder)
  set(scope PUBLIC)
  if(ARGC GREATER 2)
    set(scope ${ARGV2})
  endif()
  set(root "${PROJECT_BINARY_DIR}/floors/${target}")
  cmake_path(GET folder PARENT_PATH parent)
  file(MAKE_DIRECTORY "${root}/${parent}")
  file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${root}/${folder}" SYMBOLIC)
  if(scope STREQUAL "PUBLIC")
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS "${root}/${folder}/*.h")
    target_sources(${target} PUBLIC FILE_SET HEADERS BASE_DIRS "${root}" FILES ${headers})
  else()
    target_include_directories(${target} ${scope} "$<BUILD_INTERFACE:${root}>")
  endif()
endfunction()

# CMake makes a target that compiles each header of a header set alone for
# every library with such a set, and one that gathers them all; it leaves them
# out of the normal build, so floor_headers puts them in.
if(BUILD_TESTING)
  set(CMAKE_VERIFY_INTERFACE_HEADER_SETS ON)
  add_custom_target(floor_headers ALL)
  add_dependencies(floor_headers all_verify_interface_header_sets)
endif()
