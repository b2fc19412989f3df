find_package(GTest REQUIRED)

# gullrake_add_tests(NAME [OWN_DISPLAY | WAYLAND] [SHARDS N] [TIMEOUT SECONDS] SOURCES ... LIBRARIES ...): one test
# executable, run whole in shuffled order as N CTest tests (GoogleTest's shards, 1 unless given), so
# every test must pass whatever ran before it in the same process. With OWN_DISPLAY each shard runs
# on an X server of its own (tests that use the input focus, the keyboard or the pointer); with
# WAYLAND each shard runs in a Wayland session of its own (scripts/with-wayland --no-bar: sway with
# Xwayland as DISPLAY; the tests start the bar they need). TIMEOUT is
# each test's ceiling (120 s unless given): a limit for a test that hangs, never a measure of speed.
# Each shard writes its results to results/NAME-SHARD.json, which scripts/test-summary adds up.
function(gullrake_add_tests name)
  cmake_parse_arguments(ARG "OWN_DISPLAY;WAYLAND" "SHARDS;TIMEOUT" "SOURCES;LIBRARIES" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  if(NOT ARG_SHARDS)
    set(ARG_SHARDS 1)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE test_support ${ARG_LIBRARIES} GTest::gtest GTest::gmock)
  target_precompile_headers(${name} REUSE_FROM test_support)
  set(environment "GULLRAKE_SOURCE_DIR=${CMAKE_SOURCE_DIR}" "GULLRAKE_TEST_TIMEOUT=${ARG_TIMEOUT}")
  set(own_display "GULLRAKE_OWN_DISPLAY=unset:")
  if(ARG_OWN_DISPLAY)
    set(own_display "GULLRAKE_OWN_DISPLAY=set:1")
  endif()
  # The ceiling of a whole shard only stops a process the per-test watchdog could not end (one whose
  # children hold its output open, say): one hung test's ceiling and half an hour for the rest, at
  # most an hour, so one stuck shard cannot use up a run's time.
  math(EXPR shard_ceiling "${ARG_TIMEOUT} + 1800")
  if(shard_ceiling GREATER 3600)
    set(shard_ceiling 3600)
  endif()
  set(session)
  if(ARG_WAYLAND)
    set(session ${CMAKE_SOURCE_DIR}/scripts/with-wayland --no-bar)
  endif()
  math(EXPR last "${ARG_SHARDS} - 1")
  foreach(shard RANGE ${last})
    set(results "${CMAKE_BINARY_DIR}/results/${name}-${shard}.json")
    add_test(NAME ${name}/${shard} COMMAND ${session} $<TARGET_FILE:${name}> --gtest_shuffle "--gtest_output=json:${results}")
    set_tests_properties(${name}/${shard} PROPERTIES TIMEOUT ${shard_ceiling} ENVIRONMENT "${environment};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${shard}"
                                                  ENVIRONMENT_MODIFICATION "${own_display}")
  endforeach()
endfunction()
