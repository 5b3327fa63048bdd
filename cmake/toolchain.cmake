if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "Dunmarrow needs clang 19 or later: g++ 12 destroys temporaries inside co_await twice.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

set(CMAKE_CXX_FLAGS_DEV "-O0 -gline-tables-only")
# A release build leaves out the libraries' assertions: the project's own checks are exceptions and tests, which every
# preset keeps, and the dev and sanitize builds keep the libraries' too.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_SANITIZE "-O1 -gline-tables-only")

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers
                    "SHELL:-Xclang -fno-pch-timestamp" -ffp-contract=off)
add_compile_definitions(GLM_FORCE_CTOR_INIT)
add_link_options(-fuse-ld=lld-19 -Wl,--as-needed)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_DEPEND=1 ${CCACHE})
endif()

# The lower floors and the tools change rarely and do the heavy work, so every preset optimises them.
function(dm_optimise target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:Dev>:-O2> $<$<CONFIG:Sanitize>:-O1>)
endfunction()

# Sets `out` to the sources below the given folders; a new file needs no edit of the build.
function(dm_sources out)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
  set(${out} ${found} PARENT_SCOPE)
endfunction()

if(CMAKE_BUILD_TYPE STREQUAL "Sanitize")
  add_compile_options(-fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
