find_package(GTest REQUIRED)
include(GoogleTest)

# gullrake_add_tests(NAME SOURCES ... LIBRARIES ...): one test executable, each test its own CTest test.
function(gullrake_add_tests name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE test_support ${ARG_LIBRARIES} GTest::gtest GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT 120 ENVIRONMENT "GULLRAKE_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()
