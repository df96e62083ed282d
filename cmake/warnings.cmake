# Project-wide warning set; applied per target through nestling_target(). -Wnull-dereference is left
# out: at -O2 GCC 12 reports paths through handles that were checked just before.
add_library(nestling_warnings INTERFACE)
target_compile_options(nestling_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
  -Wcast-align -Woverloaded-virtual -Wimplicit-fallthrough)
if(NESTLING_WERROR)
  target_compile_options(nestling_warnings INTERFACE -Werror)
endif()

# nestling_target(TARGET): root include path and warnings for one of our own targets.
function(nestling_target target)
  target_include_directories(${target} PUBLIC ${NESTLING_ROOT})
  target_link_libraries(${target} PRIVATE nestling_warnings)
endfunction()

# nestling_test(NAME SOURCES... LIBS ...): one GoogleTest executable registered with CTest.
function(nestling_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  nestling_target(${name})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gmock GTest::gtest_main)
  # Where the sources and the build are, for tests that read content or run the binary.
  target_compile_definitions(${name} PRIVATE
    NESTLING_SOURCE_DIR="${NESTLING_ROOT}" NESTLING_BUILD_DIR="${CMAKE_BINARY_DIR}")
  # A hang fails in a minute, not at CI's limit. The label is the executable, so one suite can be
  # run alone (ctest -L core_tests).
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "NESTLING_SOURCE_DIR=${NESTLING_ROOT}" TIMEOUT 60 LABELS ${name})
endfunction()
