# How targets are declared: each picks up the sources of its folders and shares one precompiled header.

set(TAMBREL_PRECOMPILED_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <optional>
    <set> <span> <string> <string_view> <unordered_map> <unordered_set> <utility> <variant> <vector>
    <boost/describe.hpp> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(precompiled PRIVATE ${TAMBREL_PRECOMPILED_HEADERS})

# tambrel_sources(<variable> <folder>... [EXCLUDE <regex>]): the source files below the folders.
function(tambrel_sources variable)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" EXCLUDE "")
  list(TRANSFORM arg_UNPARSED_ARGUMENTS APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${arg_UNPARSED_ARGUMENTS})
  if(arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
  endif()
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# tambrel_library(<name> SOURCES <file>... [USES <target>...] [PACKAGES <pkg-config module>...])
# Every object file reaches the program, because components register themselves and nothing else need refer to them.
function(tambrel_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES;PACKAGES")
  if(arg_PACKAGES)
    foreach(package IN LISTS arg_PACKAGES)
      string(MAKE_C_IDENTIFIER ${package} id)
      if(NOT TARGET PkgConfig::${id})
        pkg_check_modules(${id} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${package})
      endif()
      list(APPEND packages PkgConfig::${id})
    endforeach()
  endif()
  add_library(${name}_objects OBJECT ${arg_SOURCES} ${PROJECT_BINARY_DIR}/precompiled.cpp)
  target_precompile_headers(${name}_objects REUSE_FROM precompiled)
  target_link_libraries(${name}_objects PRIVATE ${arg_USES} ${packages})

  add_library(${name} INTERFACE)
  add_dependencies(${name} ${name}_objects)
  list(TRANSFORM packages REPLACE "(.+)" "$<LINK_ONLY:\\1>")
  target_link_libraries(${name} INTERFACE $<TARGET_OBJECTS:${name}_objects> ${arg_USES} ${packages})
endfunction()

# tambrel_program(<name> SOURCES <file>... USES <target>...)
function(tambrel_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
  add_executable(${name} ${arg_SOURCES})
  target_precompile_headers(${name} REUSE_FROM precompiled)
  target_link_libraries(${name} PRIVATE ${arg_USES})
  set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${TAMBREL_HOT_FUNCTIONS})
endfunction()
