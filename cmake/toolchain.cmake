# Compiler, linker and cache settings that hold for every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# No fused multiply-add: the rules of a run depend on 32-bit float results being the same everywhere.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off -pthread)
# Clang reports a deprecated call inside this standard library's own stable sort.
add_compile_options(-Wno-deprecated-declarations)
add_link_options(-pthread LINKER:--as-needed)
# Code at the same place within a large page in the file as in memory, so that the kernel can map it large.
add_link_options(LINKER:-z,max-page-size=0x200000)
# The release is linked by lld, which puts first the functions that hot-functions.txt names, those that a race's frames
# run, most often met first (scripts/list-hot-functions makes the list). A frame's code then shares cache lines and
# lies in the first large page of the code, which begins on a large page's edge. Other builds link faster with mold.
set(TAMBREL_HOT_FUNCTIONS ${CMAKE_CURRENT_LIST_DIR}/hot-functions.txt)
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  add_link_options(-fuse-ld=lld LINKER:--symbol-ordering-file=${TAMBREL_HOT_FUNCTIONS} LINKER:--no-warn-symbol-ordering
                   LINKER:-z,separate-code)
else()
  add_link_options(-fuse-ld=mold)
endif()
include_directories(${PROJECT_SOURCE_DIR}/src)
add_compile_definitions(GLM_FORCE_CTOR_INIT FMT_SHARED)

if(TAMBREL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

# Coverage for the fuzz targets to steer by, in all code that they reach. Only their own build wants it.
if(TAMBREL_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Without these, nothing that uses the precompiled header would be cached.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
                                  ${CCACHE})
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

find_package(PkgConfig REQUIRED)
