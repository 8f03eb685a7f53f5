# The compiler and the flags that every target shares.
option(HEARTH_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
option(HEARTH_FUZZ "Build the libFuzzer programs" OFF)

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "Hearth Journal needs clang 19 or later (g++ 12 destroys temporaries in co_await expressions "
                      "twice). Use scripts/build.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
# Thin archives: a changed source does not copy a whole layer's objects again.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")

add_compile_definitions(_GLIBCXX_ASSERTIONS FMT_SHARED)
add_compile_options(
  -g1 -pthread "SHELL:-Xclang -fno-pch-timestamp"
  -ffp-contract=off  # Prices are single-precision formulas, and a fused step would change them.
  -Wall -Wextra -Werror
  -Wno-missing-field-initializers
  -Wno-deprecated-declarations)  # libstdc++ 12's own std::stable_sort trips it.
add_link_options(-pthread -fuse-ld=mold)

if(HEARTH_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -rdynamic)
endif()
