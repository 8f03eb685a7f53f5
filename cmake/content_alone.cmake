# The content packer works on as many threads as the build runs jobs, so nothing else is built beside it, or the build
# would run up to twice as many at once: every target that the packer does not itself need waits for the content. An
# unchanged content takes the packer a second to look over.

# The targets that `target` links or is built from, and theirs, into `found`.
function(hearth_needed_by target found)
  set(needed ${${found}})
  get_target_property(libraries ${target} LINK_LIBRARIES)
  get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
  get_target_property(manual ${target} MANUALLY_ADDED_DEPENDENCIES)
  foreach(dependency IN LISTS libraries interface manual)
    if(TARGET ${dependency} AND NOT dependency IN_LIST needed)
      get_target_property(imported ${dependency} IMPORTED)
      if(NOT imported)
        list(APPEND needed ${dependency})
        hearth_needed_by(${dependency} needed)
      endif()
    endif()
  endforeach()
  set(${found} ${needed} PARENT_SCOPE)
endfunction()

set(content_needs hearth_pch)
hearth_needed_by(hearth-pack content_needs)
set(all_targets)
foreach(folder IN ITEMS . src tools tests)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  list(APPEND all_targets ${targets})
endforeach()
foreach(target IN LISTS all_targets)
  if(NOT target STREQUAL "content" AND NOT target STREQUAL "hearth-pack" AND NOT target IN_LIST content_needs)
    add_dependencies(${target} content)
  endif()
endforeach()
