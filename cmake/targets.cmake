# Declares a library or a program from the source files under some folders, so that adding a file touches no list.

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/pch.cpp CONTENT "")
add_library(hearth_pch OBJECT ${PROJECT_BINARY_DIR}/pch.cpp)
target_precompile_headers(hearth_pch PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch.h)

function(hearth_add_sources target)
  cmake_parse_arguments(ARG "" "EXCEPT" "FOLDERS;USES" ${ARGN})
  list(TRANSFORM ARG_FOLDERS APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ARG_FOLDERS})
  if(ARG_EXCEPT)
    list(FILTER sources EXCLUDE REGEX ${ARG_EXCEPT})
  endif()
  target_sources(${target} PRIVATE ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${ARG_USES})
  target_precompile_headers(${target} REUSE_FROM hearth_pch)
endfunction()

# hearth_library(NAME FOLDERS folder... [EXCEPT regex] [USES library...])
# A library's sources compile eight to a translation unit, in the order of their paths, so mostly a folder's together:
# under the sanitizers each unit pays a fixed price for the precompiled header and for the inline code of the headers
# that it instruments, which outweighs most of the small sources. Helpers local to a source therefore need names that
# differ from those of its neighbours.
function(hearth_library name)
  add_library(${name} STATIC)
  hearth_add_sources(${name} ${ARGN})
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
endfunction()

# hearth_program(NAME FOLDERS folder... [EXCEPT regex] [USES library...])
function(hearth_program name)
  add_executable(${name})
  hearth_add_sources(${name} ${ARGN})
  if(HEARTH_SANITIZE)
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/sanitizer_options.cpp)
  endif()
endfunction()
