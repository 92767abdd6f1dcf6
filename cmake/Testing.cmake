# Helpers shared by every directory's tests.

# The test-support library: the headless GoogleTest main, temporary folders, file helpers, child
# processes, WAV files, the sample banks' failed start, the files a loader must refuse and the
# heap a piece of code holds at its peak.
# Tests include "tests/support/....h".
add_library(test_support STATIC
  ${CMAKE_SOURCE_DIR}/tests/support/headless_main.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/temp_dir.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/files.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/child.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/wav.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/audio_failure.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/refused_files.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/allocation_peak.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/worst_table_file.cpp)
target_include_directories(test_support PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(test_support PUBLIC GTest::gtest)

# The worst sample lists, shared by the framework's sample-bank tests and corvanta's, over the
# framework's slots.
add_library(sample_bank_test_support STATIC ${CMAKE_SOURCE_DIR}/tests/support/worst_sample_list.cpp)
target_link_libraries(sample_bank_test_support PUBLIC test_support framework)

# The load gate's tests' pictures and the SDL library a test runs on: BMP and PNG files built
# from their fields (zlib compresses the PNG rows), and which SDL 1.2 library runs.
find_package(ZLIB REQUIRED)
add_library(gate_test_support STATIC
  ${CMAKE_SOURCE_DIR}/tests/support/picture_files.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/sdl_library.cpp)
target_link_libraries(gate_test_support PUBLIC test_support PkgConfig::SDL ZLIB::ZLIB)

# The SDL 1.2 compatibility library over SDL 2, which ./play runs the games on in a scaled window
# (libsdl1.2-compat): a test program is run on it with LD_LIBRARY_PATH, as ./play and the
# end-to-end harness run a game on it.
find_path(SDL12_COMPAT_DIR libSDL-1.2.so.0
  PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/sdl12-compat NO_DEFAULT_PATH)
if(NOT SDL12_COMPAT_DIR)
  message(FATAL_ERROR "libsdl1.2-compat is not installed: run scripts/install-deps")
endif()

# add_unit_test(NAME PREFIX prefix SOURCES... LIBS ... [BOTH_LIBRARIES]): a GoogleTest executable
# whose tests run headless (SDL's dummy video and audio drivers, set by its main) and carry the
# label "unit". Each test's CTest name starts with PREFIX (the game's or the directory's name and
# a "."), so two games' tests of the same name never clash. BOTH_LIBRARIES runs every test again
# on the compatibility library (PREFIXcompat.NAME), in both builds; SDL_LIBRARY in each run's
# environment names the library it is meant to run on (tests/support/sdl_library.h).
function(add_unit_test name)
  cmake_parse_arguments(UT "BOTH_LIBRARIES" "PREFIX" "SOURCES;LIBS" ${ARGN})
  if(NOT UT_PREFIX)
    message(FATAL_ERROR "add_unit_test(${name}) needs a PREFIX")
  endif()
  add_executable(${name} ${UT_SOURCES})
  target_link_libraries(${name} PRIVATE ${UT_LIBS} test_support)
  if(NOT UT_BOTH_LIBRARIES)
    gtest_discover_tests(${name}
      TEST_PREFIX ${UT_PREFIX}
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
      PROPERTIES LABELS unit
      DISCOVERY_TIMEOUT 60)
    return()
  endif()
  gtest_discover_tests(${name}
    TEST_PREFIX ${UT_PREFIX}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES LABELS unit ENVIRONMENT "SDL_LIBRARY=classic"
    DISCOVERY_TIMEOUT 60)
  gtest_discover_tests(${name}
    TEST_PREFIX ${UT_PREFIX}compat.
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    # One variable a property: the properties' lists lose an escaped ";" on their way to CTest.
    PROPERTIES LABELS unit ENVIRONMENT "LD_LIBRARY_PATH=${SDL12_COMPAT_DIR}"
               ENVIRONMENT_MODIFICATION "SDL_LIBRARY=set:compat"
    DISCOVERY_TIMEOUT 60)
endfunction()

# The test-support library's own check: its heap peaks are measured where the tables rely on them.
add_unit_test(test_support_tests PREFIX support.
  SOURCES ${CMAKE_SOURCE_DIR}/tests/support/allocation_peak_test.cpp)
