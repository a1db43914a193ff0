# Run after the test executable is built: one ctest test per test suite
# (--gtest_filter=Suite.*), so a suite's stand-in starts once for all its
# tests rather than once for each. COST (the suite's test count) starts the
# larger suites first.
# -DEXE=<executable> -DOUT=<ctest file> -DPREFIX=<test name prefix> -DTIMEOUT=<seconds>
execute_process(COMMAND ${EXE} --gtest_list_tests OUTPUT_VARIABLE listing RESULT_VARIABLE listed)
if(NOT listed EQUAL 0)
  message(FATAL_ERROR "${EXE} --gtest_list_tests failed: ${listed}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(suites "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #]+)\\.")
    set(suite ${CMAKE_MATCH_1})
    list(APPEND suites ${suite})
    set(count_${suite} 0)
  elseif(line MATCHES "^  [^ ]" AND suite)
    math(EXPR count_${suite} "${count_${suite}} + 1")
  endif()
endforeach()
set(script "")
foreach(suite IN LISTS suites)
  string(APPEND script
    "add_test([==[${PREFIX}${suite}]==] [==[${EXE}]==] [==[--gtest_filter=${suite}.*]==])\n"
    "set_tests_properties([==[${PREFIX}${suite}]==] PROPERTIES TIMEOUT ${TIMEOUT} COST ${count_${suite}})\n")
endforeach()
file(WRITE ${OUT} "${script}")
