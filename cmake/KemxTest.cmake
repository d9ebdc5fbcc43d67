# One helper registers every test: each tests/<area>/*_test.cpp becomes its own
# GoogleTest binary, so a file added to a folder is picked up without a list.
function(kemx_add_tests area)
  cmake_parse_arguments(ARG "" "ENV;ENV_MODIFICATION" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${area}/*_test.cpp)
  foreach(source IN LISTS sources)
    get_filename_component(name ${source} NAME_WE)
    set(target ${area}_${name})
    add_executable(${target} ${source})
    target_link_libraries(${target} PRIVATE kemx_test_support ${ARG_LIBS} GTest::gtest_main GTest::gmock)
    gtest_discover_tests(${target}
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
      # One variable each: test discovery splits a list property into separate properties.
      PROPERTIES ENVIRONMENT "${ARG_ENV}" ENVIRONMENT_MODIFICATION "${ARG_ENV_MODIFICATION}"
      DISCOVERY_TIMEOUT 60)
  endforeach()
endfunction()
