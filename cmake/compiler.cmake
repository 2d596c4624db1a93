# Language, warnings and sanitizers, for every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

add_compile_options(-Wall -Wextra -Wshadow -Wimplicit-fallthrough -Wno-missing-field-initializers
                    -Werror -fno-rtti -ffunction-sections -fdata-sections)
add_link_options(-fuse-ld=lld -Wl,--gc-sections)

# The release build optimises across files, so that a small function of one file or library can
# be inlined into another. The linker keeps what it made of each file, and a relink after a small
# change redoes only what the change touched. Where the tools for it are missing, the build goes
# without.
if(CMAKE_INTERPROCEDURAL_OPTIMIZATION)
  include(CheckIPOSupported)
  check_ipo_supported(RESULT crossFileOptimisation LANGUAGES CXX)
  if(NOT crossFileOptimisation)
    message(STATUS "Building without optimising across files: the tools for it are missing")
    set(CMAKE_INTERPROCEDURAL_OPTIMIZATION OFF)
  endif()
endif()
if(CMAKE_INTERPROCEDURAL_OPTIMIZATION)
  add_link_options(-Wl,--thinlto-cache-dir=${PROJECT_BINARY_DIR}/thinlto-cache
                   -Wl,--thinlto-cache-policy=cache_size_bytes=1g)
endif()

option(VALDRUNE_FUZZING "Build the fuzz targets for libFuzzer, with coverage everywhere" OFF)
if(VALDRUNE_FUZZING)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

set(VALDRUNE_SANITIZERS "" CACHE STRING "What to pass to -fsanitize=; any report is fatal")
if(VALDRUNE_SANITIZERS)
  add_compile_options(-fsanitize=${VALDRUNE_SANITIZERS} -fno-sanitize=vptr
                      -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${VALDRUNE_SANITIZERS} -fno-sanitize=vptr)
endif()
