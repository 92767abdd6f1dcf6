# Helpers shared by every directory's tests.

add_library(headless_gtest_main STATIC ${CMAKE_SOURCE_DIR}/tests/support/headless_main.cpp)
target_link_libraries(headless_gtest_main PUBLIC GTest::gtest)

# add_unit_test(NAME SOURCES... LIBS ...): a GoogleTest executable whose tests run headless
# (SDL's dummy video and audio drivers, set by its main) and carry the label "unit".
function(add_unit_test name)
  cmake_parse_arguments(UT "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${UT_SOURCES})
  target_link_libraries(${name} PRIVATE ${UT_LIBS} headless_gtest_main)
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES LABELS unit
    DISCOVERY_TIMEOUT 60)
endfunction()
