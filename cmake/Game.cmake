# add_game(NAME LIBS lib...): the build rules every game shares, called from the game's folder.
# The game's logic is a library (NAME_core) so tests can drive it; main.cpp stays thin and becomes
# the program bin/NAME. tests/*.cpp make one unit-test program with FIXTURE_DIR pointing at
# tests/fixtures, and tests/e2e/ holds the end-to-end tests (registered with add_e2e_test).
function(add_game name)
  cmake_parse_arguments(GAME "" "" "LIBS" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB core_sources CONFIGURE_DEPENDS ${dir}/src/*.cpp)
  if(NOT core_sources OR NOT EXISTS ${dir}/main.cpp)
    return()  # nothing to build until the game's sources are there
  endif()

  add_library(${name}_core STATIC ${core_sources})
  target_include_directories(${name}_core PUBLIC ${CMAKE_SOURCE_DIR} ${dir}/src)
  target_link_libraries(${name}_core PUBLIC ${GAME_LIBS})

  add_executable(${name} ${dir}/main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_core)
  # What ./play builds: the program, and its data where the game has any (assets/).
  add_custom_target(play_${name} DEPENDS ${name})

  file(GLOB test_sources CONFIGURE_DEPENDS ${dir}/tests/*.cpp)
  if(test_sources)
    add_unit_test(${name}_tests PREFIX ${name}. SOURCES ${test_sources} LIBS ${name}_core)
    target_compile_definitions(${name}_tests PRIVATE FIXTURE_DIR="${dir}/tests/fixtures")
  endif()

  if(ENABLE_E2E AND EXISTS ${dir}/tests/e2e/CMakeLists.txt)
    add_subdirectory(${dir}/tests/e2e ${CMAKE_CURRENT_BINARY_DIR}/tests/e2e)
  endif()
endfunction()
