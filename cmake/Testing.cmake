find_package(GTest REQUIRED)
include(GoogleTest)

# gullrake_add_tests(NAME [OWN_DISPLAY] [TIMEOUT SECONDS] SOURCES ... LIBRARIES ...): one test
# executable, each test its own CTest test. With OWN_DISPLAY each test process runs on an X server of
# its own (tests that use the input focus, the keyboard or the pointer). TIMEOUT is each test's
# ceiling (120 s unless given): a limit for a test that hangs, never a measure of speed.
function(gullrake_add_tests name)
  cmake_parse_arguments(ARG "OWN_DISPLAY" "TIMEOUT" "SOURCES;LIBRARIES" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE test_support ${ARG_LIBRARIES} GTest::gtest GTest::gmock)
  # The discovered tests take one value per property: a second variable goes in as a modification.
  set(own_display "GULLRAKE_OWN_DISPLAY=unset:")
  if(ARG_OWN_DISPLAY)
    set(own_display "GULLRAKE_OWN_DISPLAY=set:1")
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT "GULLRAKE_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
                                  ENVIRONMENT_MODIFICATION "${own_display}")
endfunction()
