# Each floor's headers are reached through an include folder of its own in
# the build tree, which holds that floor's source folder alone (as a symbolic
# link). A target sees its own folder and, through the targets it links, those
# of the floors below it: an include of a floor above fails to compile rather
# than waiting for the link.
#
#   floor_include_folder(ui_widgets ui/widgets)   # "ui/widgets/..." for it and
#                                                 # for whatever links it
#   floor_include_folder(tests_ui tests PRIVATE)  # for the target alone
#
# The folder is the target's floor for check_floor_includes() below.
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
  set_property(GLOBAL APPEND PROPERTY floor_folders "${folder}=${target}")
  set_property(TARGET ${target} PROPERTY floor_folder "${folder}")
endfunction()

# The include path alone lets two includes through: one that climbs out of its
# folder ("../widgets/design_colours.h": the compiler looks in the including
# file's own folder first), and any include in a header that no source of its
# floor compiles. So before any target compiles, cmake/check_floor_includes.cmake
# reads the includes of every target's sources, of every file in a floor's
# folder (header-only ones too; it runs again once a file is added there) and
# of the headers of their own floor that they include, and fails the build,
# naming file and line, on an include through ".." or an absolute path, or of
# a floor that is not on the including target's include path.
#
# Called once, after every target is defined: it checks every target that
# compiles. One run reads every file: it takes a fraction of a second, where a
# process for each target would take seconds.
function(check_floor_includes)
  get_property(floors GLOBAL PROPERTY floor_folders)
  floor_compiled_targets(targets "${PROJECT_SOURCE_DIR}")
  string(CONCAT settings
         "set(source_dir \"${PROJECT_SOURCE_DIR}\")\nset(floors_dir \"${PROJECT_BINARY_DIR}/floors\")\n"
         "set(floors \"${floors}\")\nset(targets \"${targets}\")\n")
  foreach(target IN LISTS targets)
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    set(files "")
    foreach(source IN LISTS sources)
      if(source MATCHES "\\.(cpp|h)$")  # not $<TARGET_OBJECTS:...>
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${source_dir}")
        list(APPEND files "${source}")
      endif()
    endforeach()
    get_target_property(floor ${target} floor_folder)
    if(NOT floor)
      set(floor "")
    endif()
    string(APPEND settings
           "set(floor_${target} \"${floor}\")\nset(files_${target} \"${files}\")\n"
           "set(include_dirs_${target} \"$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>\")\n")
  endforeach()
  set(check "${PROJECT_BINARY_DIR}/floors/includes")
  file(GENERATE OUTPUT "${check}.cmake" CONTENT "${settings}")
  set(script "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/check_floor_includes.cmake")
  add_custom_command(OUTPUT "${check}.checked"
                     COMMAND ${CMAKE_COMMAND} -DCHECK=${check} -P ${script}
                     DEPENDS "${script}" "${check}.cmake"
                     DEPFILE "${check}.d"
                     COMMENT "Checking the includes against the floors"
                     VERBATIM)
  add_custom_target(floor_includes DEPENDS "${check}.checked")
  foreach(target IN LISTS targets)
    add_dependencies(${target} floor_includes)
  endforeach()
endfunction()

# The libraries and executables defined in folder and the folders below it.
function(floor_compiled_targets out folder)
  set(found "")
  get_property(targets DIRECTORY "${folder}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      list(APPEND found ${target})
    endif()
  endforeach()
  get_property(subfolders DIRECTORY "${folder}" PROPERTY SUBDIRECTORIES)
  foreach(subfolder IN LISTS subfolders)
    floor_compiled_targets(below "${subfolder}")
    list(APPEND found ${below})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()
