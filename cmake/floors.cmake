# Each floor's headers are reached through an include folder of its own in
# the build tree, which holds that floor's source folder alone (as a symbolic
# link). A target sees its own folder and, through the targets it links, those
# of the floors below it: an include of a floor above fails to compile rather
# than waiting for the link.
#
#   floor_include_folder(ui_widgets ui/widgets)   # "ui/widgets/..." for it and
#                                                 # for whatever links it
#   floor_include_folder(tests_ui tests PRIVATE)  # for the target alone
function(floor_include_folder target folder)
  set(scope PUBLIC)
  if(ARGC GREATER 2)
    set(scope ${ARGV2})
  endif()
  set(root "${PROJECT_BINARY_DIR}/floors/${target}")
  cmake_path(GET folder PARENT_PATH parent)
  file(MAKE_DIRECTORY "${root}/${parent}")
  file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${root}/${folder}" SYMBOLIC)
  target_include_directories(${target} ${scope} "$<BUILD_INTERFACE:${root}>")
endfunction()
