# One static library per folder of src/, named kemx_<folder> with the alias
# kemx::<folder>. The folder's own includes may name only itself and the
# folders it depends on (directly or through them): configuring fails on an
# include that runs up the tree, so the layering is kept by the build.
function(kemx_add_library folder)
  cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(pattern IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  set(target kemx_${folder})
  add_library(${target} STATIC ${sources})
  add_library(kemx::${folder} ALIAS ${target})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})

  set(allowed ${folder})
  foreach(dependency IN LISTS ARG_PUBLIC ARG_PRIVATE)
    if(dependency MATCHES "^kemx::(.+)$")
      list(APPEND allowed ${CMAKE_MATCH_1})
      get_property(below GLOBAL PROPERTY KEMX_LAYERS_${CMAKE_MATCH_1})
      list(APPEND allowed ${below})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES allowed)
  set_property(GLOBAL PROPERTY KEMX_LAYERS_${folder} ${allowed})

  foreach(source IN LISTS sources)
    file(STRINGS ${source} includes REGEX "^#include \"[a-z_]+/")
    foreach(line IN LISTS includes)
      string(REGEX MATCH "^#include \"([a-z_]+)/" ignored "${line}")
      if(NOT CMAKE_MATCH_1 IN_LIST allowed)
        file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${source})
        message(FATAL_ERROR "${name}: ${line} runs up the tree (${folder} may include: ${allowed})")
      endif()
    endforeach()
  endforeach()
endfunction()
