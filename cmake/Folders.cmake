set(TIZARO_COMMON_HEADERS
    <algorithm> <array> <filesystem> <functional> <map> <memory> <optional> <ranges> <set> <span> <string> <vector>)

# tizaro_library(<folder> [USES <folder>...] [LINKS <system library>...])
#
# One static library from every source below the current folder except main.cpp. Its headers are reachable only
# through a link that the target exports, so including a folder that is not among USES (or below them) does not compile.
function(tizaro_library folder)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "USES;LINKS")
  set(exported ${CMAKE_BINARY_DIR}/include/${folder})
  file(MAKE_DIRECTORY ${exported})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${exported}/${folder} SYMBOLIC)

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    add_library(${folder} INTERFACE)
    target_include_directories(${folder} INTERFACE ${exported})
    target_link_libraries(${folder} INTERFACE ${ARG_USES})
    return()
  endif()
  add_library(${folder} STATIC ${sources})
  target_include_directories(${folder} PUBLIC ${exported})
  target_link_libraries(${folder} PUBLIC ${ARG_USES} PRIVATE ${ARG_LINKS})
  if(folder STREQUAL "platform")
    target_precompile_headers(platform PRIVATE ${TIZARO_COMMON_HEADERS})
  else()
    target_precompile_headers(${folder} REUSE_FROM platform)
  endif()
endfunction()
